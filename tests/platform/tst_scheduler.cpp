/*
 * Checks the order and the lifetime of callbacks in ManualScheduler, whose time moves only when
 * advance is called. The callbacks write down the scheduler's own time or a label, and the log is
 * then compared with exact values.
 */
#include "platform/ManualScheduler.h"

#include <QTest>

class TestScheduler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firesInTimeOrderWithTiesInOrderSet()
    {
        ManualScheduler s;
        QStringList log;
        s.after(30, [&] { log << QStringLiteral("b30"); });
        s.after(10, [&] { log << QStringLiteral("a10"); });
        s.after(30, [&] { log << QStringLiteral("c30"); });
        // Stops one millisecond short of 30, so the next step of 1 shows that a callback fires
        // exactly when due.
        s.advance(29);
        QCOMPARE(log, QStringList{QStringLiteral("a10")});
        s.advance(1);
        QCOMPARE(log, (QStringList{QStringLiteral("a10"), QStringLiteral("b30"), QStringLiteral("c30")}));
        QCOMPARE(s.now(), 30);
    }

    void repeatsTimesThenStops()
    {
        ManualScheduler s;
        QList<qint64> at;
        const auto id = s.every(40, 8, [&] { at << s.now(); });
        s.advance(1000);
        QCOMPARE(at, (QList<qint64>{40, 80, 120, 160, 200, 240, 280, 320}));
        QVERIFY(!s.isActive(id));
    }

    void untilCancelledAndCancelInsideCallback()
    {
        ManualScheduler s;
        int n = 0;
        // Declared ahead of the call so that the callback can capture it by reference; it has its
        // real value by the first run at 100 ms.
        Scheduler::Id id = 0;
        // A count of zero repeats without limit, so only the cancel in the fifth run, at 500 ms,
        // ends it.
        id = s.every(100, 0, [&] {
            if (++n == 5)
                s.cancel(id);
        });
        s.advance(10000);
        QCOMPARE(n, 5);
        QVERIFY(!s.isActive(id));
        s.cancel(id); // cancelling twice is harmless
    }

    void firesWhatCallbacksScheduleDuringTheSameAdvance()
    {
        ManualScheduler s;
        QList<qint64> at;
        s.after(100, [&] {
            at << s.now();
            s.after(50, [&] { at << s.now(); });
            // Set at 100 with no delay, it still fires at 100 within the same advance, ahead of
            // the one due at 150.
            s.after(0, [&] { at << s.now(); });
        });
        s.advance(200);
        QCOMPARE(at, (QList<qint64>{100, 100, 150}));
    }

    void frameTickRunsOnlyWhileSubscribed()
    {
        ManualScheduler s;
        QVERIFY(!s.frameTicking());
        int frames = 0;
        const auto id = s.onFrame([&](int dt) {
            QCOMPARE(dt, Scheduler::kFrameMs);
            ++frames;
        });
        QVERIFY(s.frameTicking());
        s.advance(1000);
        // One frame either side of thirty is allowed, as a whole number of frame steps need not
        // fill a second exactly.
        QVERIFY(frames >= 29 && frames <= 31);
        s.cancel(id);
        QVERIFY(!s.frameTicking());
        QCOMPARE(s.pendingCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
