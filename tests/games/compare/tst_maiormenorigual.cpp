/*
 * Plays the comparison game through its screen with simulated touches and keys, and checks
 * docking, scoring, layout and the time limit. A Fixture sets up a shell with one added user and
 * opens the game; the test then chooses a level, drags signs onto comparisons, presses OK and goes
 * on to the next screen. Time moves only where a test advances the clock, so the waits between
 * steps are part of the sequence. A docked pair is linked from both sides, the comparison's
 * hospede and the sign's, and the checks read either one. Scores are read back from the user's
 * stored record, not just from the screen.
 */
#include "app/Jogos.h"
#include "compare/ComparaMovie.h"
#include "compare/MaiorMenorIgual.h"
#include "compare/Sinal2.h"
#include "kit/Arrasto.h"
#include "kit/Registo.h"
#include "kit/Relogio.h"
#include "kit/ResultadoMovie.h"
#include "kit/ScoreMovie.h"
#include "pieces/Sons.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/Modulos.h"
#include "shell/TopBar.h"
#include "support/ShellFixture.h"

#include <QTest>

using namespace compare;

namespace {

// Used both to open the game and to index the user's stored data, so the two numberings must
// agree.
constexpr int kJogo = 4;

// Opens the game for a user called Ana, with the scores given as one entry per level. An empty
// list leaves her record as UserDados builds it.
struct Fixture : ShellFixture {
    explicit Fixture(const Lista &pontos = {})
    {
        // The games are registered before the shell starts, and the destructor empties the
        // registry again, so one test's registrations don't reach the next.
        registaJogos();
        start();
        UserDados ana(QStringLiteral("Ana"), QStringLiteral("6"));
        // The scores go in before Ana is added to the users and the game is opened, so the game
        // finds them already there.
        if (!pontos.empty())
            *(*ana.getDadosAll())[kJogo].list()->at(0).list() = pontos;
        Main::listaUsers.push_back(ana);
        toHome();
        // The cast is unchecked: kJogo has to be the number this game is registered under.
        jogo = static_cast<MaiorMenorIgual *>(rota().abre(1, kJogo));
    }
    ~Fixture() { Registo::limpa(); }

    void toca(const QGraphicsItem *item) { Toque::click(stage.get(), item); }
    // Leaves the level ready to play. The 500 ms spent here matter to the timed tests, which
    // subtract them from the level's time.
    void escolheNivel(int k)
    {
        rota().escolheNivel(jogo, k);
        env.clock.advance(500);
        jogo->RemoveCortina(); // the level's message, closed as a child would
    }
    // Drags a sign with the finger, in steps, onto a scene point.
    void arrasta(Sinal2 *s, QPointF para)
    {
        // Both ends are scene points. The six moves each cover a sixth of the way, so the last one
        // lands exactly on the target before the release.
        const QPointF de = Toque::centre(s->but);
        Toque::press(stage.get(), de);
        for (int i = 1; i <= 6; ++i)
            Toque::move(stage.get(), de + (para - de) * i / 6);
        Toque::release(stage.get(), para);
    }
    // The free sign of that kind on top of its pile: the one a finger picks up.
    Sinal2 *livre(const QString &relacao) const
    {
        // A docked sign is skipped by its hospede. With equal z values the later sign in the list
        // wins, because of the >=. The result is null when no free sign of that kind is left, and
        // the callers use it without checking.
        Sinal2 *topo = nullptr;
        for (Sinal2 *s : std::as_const(jogo->sinaisMcs))
            if (s->compStatus == relacao && !s->hospede && (!topo || s->zValue() >= topo->zValue()))
                topo = s;
        return topo;
    }
    // The middle of the docking place in scene coordinates, which is the form the drags need.
    QPointF lugar(const ComparaMovie *c) const { return c->sinal->mapToScene(c->sinal->boundingRect().center()); }
    // Puts the right sign on every comparison (or the wrong one), by dragging.
    void responde(bool certo)
    {
        // A wrong answer swaps each relation for one that can't match: igual becomes maior, and
        // both maior and menor become igual. One sign is taken from the piles for each comparison.
        for (ComparaMovie *c : std::as_const(jogo->compMcs)) {
            QString r = c->compStatus;
            if (!certo)
                r = r == QStringLiteral("igual") ? QStringLiteral("maior") : QStringLiteral("igual");
            arrasta(livre(r), lugar(c));
        }
        // A failed QVERIFY returns from this helper only: OK is then not pressed, but the calling
        // test runs on.
        QVERIFY(jogo->okButInst->inputEnabled());
        toca(jogo->okButInst);
    }
    // Ana is appended to the users, so index 1 relies on one user being there before her. Levels
    // count from 1 and the list from 0: level 3 is read at index 2.
    double pontos(int nivel) const
    {
        return (*Main::listaUsers[1].getDadosAll())[kJogo].list()->at(0).list()->at(size_t(nivel - 1)).toDouble();
    }

    MaiorMenorIgual *jogo = nullptr;
};

// The whole stage in scene coordinates, the frame for the layout checks.
const QRectF kEcra(0, 0, Main::largura, Main::altura);

// The comparison lies on the screen with a margin, clear of the tray, and is readable; its texts
// lie inside its background and clear of its docking place (and of the sign docked there).
void verificaQueCabe(const MaiorMenorIgual *jogo, const ComparaMovie *c, const Sinal2 *docked = nullptr)
{
    const QRectF fundo = mostrado(c->fundo);
    // The margin is 8 units at the left and right only; at the top and bottom the background may
    // touch the edge.
    QVERIFY2(kEcra.adjusted(8, 0, -8, 0).contains(fundo), qPrintable(c->A->plain() + " | " + c->B->plain()));
    QVERIFY(!fundo.intersects(mostrado(jogo->painel1)));
    for (const TextField *t : {c->A, c->B}) {
        const QRectF r = mostrado(t);
        QVERIFY2(fundo.contains(r), qPrintable(t->plain()));
        QVERIFY2(!r.intersects(mostrado(c->sinal)), qPrintable(t->plain()));
        if (docked)
            QVERIFY2(!r.intersects(mostrado(docked)), qPrintable(t->plain()));
        // The font's size times its vertical scale is the size on the scene: 24 pixels shown at
        // 0.75 gives 18, the smallest size accepted.
        QVERIFY2(t->font().pixelSize() * t->sceneTransform().m22() >= 18, qPrintable(t->plain()));
    }
}

} // namespace

// Each test that plays builds its own Fixture, so scores, level and clock start afresh.
class TestMaiorMenorIgual : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A child with a keyboard and no pointer wins level 3: Tab until a sign is in the ring,
    // Enter picks it up, the arrows carry it a step at a time, Enter puts it down on the
    // comparison; then OK and continue, five screens.
    void aLevelWonWithKeysOnly()
    {
        Fixture f;
        f.escolheNivel(3);
        for (int ecra = 0; ecra < 5; ++ecra) {
            for (ComparaMovie *c : std::as_const(f.jogo->compMcs)) {
                // Looked up anew for each comparison, since the sign docked before is no longer
                // free.
                Sinal2 *s = f.livre(c->compStatus);
                QVERIFY(Teclas::arrasta(*f.stage, s->but, f.lugar(c)));
                QCOMPARE(c->hospede, s);
            }
            QVERIFY(Teclas::carrega(*f.stage, f.jogo->okButInst));
            QVERIFY(f.jogo->problemaJulgado());
            QCOMPARE(f.jogo->scoreMovie->certos(), ecra + 1);
            f.env.clock.advance(200);
            QVERIFY(Teclas::carrega(*f.stage, f.jogo->avancarBut));
            // The next screen's comparisons are read only after this wait, at the top of the loop.
            f.env.clock.advance(600);
        }
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        QCOMPARE(f.pontos(3), 4.0);
    }

    void aChildWinsAllEightLevels()
    {
        Fixture f;
        QVERIFY(f.jogo);
        for (int nivel = 1; nivel <= 8; ++nivel) {
            f.escolheNivel(nivel);
            QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Jogo2"));
            QStringList relacoes1;
            for (int ecra = 0; ecra < 5; ++ecra) {
                // The table counts from 0, so level 1 is its entry 0.
                QCOMPARE(int(f.jogo->compMcs.size()), Compara::niveis()[nivel - 1].nContas);
                if (nivel == 1)
                    relacoes1 << f.jogo->compMcs[0]->compStatus;
                f.responde(true);
                f.env.clock.advance(200);
                QVERIFY(f.jogo->avancarBut->inputEnabled());
                f.toca(f.jogo->avancarBut);
                f.env.clock.advance(600);
            }
            if (nivel == 1) {
                // The relations may come in any order over the five screens. Sorting them by name
                // lets the test check the mix alone: one igual, two maior and two menor.
                relacoes1.sort();
                QCOMPARE(relacoes1, (QStringList{QStringLiteral("igual"), QStringLiteral("maior"), QStringLiteral("maior"),
                                                 QStringLiteral("menor"), QStringLiteral("menor")}));
            }
            QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
            QCOMPARE(f.pontos(nivel), 4.0);
            f.env.clock.advance(1400);
            // The result has to be left through its own button before the loop can choose the next
            // level.
            f.toca(procura<ResultadoMovie>(f.jogo)->avancarBut);
            f.env.clock.advance(500);
        }
    }

    void signsDockReplaceAndGoHome()
    {
        Fixture f;
        f.escolheNivel(2);
        ComparaMovie *c = f.jogo->compMcs[0];
        Sinal2 *primeiro = f.livre(QStringLiteral("menor"));
        // Forgets the sounds made so far, so that the list below holds just those of this drag:
        // one for picking up, one for docking.
        f.env.sound.clear();
        f.arrasta(primeiro, f.lugar(c));
        QCOMPARE(c->hospede, primeiro);
        QCOMPARE(f.env.sound.files(), (QStringList{Sons::pegaSinal.ficheiro, Sons::pum.ficheiro}));
        Sinal2 *segundo = f.livre(QStringLiteral("maior"));
        f.arrasta(segundo, f.lugar(c));
        QCOMPARE(c->hospede, segundo);
        QCOMPARE(primeiro->pos(), primeiro->casa()); // the old sign went home
        QVERIFY(!primeiro->hospede);
        f.arrasta(segundo, QPointF(20, 600)); // beside every comparison
        QCOMPARE(segundo->pos(), segundo->casa());
        QVERIFY(!c->hospede);

        // OK depends on each comparison having a sign, not on the sign being right, so igual
        // serves for them all.
        for (ComparaMovie *comp : std::as_const(f.jogo->compMcs))
            f.arrasta(f.livre(QStringLiteral("igual")), f.lugar(comp));
        QVERIFY(f.jogo->okButInst->inputEnabled());
        Sinal2 *docked = f.jogo->compMcs[1]->hospede;
        // The press alone undocks the sign, before the finger moves. Releasing it on the same
        // place docks it again and brings OK back.
        Toque::press(f.stage.get(), Toque::centre(docked->but)); // picking one up disables OK
        QVERIFY(!f.jogo->okButInst->inputEnabled());
        QVERIFY(!f.jogo->compMcs[1]->hospede);
        Toque::release(f.stage.get(), f.lugar(f.jogo->compMcs[1]));
        QVERIFY(f.jogo->okButInst->inputEnabled());
    }

    // The widest texts the levels make: long measures at levels 7 and 8, three decimals with a
    // digit or two zeros added at levels 5 and 6, and short ones whose digits once touched a sign.
    void everyComparisonFitsTheScreenWithRoomForItsSign_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QString>("esquerda");
        QTest::addColumn<QString>("direita");
        QTest::newRow("cm against dam") << 7 << "11,3 cm" << "0,0000113 dam";
        QTest::newRow("dag against cg") << 8 << "0,0001888 dag" << "188,8 cg";
        QTest::newRow("smallest measure") << 7 << "0,0000001 dam" << "0,1 cm";
        QTest::newRow("two decimals converted") << 8 << "198,88 mm" << "0,19888 m";
        QTest::newRow("equal with two zeros") << 5 << "98,88800" << "98,888";
        QTest::newRow("a digit added") << 6 << "98,8885" << "98,888";
        QTest::newRow("same digits") << 6 << "88,888" << "0,08889";
        QTest::newRow("short decimals") << 3 << "54,6" << "62,1";
        QTest::newRow("whole numbers") << 2 << "98" << "94";
    }
    void everyComparisonFitsTheScreenWithRoomForItsSign()
    {
        QFETCH(int, nivel);
        QFETCH(QString, esquerda);
        QFETCH(QString, direita);
        Fixture f({1, 1, 1, 1, 1, 1, 1, 1});
        f.escolheNivel(nivel);
        // Each comparison of the screen, at each place of the zigzag, and the other way round.
        for (ComparaMovie *c : std::as_const(f.jogo->compMcs))
            for (const qreal linha : {-100.0, 0.0, 100.0})
                for (const bool trocados : {false, true}) {
                    // The drawn relation is kept whatever the texts say, because only the layout
                    // is tested here. Three places and two orders make six layouts for each
                    // comparison, each checked empty and then with a sign docked.
                    c->mostra({trocados ? direita : esquerda, trocados ? esquerda : direita, c->compStatus}, linha);
                    verificaQueCabe(f.jogo, c);
                    // A check that fails inside the helper leaves only the helper, so the loop has
                    // to stop itself.
                    if (QTest::currentTestFailed())
                        return;
                    // Once a sign is docked, the same one is dragged to the comparison's new
                    // place, so the passes don't use up the pile.
                    f.arrasta(c->hospede ? c->hospede : f.livre(QStringLiteral("igual")), f.lugar(c));
                    QVERIFY(c->hospede);
                    verificaQueCabe(f.jogo, c, c->hospede);
                    if (QTest::currentTestFailed())
                        return;
                }
    }

    void everyDrawnScreenFits()
    {
        Fixture f({1, 1, 1, 1, 1, 1, 1, 1});
        for (int nivel = 3; nivel <= 8; ++nivel) {
            f.escolheNivel(nivel);
            for (int ecra = 0; ecra < 40; ++ecra) {
                // Draws a new screen directly, without answering the last one: 40 screens at each
                // of six levels, 240 in all.
                f.jogo->geraNovaJogada();
                for (const ComparaMovie *c : std::as_const(f.jogo->compMcs))
                    verificaQueCabe(f.jogo, c);
                if (QTest::currentTestFailed())
                    return;
            }
            Main::backStep();
            f.env.clock.advance(1000);
        }
    }

    // The pile's signs fade while the answer is judged; the answer itself stays as it was.
    void dockedSignsStayReadableWhileTheyAreLocked()
    {
        Fixture f;
        f.escolheNivel(2);
        f.responde(false);
        f.env.clock.advance(40);
        for (const Sinal2 *s : std::as_const(f.jogo->sinaisMcs))
            if (s->hospede) {
                QVERIFY(s->but->inputEnabled()); // free again to be moved
                QCOMPARE(s->but->opacity(), 1.0);
            }
        f.env.clock.advance(400);
        // The right signs replace the wrong ones still docked, so the next OK is judged as a right
        // answer.
        for (ComparaMovie *c : std::as_const(f.jogo->compMcs))
            f.arrasta(f.livre(c->compStatus), f.lugar(c));
        f.toca(f.jogo->okButInst);
        // Looks every 40 ms instead of once at the end, so a docked sign that faded for a moment
        // and came back would be noticed.
        for (int ms = 0; ms < 400; ms += 40) {
            f.env.clock.advance(40);
            for (const Sinal2 *s : std::as_const(f.jogo->sinaisMcs)) {
                QVERIFY(!s->but->inputEnabled());
                if (s->hospede)
                    QCOMPARE(s->but->opacity(), 1.0);
            }
        }
        int nosMontes = 0;
        for (const Sinal2 *s : std::as_const(f.jogo->sinaisMcs))
            if (!s->hospede) {
                QCOMPARE(s->but->opacity(), 0.2);
                ++nosMontes;
            }
        // There are three signs to a comparison and one of them is docked, so two are left: with
        // three comparisons, six of nine signs stay on the piles.
        QCOMPARE(nosMontes, 2 * int(f.jogo->compMcs.size()));
    }

    void theClockKeepsClearOfThePlay()
    {
        Fixture f({1, 1, 1, 1, 1, 1, 1, 1});
        for (int nivel : {6, 8}) {
            f.escolheNivel(nivel);
            MaiorMenorIgual *jogo = f.jogo;
            QVERIFY(jogo->relogio->isVisible());
            const QRectF relogio = mostrado(jogo->relogio);
            QVERIFY(kEcra.contains(relogio));
            QList<const QGraphicsItem *> partes{jogo->painel1, jogo->painel2,    jogo->sinais,
                                                jogo->okButInst, jogo->avancarBut, jogo->scoreMovie};
            for (const ComparaMovie *c : std::as_const(jogo->compMcs))
                partes << c;
            // The number in the failure message is the place in this list: 0 to 5 are the fixed
            // pieces in the order above, and from 6 on the comparisons.
            for (int i = 0; i < partes.size(); ++i)
                QVERIFY2(!relogio.intersects(mostrado(partes[i])), qPrintable(QStringLiteral("part %1").arg(i)));
            Main::backStep();
            f.env.clock.advance(1000);
        }
    }

    void aSignIsHeldInsideItsArea()
    {
        // Each coordinate is limited by itself: here both are brought back to the edge, while
        // below x stays at 10 and only y moves, from -80 to -50.
        QCOMPARE(Arrasto::limita(QPointF(-300, 600), MaiorMenorIgual::kLimitesArrasto), QPointF(-200, 450));
        QCOMPARE(Arrasto::limita(QPointF(10, -80), MaiorMenorIgual::kLimitesArrasto), QPointF(10, -50));
    }

    void backMidDragLeavesNothingHalfDragged()
    {
        Fixture f;
        f.escolheNivel(2);
        Sinal2 *s = f.livre(QStringLiteral("menor"));
        const QPointF de = Toque::centre(s->but);
        Toque::press(f.stage.get(), de);
        Toque::move(f.stage.get(), de + QPointF(0, 150));
        // Leaves the level with the finger still down. The move and release that follow belong to
        // a drag that is gone, and must not disturb the signs of the level opened next.
        QTest::keyClick(f.stage.get(), Qt::Key_Escape);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        Toque::move(f.stage.get(), de + QPointF(0, 200));
        Toque::release(f.stage.get(), de + QPointF(0, 200));
        f.env.clock.advance(100);
        f.escolheNivel(2);
        for (Sinal2 *sinal : std::as_const(f.jogo->sinaisMcs))
            QCOMPARE(sinal->pos(), sinal->casa());
    }

    void aTimedLevelRunsOutAndAnUndockedComparisonIsWrong()
    {
        Fixture f({1, 1, 1, 1, 1, 0, 0, 0});
        f.escolheNivel(6); // 25 s
        QVERIFY(f.jogo->relogio->isVisible());
        // Two of three comparisons get their right sign; the clock judges the third as wrong.
        for (int i = 0; i < 2; ++i) {
            ComparaMovie *c = f.jogo->compMcs[i];
            f.arrasta(f.livre(c->compStatus), f.lugar(c));
        }
        // With the 500 ms spent in escolheNivel this makes 25999 ms, one short of the 26000 at
        // which the 25 s level is judged.
        f.env.clock.advance(25999 - 500);
        QCOMPARE(f.jogo->scoreMovie->errados(), 0);
        f.env.clock.advance(1);
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        // Time for the four other screens, with nobody touching anything: the clock alone carries
        // the game to its end, with a result of 0.
        f.env.clock.advance(4 * 26000);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        QCOMPARE(procura<ResultadoMovie>(f.jogo)->classificacao, 0);
    }

    // The clock judges the screen while a finger holds the sign for the last comparison (the
    // others right): the sign is let go at once and goes home, and neither letting go later
    // nor OK can score that screen a second time.
    void aSignHeldWhenTheTimeIsUpIsLetGoAndTheScreenScoresOnce()
    {
        Fixture f({1, 1, 1, 1, 1, 0, 0, 0});
        f.escolheNivel(6);
        // These comparisons are used again after the wrong answer, since the retry keeps the same
        // screen.
        QList<ComparaMovie *> comps = f.jogo->compMcs;
        for (int i = 0; i < comps.size() - 1; ++i)
            f.arrasta(f.livre(comps[i]->compStatus), f.lugar(comps[i]));
        Sinal2 *s = f.livre(comps.last()->compStatus);
        Toque::press(f.stage.get(), Toque::centre(s->but));
        // Held 20 units above the docking place, so the sign is close to its target but not
        // released when the time runs out.
        Toque::move(f.stage.get(), f.lugar(comps.last()) + QPointF(0, -20));
        f.env.clock.advance(26000);
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        QCOMPARE(s->pos(), s->casa());
        QVERIFY(!s->arrasto->aArrastar());
        Toque::move(f.stage.get(), f.lugar(comps.last()));
        Toque::release(f.stage.get(), f.lugar(comps.last()));
        f.env.clock.advance(400);
        QVERIFY(!comps.last()->hospede);
        QVERIFY(!f.jogo->okButInst->inputEnabled());
        // Calls the button directly instead of touching it, to check that OK judges nothing while
        // it is off, however the click arrives.
        f.jogo->okButInst->click();
        QCOMPARE(f.jogo->scoreMovie->errados() + f.jogo->scoreMovie->certos(), 1);
        // The retry is a fresh attempt: the sign can be docked now, and OK judges once more.
        f.arrasta(f.livre(comps.last()->compStatus), f.lugar(comps.last()));
        QVERIFY(f.jogo->okButInst->inputEnabled());
        f.toca(f.jogo->okButInst);
        QCOMPARE(f.jogo->scoreMovie->certos(), 1);
        // Two attempts were judged: the first by the clock, the second by OK. The early release
        // and the click on the disabled button added none.
        QCOMPARE(f.jogo->tentativasJulgadas(), (QList<int>{1, 2}));
    }

    void helpShowsTheMessageWhilePlaying()
    {
        Fixture f;
        f.escolheNivel(3);
        QVERIFY(TopBar::helpBut->isVisible());
        f.toca(TopBar::helpBut);
        f.env.clock.advance(300);
        // escolheNivel closed the level's message, so a cortina found here was brought up by the
        // help button.
        QVERIFY(f.jogo->child(QStringLiteral("cortina")));
    }
};

QTEST_MAIN(TestMaiorMenorIgual)
#include "tst_maiormenorigual.moc"
