#include "platform/Clip.h"
#include "support/TestEnv.h"

#include <QTest>
#include <algorithm>
#include <numeric>

namespace {

// Ticks of these lengths in turn, for as long as the clip plays (or `ms` has passed).
void tocaAoRitmo(ManualScheduler &clock, const Clip &clip, const QList<int> &ritmo, qint64 ms = 60000)
{
    const qint64 fim = clock.now() + ms;
    for (int i = 0; clip.isPlaying() && clock.now() < fim; ++i)
        clock.advanceInOneFrame(ritmo[i % ritmo.size()]);
}

} // namespace

class TestClip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void labelsAndEntryActions()
    {
        TestEnv env;
        Clip clip;
        clip.addLabel(QStringLiteral("init"), 2);
        clip.addLabel(QStringLiteral("Home"), 3);
        QStringList log;
        // The jump made inside this action enters Home at once and runs its action, after which
        // the second action for init is dropped. The log therefore holds init and Home.
        clip.onEnter(QStringLiteral("init"), [&] {
            log << QStringLiteral("init");
            clip.gotoAndStop(QStringLiteral("Home"));
        });
        clip.onEnter(QStringLiteral("init"), [&] { log << QStringLiteral("skipped: the clip has moved on"); });
        clip.onEnter(QStringLiteral("Home"), [&] { log << QStringLiteral("Home"); });
        clip.gotoAndStop(QStringLiteral("init"));
        QCOMPARE(log, (QStringList{QStringLiteral("init"), QStringLiteral("Home")}));
        QCOMPARE(clip.currentFrame(), 3);
        QCOMPARE(clip.currentLabel(), QStringLiteral("Home"));
        clip.gotoAndStop(QStringLiteral("Home"));
        QCOMPARE(log.size(), 3); // entering a state again runs its actions again
    }

    void playsThirtyFramesASecondAndLoops()
    {
        TestEnv env;
        Clip clip;
        clip.setFrameCount(10);
        QList<int> frames;
        QObject::connect(&clip, &Clip::frameEntered, [&](int f) { frames << f; });
        clip.gotoAndPlay(1);
        // Frame 1 is entered by gotoAndPlay itself, so twelve ticks give thirteen entries: 1 to
        // 10, then 1, 2, 3.
        env.clock.advance(Scheduler::kFrameMs * 12);
        QCOMPARE(frames, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3}));
        clip.stop();
        QVERIFY(!env.clock.frameTicking());
        env.clock.advance(1000);
        QCOMPARE(frames.size(), 13);
    }

    void anEntryActionCanStopThePlay()
    {
        TestEnv env;
        Clip clip;
        clip.setFrameCount(5);
        // Actions can be tied to a frame number as well as a label. Stopping from inside the tick
        // must also end the frame subscription, though most of the second is still to run.
        clip.onEnter(4, [&] { clip.stop(); });
        clip.gotoAndPlay(1);
        env.clock.advance(1000);
        QCOMPARE(clip.currentFrame(), 4);
        QVERIFY(!clip.isPlaying());
        QVERIFY(!env.clock.frameTicking());
    }

    // However late the ticks, a clip ends when the clock says it should, within the tick that
    // crosses that time, and every frame on the way is entered once, in order.
    void lateTicksKeepToTheClock_data()
    {
        QTest::addColumn<QList<int>>("ritmo");
        QTest::newRow("on time") << QList<int>{Scheduler::kFrameMs};
        QTest::newRow("80 ms a frame") << QList<int>{80};
        QTest::newRow("100 ms a frame") << QList<int>{100};
        QTest::newRow("uneven") << QList<int>{10, 90, 33, 200, 5, 47};
        QTest::newRow("a stall of a second") << QList<int>{33, 33, 1000, 33};
    }

    void lateTicksKeepToTheClock()
    {
        QFETCH(QList<int>, ritmo);
        TestEnv env;
        constexpr int kFrames = 70;
        constexpr qint64 kOnTime = (kFrames - 1) * Scheduler::kFrameMs;
        Clip clip;
        clip.setFrameCount(kFrames);
        QList<int> entrados;
        for (int f = 1; f <= kFrames; ++f)
            clip.onEnter(f, [&entrados, f] { entrados << f; });
        qint64 acabou = -1;
        clip.onEnter(kFrames, [&] {
            clip.stop();
            acabou = env.clock.now();
        });
        clip.gotoAndPlay(1);
        tocaAoRitmo(env.clock, clip, ritmo);
        QList<int> todos(kFrames);
        std::iota(todos.begin(), todos.end(), 1);
        QCOMPARE(entrados, todos);
        // A tick is counted to the nearest frame: within half a frame before, or a tick after.
        const int maisLongo = *std::max_element(ritmo.begin(), ritmo.end());
        QVERIFY2(acabou >= kOnTime - Scheduler::kFrameMs / 2 && acabou < kOnTime + maisLongo,
                 qPrintable(QStringLiteral("ended at %1 ms, on time %2 ms").arg(acabou).arg(kOnTime)));
        env.clock.advanceInOneFrame(1000);
        QCOMPARE(entrados.size(), kFrames);
        QVERIFY(!env.clock.frameTicking());
    }

    // A late tick enters what on-time ticks would have: a jump made by an action carries on from
    // where it jumped, a loop goes round, and a stop holds, however much of the tick is left.
    void aLateTickEntersWhatOnTimeTicksWould_data()
    {
        QTest::addColumn<QList<int>>("ritmo");
        QTest::newRow("on time") << QList<int>{Scheduler::kFrameMs};
        QTest::newRow("100 ms a frame") << QList<int>{100};
        QTest::newRow("250 ms a frame") << QList<int>{250};
        QTest::newRow("uneven") << QList<int>{47, 160};
        QTest::newRow("one tick for all") << QList<int>{1000};
    }

    void aLateTickEntersWhatOnTimeTicksWould()
    {
        QFETCH(QList<int>, ritmo);
        TestEnv env;
        Clip clip;
        clip.setFrameCount(12);
        QList<int> entrados;
        for (int f = 1; f <= 12; ++f)
            clip.onEnter(f, [&entrados, f] { entrados << f; });
        clip.onEnter(4, [&] { clip.gotoAndPlay(10); });
        bool deuAVolta = false;
        clip.onEnter(12, [&] { deuAVolta = true; });
        clip.onEnter(2, [&] {
            if (deuAVolta)
                clip.stop();
        });
        clip.gotoAndPlay(1);
        tocaAoRitmo(env.clock, clip, ritmo, 1000);
        QCOMPARE(entrados, (QList<int>{1, 2, 3, 4, 10, 11, 12, 1, 2}));
        QVERIFY(!clip.isPlaying());
        QVERIFY(!env.clock.frameTicking());
    }

    // The real frame clock's ticks come a few milliseconds early or late: each still moves the
    // clip one frame, neither stalling it for a tick nor moving it two.
    void unevenTicksMoveAFrameEach_data()
    {
        QTest::addColumn<QList<int>>("ritmo");
        QTest::newRow("3 ms either way") << QList<int>{30, 36, 31, 35, 33, 29, 37};
        QTest::newRow("15 ms either way") << QList<int>{18, 48, 20, 46};
    }

    void unevenTicksMoveAFrameEach()
    {
        QFETCH(QList<int>, ritmo);
        TestEnv env;
        Clip clip;
        clip.setFrameCount(100);
        clip.gotoAndPlay(1);
        for (int i = 0; i < 40; ++i) {
            env.clock.advanceInOneFrame(ritmo[i % ritmo.size()]);
            QCOMPARE(clip.currentFrame(), i + 2);
        }
    }

    void destroyingAPlayingClipCancelsItsTick()
    {
        TestEnv env;
        {
            Clip clip;
            clip.gotoAndPlay(1);
            QVERIFY(env.clock.frameTicking());
        }
        QVERIFY(!env.clock.frameTicking());
    }
};

QTEST_MAIN(TestClip)
#include "tst_clip.moc"
