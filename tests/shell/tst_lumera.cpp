#include "platform/Stage.h"
#include "shell/LumeraMovie.h"
#include "support/ShellFixture.h"
#include "support/TestEnv.h"

#include <QGraphicsScene>
#include <QTest>
#include <algorithm>

namespace {

constexpr qint64 kNoTempo = (LumeraMovie::kFrames - 1) * Scheduler::kFrameMs;

// The logo's pieces as any clip draws its look: the sky, and each piece shown at rest.
void poeComoClips(QGraphicsScene *scene, const LumeraMovie &logo)
{
    auto *fundo = new Clip;
    fundo->setLook(QStringLiteral("lumera"), logo.lookId());
    scene->addItem(fundo);
    for (QGraphicsItem *item : logo.childItems()) {
        auto *peca = qobject_cast<Clip *>(item->toGraphicsObject());
        if (!peca || qFuzzyIsNull(peca->scale()))
            continue;
        QCOMPARE(peca->scale(), 1.0);
        auto *igual = new Clip(fundo);
        igual->setLook(QStringLiteral("lumera"), peca->lookId());
        igual->setPos(peca->pos());
        igual->setOpacity(peca->opacity());
    }
}

} // namespace

class TestLumera : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Slow frames do not stretch the logo: it hands over to the home screen when the clock says,
    // within the slow frame that crosses its end.
    void slowFramesDoNotStretchTheLogo_data()
    {
        QTest::addColumn<QList<int>>("ritmo");
        QTest::newRow("on time") << QList<int>{Scheduler::kFrameMs};
        QTest::newRow("80 ms a frame") << QList<int>{80};
        QTest::newRow("uneven") << QList<int>{45, 150, 20, 33};
    }

    void slowFramesDoNotStretchTheLogo()
    {
        QFETCH(QList<int>, ritmo);
        ShellFixture f;
        f.start();
        for (int i = 0; f.main->LumeraMovieInst && f.env.clock.now() < 3 * kNoTempo; ++i)
            f.env.clock.advanceInOneFrame(ritmo[i % ritmo.size()]);
        QVERIFY(!f.main->LumeraMovieInst);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Home"));
        const int maisLongo = *std::max_element(ritmo.begin(), ritmo.end());
        const qint64 acabou = f.env.clock.now();
        QVERIFY2(acabou >= kNoTempo - Scheduler::kFrameMs / 2 && acabou < kNoTempo + maisLongo,
                 qPrintable(QStringLiteral("handed over at %1 ms, on time %2 ms").arg(acabou).arg(kNoTempo)));
    }

    void aTouchSkipsTheLogo()
    {
        ShellFixture f;
        f.start();
        f.env.clock.advance(500);
        Toque::click(f.stage.get(), QPointF(240, 760));
        QVERIFY(!f.main->LumeraMovieInst);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Home"));
    }

    // Drawn from pictures rendered once, the logo at rest shows what its art drawn afresh shows,
    // pixel for pixel, at each size of the window: a window made larger gets new pictures.
    void atRestTheLogoLooksAsItsArt()
    {
        TestEnv env;
        Stage stage;
        auto *logo = new LumeraMovie({});
        stage.stageScene()->addItem(logo);
        logo->gotoAndStop(LumeraMovie::kFrames - 10);
        Stage clips;
        poeComoClips(clips.stageScene(), *logo);
        for (const QSize tamanho : {QSize(480, 800), QSize(960, 1600)}) {
            stage.resize(tamanho);
            clips.resize(tamanho);
            const QImage mostrado = stage.grab().toImage();
            QCOMPARE(pixelsVisiblyApart(mostrado, clips.grab().toImage()), 0);
        }
    }
};

QTEST_MAIN(TestLumera)
#include "tst_lumera.moc"
