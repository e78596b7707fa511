/*
 * Drives a Clip through labels, entry actions and playback on a clock moved by hand, so no case
 * waits for real time. The TestEnv is declared before the Clip in each case, so the clip is
 * destroyed while the clock it ticks on still exists.
 */
#include "platform/Clip.h"
#include "support/TestEnv.h"

#include <QTest>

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
