/*
 * Drives the game's pop-up windows and its attention marker through simulated touches on a real
 * stage, with time moved by hand through a test clock. Each test builds a Scene, opens a window
 * from the game or on a curtain made directly, advances the clock to let it open, then touches a
 * button or the curtain. It then checks whether the curtain is gone and how often the window's
 * action ran. Closing is followed by a zero advance before the curtain is looked up again, so the
 * order of touch, advance and check matters.
 */
#include "pieces/AnimacaoAjuda.h"
#include "pieces/ChamarAtencao.h"
#include "pieces/Cortina.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/MessWindow.h"
#include "platform/Button.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "support/JogoDeTeste.h"
#include "support/TestEnv.h"

#include <QGraphicsScene>
#include <QTest>

namespace {

// Depth-first search below root, which is not itself tested. A child is tested before its own
// descendants, and the first match wins, so with two windows of one type open only the first in
// child order is found. Returns null when nothing matches.
template <typename T>
T *find(QGraphicsItem *root)
{
    for (QGraphicsItem *c : root->childItems()) {
        if (auto *t = dynamic_cast<T *>(c))
            return t;
        if (T *deeper = find<T>(c))
            return deeper;
    }
    return nullptr;
}

const QPointF kFora(240, 760); // on the curtain, outside every window

} // namespace

class TestJanelas : public QObject {
    Q_OBJECT

    struct Scene {
        // Members are destroyed in reverse order, so the clock declared first outlives the stage
        // and everything on it.
        TestEnv env;
        Stage stage;
        JogoBase *jogo = new JogoDeTeste;
        Scene()
        {
            stage.resize(480, 800);
            jogo->stop(); // the windows open over the game as it stands
            stage.stageScene()->addItem(jogo);
            stage.show();
            QVERIFY(QTest::qWaitForWindowExposed(&stage));
        }
        // The game goes first, while the stage and clock still exist. Deleting a graphics item
        // takes it out of its scene, so the stage does not delete it a second time. The zero
        // advance then lets work already due run before the clock goes.
        ~Scene()
        {
            delete jogo;
            env.clock.advance(0);
        }
        // Looked up by name on every call rather than kept, so it gives null once the curtain has
        // gone.
        QGraphicsItem *cortina() const { return jogo->child(QStringLiteral("cortina")); }
    };

private Q_SLOTS:
    void messageRunsItsActionOnceWhicheverWayItCloses_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<bool>("withAction");
        QTest::newRow("button") << true << true;
        QTest::newRow("outside") << false << true;
        QTest::newRow("button, no action") << true << false;
        QTest::newRow("outside, no action") << false << false;
    }
    void messageRunsItsActionOnceWhicheverWayItCloses()
    {
        QFETCH(bool, byButton);
        QFETCH(bool, withAction);
        Scene s;
        int runs = 0;
        // The nullptr branch becomes an empty std::function, so those rows also check that closing
        // without an action works. The bold tags must not show up in the plain text compared
        // below.
        s.jogo->showMess(QStringLiteral("Olá <b>mundo</b>"), withAction ? std::function<void()>([&] { ++runs; }) : nullptr);
        QVERIFY(s.cortina());
        auto *janela = find<MessWindow>(s.cortina());
        QCOMPARE(janela->texto->plain(), QStringLiteral("Olá mundo"));
        s.env.clock.advance(300);
        // Open, the window lies on the screen with the message on its panel, above its button.
        QVERIFY(QRectF(0, 0, Stage::kWidth, Stage::kHeight).contains(mostrado(janela)));
        const QRectF texto = mostrado(janela->texto);
        QVERIFY(janela->sceneBoundingRect().contains(texto));
        // Both rectangles are in scene coordinates, where y grows downwards, so a smaller bottom
        // means the text ends above the button.
        QVERIFY(texto.bottom() < mostrado(janela->closeBut).top());
        // A touch on the window itself leaves it open.
        Toque::click(&s.stage, janela->mapToScene(QPointF(-150, 60)));
        QVERIFY(s.cortina());
        if (byButton)
            Toque::click(&s.stage, janela->closeBut);
        else
            Toque::click(&s.stage, kFora);
        s.env.clock.advance(0);
        QVERIFY(!s.cortina());
        QCOMPARE(runs, withAction ? 1 : 0);
    }

    // A long message, as a game's instruction with an example and a note, stays on the panel and
    // above the button, drawn smaller as it must.
    void aLongMessageStaysOnItsPanel()
    {
        Scene s;
        const QString longo = QStringLiteral("Cut the slices of the cake on the left so that it has as many slices as the one on the "
                                             "right. Indicate the number of slices with chocolate of the cake on the right as "
                                             "well.<br><br>Note - the cakes are hidden. ");
        s.jogo->showMess(longo + QStringLiteral("Look at the cakes and find out which part has chocolate."));
        auto *janela = find<MessWindow>(s.cortina());
        s.env.clock.advance(300);
        // Measured in the window's own coordinates, so the limit on the top edge does not depend
        // on where the window stands on the screen.
        const QRectF texto = janela->mapRectFromScene(mostrado(janela->texto));
        QVERIFY2(texto.top() >= -177, qPrintable(QString::number(texto.top())));
        QVERIFY(janela->mapRectToScene(texto).bottom() < mostrado(janela->closeBut).top());
    }

    // The button is wired at the window's second frame, while it still grows: a child who
    // presses close at once is not ignored for the rest of the opening.
    void buttonWorksFromTheWindowsSecondFrame()
    {
        Scene s;
        int runs = 0;
        s.jogo->showMess(QStringLiteral("x"), [&] { ++runs; });
        auto *janela = find<MessWindow>(s.cortina());
        // No frame has passed yet, so this press must do nothing. The same button pressed one
        // frame later runs the action at once, before any further advance.
        janela->closeBut->click();
        QCOMPARE(runs, 0);
        s.env.clock.advance(Scheduler::kFrameMs);
        QCOMPARE(janela->currentFrame(), Janela::kLigada);
        QVERIFY(janela->scale() < 1);
        Toque::click(&s.stage, janela->closeBut);
        QCOMPARE(runs, 1);
        s.env.clock.advance(0);
        QVERIFY(!s.cortina());
    }

    void removeCortinaTakesItAwayWithoutTheAction()
    {
        Scene s;
        // Called with no curtain up, to check that this does no harm and that a message can still
        // open afterwards.
        s.jogo->RemoveCortina();
        int runs = 0;
        s.jogo->showMess(QStringLiteral("x"), [&] { ++runs; });
        s.env.clock.advance(300);
        s.jogo->RemoveCortina();
        s.env.clock.advance(0);
        QVERIFY(!s.cortina());
        QCOMPARE(runs, 0);
    }

    void anActionMayOpenTheNextWindow()
    {
        Scene s;
        // The second window opens from inside the first one's closing. The curtain found
        // afterwards must be the new one, not the old one left behind or the new one swept away
        // with it.
        s.jogo->showMess(QStringLiteral("first"), [&] { s.jogo->showMess(QStringLiteral("second")); });
        s.env.clock.advance(300);
        Toque::click(&s.stage, find<MessWindow>(s.cortina())->closeBut);
        s.env.clock.advance(300);
        QVERIFY(s.cortina());
        QCOMPARE(find<MessWindow>(s.cortina())->texto->plain(), QStringLiteral("second"));
    }

    void helpWindowPlaysReplaysAndCloses()
    {
        Scene s;
        int closes = 0;
        auto *cortina = new Cortina({}, s.jogo);
        auto *ajuda = new HelpMovieWindow([&] { ++closes; }, cortina);
        ajuda->setPos(240, 400);
        // Twenty frames at about thirty a second last under 700 ms, so the 1000 ms advance after
        // the replay reaches the end.
        auto *animacao = new AnimacaoAjuda(20);
        auto *inner = new Clip(animacao);
        setName(inner, QStringLiteral("anim"));
        inner->setFrameCount(5);
        ajuda->setAnimacao(animacao);
        s.env.clock.advance(300);
        Toque::click(&s.stage, ajuda->reiniciarBut);
        QVERIFY(!ajuda->reiniciarBut->isVisible());
        QVERIFY(animacao->isPlaying());
        s.env.clock.advance(1000);
        QVERIFY(ajuda->reiniciarBut->isVisible()); // the animation ended: it can be replayed
        QCOMPARE(animacao->currentFrame(), 20);
        // Moved off its first frame so that finding it at 1 after closing proves the nested clip
        // is rewound along with the outer one.
        inner->gotoAndStop(4);
        Toque::click(&s.stage, ajuda->closeBut);
        QCOMPARE(closes, 1);
        QCOMPARE(animacao->currentFrame(), 1);
        QCOMPARE(inner->currentFrame(), 1);
    }

    void helpWindowClosedOutsideSkipsItsAction()
    {
        Scene s;
        int closes = 0;
        auto *cortina = new Cortina({}, s.jogo);
        // The name is what Scene::cortina() searches for. Without it the check that the curtain is
        // gone would pass even with the curtain still up.
        setName(cortina, QStringLiteral("cortina"));
        auto *ajuda = new HelpMovieWindow([&] { ++closes; }, cortina);
        ajuda->setPos(240, 400);
        s.env.clock.advance(300);
        Toque::click(&s.stage, kFora);
        s.env.clock.advance(0);
        QVERIFY(!s.cortina());
        QCOMPARE(closes, 0);
    }

    void attentionMarkerLetsTouchesThroughAndGoesAway()
    {
        Scene s;
        auto *ok = new Button(QStringLiteral("janelas"), QStringLiteral("MessWindow_closeBut"), s.jogo);
        ok->setPos(240, 600);
        int presses = 0;
        ok->accao = [&] { ++presses; };
        s.jogo->chamaAtencaoAqui(ok);
        auto *marker = find<ChamarAtencao>(s.jogo);
        QVERIFY(marker);
        QCOMPARE(marker->pos(), ok->pos());
        // Among siblings with equal z, Qt stacks the later one on top, so equality is enough to
        // put the marker over the button.
        QVERIFY(marker->zValue() >= ok->zValue());
        Toque::click(&s.stage, QPointF(240, 600));
        QCOMPARE(presses, 1);
        // One frame more than the marker's length. The game was stopped in Scene, so a clock still
        // ticking afterwards would point to something left running.
        s.env.clock.advance(Scheduler::kFrameMs * (ChamarAtencao::kFrames + 1));
        QVERIFY(!find<ChamarAtencao>(s.jogo));
        QVERIFY(!s.env.clock.frameTicking());
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TestJanelas)
#include "tst_janelas.moc"
