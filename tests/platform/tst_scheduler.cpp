#include "platform/ManualScheduler.h"
#include "platform/QtScheduler.h"

#include <QEventLoop>
#include <QTest>
#include <QThread>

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

    // A frame delivers one tick that says how long it took, a slow one as late as it was, and
    // the ticks after it come on time from there; a tick later than the longest frame counts as that.
    void aFrameIsOneTickOfItsLength_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("dt");
        QTest::newRow("a little early") << 30 << 30;
        QTest::newRow("on time") << Scheduler::kFrameMs << Scheduler::kFrameMs;
        QTest::newRow("80 ms") << 80 << 80;
        QTest::newRow("three frames and a bit") << 100 << 100;
        QTest::newRow("the device asleep") << 60000 << int(Scheduler::kLongestFrameMs);
    }

    void aFrameIsOneTickOfItsLength()
    {
        QFETCH(int, ms);
        QFETCH(int, dt);
        ManualScheduler s;
        s.advance(5);
        QList<int> dts;
        QList<qint64> at;
        s.onFrame([&](int d) {
            dts << d;
            at << s.now();
        });
        s.advanceInOneFrame(ms);
        QCOMPARE(dts, QList<int>{dt});
        QCOMPARE(at, QList<qint64>{5 + ms});
        s.advance(2 * Scheduler::kFrameMs);
        QCOMPARE(dts, (QList<int>{dt, Scheduler::kFrameMs, Scheduler::kFrameMs}));
        QCOMPARE(at, (QList<qint64>{5 + ms, 5 + ms + Scheduler::kFrameMs, 5 + ms + 2 * Scheduler::kFrameMs}));
    }

    void timersKeepTheirTimesThroughALongFrame()
    {
        ManualScheduler s;
        QStringList log;
        s.onFrame([&](int dt) { log << QStringLiteral("frame %1 at %2").arg(dt).arg(s.now()); });
        s.after(50, [&] {
            log << QStringLiteral("timer at %1").arg(s.now());
            s.onFrame([&](int dt) { log << QStringLiteral("new frame %1 at %2").arg(dt).arg(s.now()); });
        });
        s.advanceInOneFrame(100);
        QCOMPARE(log, (QStringList{QStringLiteral("timer at 50"), QStringLiteral("frame 100 at 100"),
                                   QStringLiteral("new frame 50 at 100")}));
    }

    // The app's writer: work away from this thread, one job after another, answers back here in
    // the order given, by the event loop or at once when everything is waited for.
    void backgroundWorkRunsAwayAndAnswersHereInOrder()
    {
        QtScheduler s;
        QThread *const here = QThread::currentThread();
        QList<QThread *> workedOn;
        QList<int> answered;
        QList<QThread *> answeredOn;
        for (int i = 0; i < 5; ++i)
            s.inBackground([&, i] {
                workedOn << QThread::currentThread();
                return [&, i] {
                    answered << i;
                    answeredOn << QThread::currentThread();
                };
            });
        s.finishBackground();
        QCOMPARE(answered, (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(workedOn.size(), 5);
        QVERIFY(!workedOn.contains(here));
        QCOMPARE(answeredOn, QList<QThread *>(5, here));

        QEventLoop loop;
        s.inBackground([&] {
            return [&] {
                answered << 5;
                loop.quit();
            };
        });
        loop.exec();
        QCOMPARE(answered.size(), 6);
        s.finishBackground(); // nothing is answered twice
        QCOMPARE(answered.size(), 6);
    }

    // As at start: the players read, then, in the answer, saved for the first time. Waiting for
    // the first job only would let that save reach the disk after the last one.
    void waitingForTheBackgroundWaitsForWorkItsAnswersGive()
    {
        QtScheduler s;
        QStringList feito;
        s.inBackground([&] {
            return [&] {
                feito << QStringLiteral("read");
                s.inBackground([&] {
                    feito << QStringLiteral("saved"); // on the writer's thread, while nothing else runs
                    return [&] { feito << QStringLiteral("told"); };
                });
            };
        });
        s.finishBackground();
        QCOMPARE(feito, (QStringList{QStringLiteral("read"), QStringLiteral("saved"), QStringLiteral("told")}));
    }
};

QTEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
