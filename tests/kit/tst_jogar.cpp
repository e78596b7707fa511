/*
 * Plays levels of a test game from the first answer to the stored medal, and tries the score
 * strip, the countdown, the winner's figure and the celebrations by themselves. Time moves only
 * when a test advances the environment's clock, so delays are checked to the millisecond, and
 * sounds are recorded as file names to be counted. Tests of a whole game open it, choose a level
 * and then tap through the stage, in that order, because the answer buttons are reached through
 * the open game. Tests of one piece declare the environment before the piece, so that it outlives
 * the piece.
 */
#include "kit/BonecoVencedor.h"
#include "kit/CelebracaoMovie.h"
#include "kit/LevelChooser.h"
#include "kit/Relogio.h"
#include "kit/ResultadoMovie.h"
#include "kit/ScoreMovie.h"
#include "pieces/AnimacaoAjuda.h"
#include "pieces/MessWindow.h"
#include "pieces/Sons.h"
#include "platform/Art.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/TopBar.h"
#include "support/JogoFixture.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QTest>

namespace {

// Searches from the main piece's scene at the time of the call, so ask for it only after the level
// has ended.
ResultadoMovie *resultado(const ShellFixture &f) { return procura<ResultadoMovie>(f.main->scene()); }

// Matches on the file name over the whole recording. A test that wants only the sounds of its own
// steps clears the recording first.
int vezes(const RecordingSound &sound, const Som &som) { return int(sound.files().count(som.ficheiro)); }

// A piece's own drawing on the screen, without the room left around it for outlines.
QRectF desenho(const QGraphicsItem *peca)
{
    // The margin comes off in the piece's own coordinates, before the mapping, so a scaled piece
    // loses it at its own scale.
    const qreal m = Art::kMargem;
    return peca->mapRectToScene(peca->boundingRect().adjusted(m, m, -m, -m));
}

// Answers through the play screen's buttons, as a child would.
void responde(JogoFixture &f, const QList<bool> &respostas)
{
    // No time passes between the taps, so the game has to judge each answer and be ready for the
    // next one at once.
    for (bool certo : respostas)
        Toque::click(f.stage.get(), certo ? f.jogo->certoBut : f.jogo->erradoBut);
}

} // namespace

// The class has no fields: what a test needs it builds as locals, so no clock, sound or score
// carries over. A slot ending in _data supplies the rows for the slot of the same name.
class TestJogar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A won level is worth 4 less one for each wrong answer, but at least 1; a lost one is worth
    // 0. Each row stops exactly at the fifth answer of one kind, because the test expects every
    // answer to be counted and the last one to end the level.
    void theStripCountsToTheFifthOfEitherKind_data()
    {
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("classificacao");
        const bool T = true, F = false;
        QTest::newRow("five right") << QList<bool>{T, T, T, T, T} << 4;
        QTest::newRow("one wrong") << QList<bool>{F, T, T, T, T, T} << 3;
        QTest::newRow("two wrong") << QList<bool>{T, F, T, F, T, T, T} << 2;
        QTest::newRow("three wrong") << QList<bool>{F, T, F, T, T, F, T, T} << 1;
        // Four wrong answers would leave 4 - 4 = 0, but five right ones came in the end, so the
        // score stays at 1.
        QTest::newRow("four wrong") << QList<bool>{F, F, F, F, T, T, T, T, T} << 1;
        QTest::newRow("four right then five wrong") << QList<bool>{T, T, T, T, F, F, F, F, F} << 0;
    }
    // Each answer must run exactly one action. The one that ends the level runs accaoFinal in
    // place of accaoCerto or accaoErrado, so the number of calls equals the number of answers.
    void theStripCountsToTheFifthOfEitherKind()
    {
        QFETCH(QList<bool>, respostas);
        QFETCH(int, classificacao);
        TestEnv env;
        ScoreMovie strip;
        QStringList calls;
        strip.accaoCerto = [&] { calls << QStringLiteral("certo"); };
        strip.accaoErrado = [&] { calls << QStringLiteral("errado"); };
        strip.accaoFinal = [&] { calls << QStringLiteral("final"); };
        for (bool r : respostas)
            strip.score(r);
        QCOMPARE(strip.classificacao, classificacao);
        QCOMPARE(calls.size(), respostas.size());
        QCOMPARE(calls.count(QStringLiteral("final")), 1);
        QCOMPARE(calls.back(), QStringLiteral("final"));
        const int certos = int(respostas.count(true));
        // The answer that ends the level still plays its own sound, though its certo or errado
        // action is replaced by the final one.
        QCOMPARE(vezes(env.sound, Sons::somCerto), certos);
        QCOMPARE(vezes(env.sound, Sons::somErrado), int(respostas.size()) - certos);
        // A mark past frame 1 is one that has been filled. With three right answers, places 0 to 2
        // are filled and the rest stay on frame 1.
        for (int i = 0; i < ScoreMovie::kMarcas; ++i) {
            QCOMPARE(strip.certo[i]->currentFrame() > 1, i < certos);
        }
        strip.score(true); // nothing is counted once the level has ended
        QCOMPARE(calls.size(), respostas.size());
    }

    // Right answers fill the places on one side of the middle, wrong ones on the other, each
    // further out than the last, every mark on the strip and clear of the others, landed or not.
    void theMarksFillOutwardsOnEitherSide()
    {
        TestEnv env;
        ScoreMovie strip;
        // The list alternates right and wrong, so place i gives entries 2i and 2i + 1. A failure
        // reported as "3 and 5" means the wrong marks of places 1 and 2.
        const auto verifica = [&strip] {
            const QRectF fundo = strip.sceneBoundingRect();
            QList<QRectF> marcas;
            for (int i = 0; i < ScoreMovie::kMarcas; ++i) {
                QVERIFY(strip.certo[i]->x() > 0 && strip.erro[i]->x() < 0);
                // Place 0 has no earlier mark to be compared with.
                if (i > 0)
                    QVERIFY(strip.certo[i]->x() > strip.certo[i - 1]->x() && strip.erro[i]->x() < strip.erro[i - 1]->x());
                marcas << desenho(strip.certo[i]) << desenho(strip.erro[i]);
            }
            for (int m = 0; m < marcas.size(); ++m) {
                QVERIFY2(fundo.contains(marcas[m]), qPrintable(QString::number(m)));
                for (int n = m + 1; n < marcas.size(); ++n)
                    QVERIFY2(!marcas[m].intersects(marcas[n]), qPrintable(QStringLiteral("%1 and %2").arg(m).arg(n)));
            }
        };
        verifica();
        // One short of the full number on each side, since one more of either kind would end the
        // level.
        for (int i = 0; i < ScoreMovie::kMarcas - 1; ++i) {
            strip.score(true);
            strip.score(false);
        }
        // Gives the marks time to finish moving, so the second check sees them landed.
        env.clock.advance(1000);
        verifica();
    }

    // With 12 seconds the ticks come at 1 s to 12 s and the action at 13 s. The first tick draws
    // the full disc and tick k draws (13 - k) twelfths, so the last sector is still seen for a
    // whole second.
    void theClockGivesNPlusOneSecondsAndNTicks()
    {
        TestEnv env;
        Relogio clock;
        int finais = 0;
        clock.iniciarCronometro(12, [&] { ++finais; });
        QVERIFY(clock.interior->path().isEmpty()); // nothing drawn until the first tick
        env.clock.advance(1000);
        QCOMPARE(clock.interior->path(), Relogio::disco(2 * M_PI)); // the full disc
        env.clock.advance(11000);
        QCOMPARE(clock.interior->path(), Relogio::disco(2 * M_PI / 12)); // the last twelfth
        QCOMPARE(vezes(env.sound, Sons::somRelogio), 12);
        QCOMPARE(finais, 0);
        env.clock.advance(1000);
        QCOMPARE(finais, 1);
        QVERIFY(clock.interior->path().isEmpty());
        QVERIFY(!clock.aContar());
        // Time after the end must bring neither a second action nor another tick.
        env.clock.advance(5000);
        QCOMPARE(finais, 1);
        QCOMPARE(vezes(env.sound, Sons::somRelogio), 12);
    }

    // The angle is measured from the top. Scene y grows downwards, so (0, -20) is twelve o'clock
    // and a quarter turn clockwise ends at (20, 0).
    void theDiscStartsAtTwelveAndRunsClockwise()
    {
        const QPainterPath quarter = Relogio::disco(M_PI / 2, 20);
        QCOMPARE(quarter.elementCount(), 13); // the centre, 11 points, the centre
        QCOMPARE(QPointF(quarter.elementAt(0)), QPointF(0, 0));
        QCOMPARE(QPointF(quarter.elementAt(1)), QPointF(0, -20));
        const QPointF last = quarter.elementAt(11);
        // The point is computed in floating point and y may miss zero by a tiny amount, hence a
        // tolerance and not an exact comparison.
        QVERIFY(qAbs(last.x() - 20) < 1e-9 && qAbs(last.y()) < 1e-9); // three o'clock on the screen
    }

    // A restart leaves the drawing alone until the new countdown's first tick, and drops the old
    // countdown with its action.
    void restartingShowsTheOldDiscForASecond()
    {
        TestEnv env;
        Relogio clock;
        int finais = 0;
        clock.iniciarCronometro(4, [&] { ++finais; });
        // Ticks at 1, 2 and 3 s have drawn 4/4, 3/4 and 2/4 of the disc, so half of it is showing.
        env.clock.advance(3000);
        const QPainterPath quarto = clock.interior->path(); // 2 of 4 seconds
        QCOMPARE(quarto, Relogio::disco(M_PI));
        clock.iniciarCronometro(4, [&] { ++finais; });
        env.clock.advance(999);
        QCOMPARE(clock.interior->path(), quarto);
        env.clock.advance(1);
        QCOMPARE(clock.interior->path(), Relogio::disco(2 * M_PI));
        // Long enough for both countdowns to end, had the first one gone on: it was due 2 s after
        // the restart, the new one 5 s after. A single action shows that only one was left.
        env.clock.advance(10000);
        QCOMPARE(finais, 1);
    }

    void aClockOffTheScreenStopsWithoutItsAction()
    {
        TestEnv env;
        QGraphicsScene scene;
        auto *clock = new Relogio;
        scene.addItem(clock);
        int finais = 0;
        clock->iniciarCronometro(3, [&] { ++finais; });
        // Halfway between the first and second ticks, so exactly one sound has been played.
        env.clock.advance(1500);
        scene.removeItem(clock);
        env.clock.advance(10000);
        QCOMPARE(finais, 0);
        QCOMPARE(vezes(env.sound, Sons::somRelogio), 1);
        // removeItem hands the item back to the caller, and the scene will no longer delete it.
        delete clock;
    }

    void winningALevelStoresItsMedalInThePlayersRecord()
    {
        JogoFixture f;
        f.abreJogo();
        f.escolheNivel(1);
        // Drops the sounds of opening the game and the level, so the counts below cover the
        // answers and the result only.
        f.env.sound.clear();
        // One wrong answer among six gives 4 - 1 = 3, the score followed from here into the
        // record, the saved file and the medal.
        responde(f, {true, false, true, true, true, true});
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        QCOMPARE(f.pontosDoJogador()->at(0).toDouble(), 3.0);
        // On disk as soon as the result shows, before any close.
        const QJsonArray ana = f.savedOnDisk().value(QStringLiteral("savedData")).toArray().at(1).toArray();
        QCOMPARE(ana.at(0).toString(), QStringLiteral("Ana"));
        QCOMPARE(ana.at(2).toArray().at(0).toArray().at(0).toInt(), 3);
        ResultadoMovie *r = resultado(f);
        QVERIFY(r);
        // The result's frame is the score plus 2 and the medal's is the score plus 1, so a score
        // of 3 gives 5 and 4.
        QCOMPARE(r->currentFrame(), 5);
        QCOMPARE(r->medalha->currentFrame(), 4);
        QCOMPARE(vezes(f.env.sound, Sons::somAplausos2), 1);
        QCOMPARE(r->vencedor->currentFrame(), 3);
        QVERIFY(f.jogo->festejos);

        Toque::click(f.stage.get(), r->avancarBut); // locked for a second
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        f.env.clock.advance(999);
        QVERIFY(!r->avancarBut->inputEnabled());
        // The 1 ms completes the second of the lock, and the other 320 let the button fade in to
        // full opacity before it is tapped.
        f.env.clock.advance(1 + 320);
        QCOMPARE(r->avancarBut->opacity(), 1.0);
        Toque::click(f.stage.get(), r->avancarBut);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        // The level and its result leave no step in the path, so one press of the back button
        // leads from the level chooser to the games list.
        QCOMPARE(f.caminho(), (QStringList{QStringLiteral("Home"), QStringLiteral("Games"), QStringLiteral("jogo:inicio")}));

        // Back at the games list the new stars show at once.
        Toque::click(f.stage.get(), TopBar::backBut);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Games"));
    }

    // The first column is the stored score of each of the eight levels before level 1 is played.
    // The stored score becomes the larger of old and new, while the frame follows the new one plus
    // 2, or is 7 when a 4 leaves every level at 4.
    void theResultKeepsTheBetterScore_data()
    {
        QTest::addColumn<QList<int>>("antes");
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("guardado");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("som");
        const bool T = true, F = false;
        const QList<bool> um{F, F, F, T, T, T, T, T};
        const QList<bool> quatro{T, T, T, T, T};
        const QList<bool> zero{F, F, F, F, F};
        // The two 3s have different sources: the old score that is kept, and the frame for the new
        // score, 1 + 2.
        QTest::newRow("stored 3, new 1") << QList<int>{3, 0, 0, 0, 0, 0, 0, 0} << um << 3 << 3 << Sons::somYay.ficheiro;
        QTest::newRow("new 4, all others at 4") << QList<int>{0, 4, 4, 4, 4, 4, 4, 4} << quatro << 4 << 7 << Sons::somTrompete.ficheiro;
        QTest::newRow("new 4, one other below") << QList<int>{0, 4, 4, 4, 4, 4, 3, 4} << quatro << 4 << 6 << Sons::somAplausos1.ficheiro;
        QTest::newRow("new 0") << QList<int>{2, 0, 0, 0, 0, 0, 0, 0} << zero << 2 << 2 << Sons::somOoooh.ficheiro;
    }
    void theResultKeepsTheBetterScore()
    {
        QFETCH(QList<int>, antes);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, guardado);
        QFETCH(int, estado);
        QFETCH(QString, som);
        JogoFixture f(antes);
        f.abreJogo();
        f.escolheNivel(1);
        f.env.sound.clear();
        responde(f, respostas);
        ResultadoMovie *r = resultado(f);
        QVERIFY(r);
        // The result keeps the score from before the level, although the record may already hold
        // the new one.
        QCOMPARE(r->oldClassif, antes[0]);
        QCOMPARE(f.pontosDoJogador()->at(0).toDouble(), double(guardado));
        QCOMPARE(r->currentFrame(), estado);
        QCOMPARE(r->chegouAoFim, estado == ResultadoMovie::kFinal);
        QVERIFY(f.env.sound.files().contains(som));
        // The last state plays the applause as well as its own trumpet.
        if (estado == ResultadoMovie::kFinal)
            QVERIFY(f.env.sound.files().contains(Sons::somAplausos1.ficheiro));
        // Leaving by the back button keeps what was stored.
        Toque::click(f.stage.get(), TopBar::backBut);
        QCOMPARE(f.pontosDoJogador()->at(0).toDouble(), double(guardado));
    }

    // Level 3 gives 12 s, so an answer left out is judged wrong at 13 s. The clock then starts
    // again by itself, and five rounds, 65 s in all, lose the level with a score of 0.
    void aTimedLevelLeftAloneCountsAWrongAnswerAtEachTimeOut()
    {
        JogoFixture f;
        f.abreJogo();
        f.escolheNivel(3);
        QVERIFY(f.jogo->relogio->isVisible());
        f.env.sound.clear();
        f.env.clock.advance(12999);
        QCOMPARE(f.jogo->scoreMovie->errados(), 0);
        f.env.clock.advance(1);
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        QCOMPARE(vezes(f.env.sound, Sons::somRelogio), 12);
        f.env.clock.advance(4 * 13000);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        QCOMPARE(resultado(f)->classificacao, 0);
    }

    // An opening message that starts something when closed (the clock, a walk) may be covered by
    // help: closing the help then does what closing the message would have done, once.
    void helpOverAMessageKeepsWhatTheMessageWasToStart_data()
    {
        // pelaTecla chooses between the window's close button and a tap low on the screen, outside
        // the window. ajudas is how often help is pressed before that.
        QTest::addColumn<bool>("pelaTecla");
        QTest::addColumn<int>("ajudas");
        QTest::newRow("help closed by its button") << true << 1;
        QTest::newRow("help closed outside") << false << 1;
        QTest::newRow("help asked twice") << true << 2;
    }
    void helpOverAMessageKeepsWhatTheMessageWasToStart()
    {
        QFETCH(bool, pelaTecla);
        QFETCH(int, ajudas);
        JogoFixture f;
        f.abreJogo()->comAjuda(QStringLiteral("Ajuda"));
        f.escolheNivel(1);
        int comecou = 0;
        f.jogo->showMess(QStringLiteral("Olá"), [&] { ++comecou; });
        // Lets the message open before the help button is pressed over it.
        f.env.clock.advance(300);
        for (int i = 0; i < ajudas; ++i) {
            Toque::click(f.stage.get(), TopBar::helpBut);
            f.env.clock.advance(300);
        }
        auto *ajuda = procura<MessWindow>(f.jogo);
        QVERIFY(ajuda);
        QCOMPARE(ajuda->texto->plain(), QStringLiteral("Ajuda"));
        // Covering the message must not count as closing it, so its action has not run yet.
        QCOMPARE(comecou, 0);
        if (pelaTecla)
            Toque::click(f.stage.get(), ajuda->closeBut);
        else
            Toque::click(f.stage.get(), QPointF(240, 760));
        // Runs what is already due without moving the time on.
        f.env.clock.advance(0);
        // One close clears the curtain even when help was pressed twice, and the action runs once,
        // not once per press.
        QVERIFY(!f.jogo->child(QStringLiteral("cortina")));
        QCOMPARE(comecou, 1);
    }

    // Windows stacked over a level (a message and a help window over it) all go with the level:
    // none is left over the level chooser with an action on the pieces gone.
    void leavingALevelTakesEveryWindowAway()
    {
        JogoFixture f;
        f.abreJogo();
        f.escolheNivel(1);
        int accoes = 0;
        // Both windows count into the same variable, so a single zero at the end proves that
        // neither action ran.
        f.jogo->showMess(QStringLiteral("Olá"), [&] { ++accoes; });
        f.jogo->showHelpMovie(new AnimacaoAjuda(10), [&] { ++accoes; });
        f.env.clock.advance(300);
        Toque::click(f.stage.get(), TopBar::backBut);
        // Leaves time for an action that was only delayed to show itself.
        f.env.clock.advance(1000);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(!f.jogo->child(QStringLiteral("cortina")));
        QCOMPARE(accoes, 0);
    }

    // A game the child has left waits hidden: its screen goes, with the pictures and texts it
    // holds, and opening the game again shows its level chooser afresh.
    void aGameLeftLetsGoOfItsScreenUntilOpenedAgain()
    {
        JogoFixture f;
        // The guarded pointer turns null if the game is deleted on leaving. The check below
        // accepts that, or a game that is still there without its chooser.
        QPointer<JogoDeTeste> deixado = f.abreJogo();
        QVERIFY(procura<LevelChooser>(deixado.data()));
        f.rota().listaDeJogos(1);
        QVERIFY(!deixado || !procura<LevelChooser>(deixado.data()));
        JogoDeTeste *aberto = f.abreJogo();
        QVERIFY(aberto->isVisible());
        QCOMPARE(aberto->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(procura<LevelChooser>(aberto));
        f.escolheNivel(1);
        QCOMPARE(aberto->currentLabel(), QStringLiteral("jogo"));
    }

    void backDuringACountdownStopsItWithoutJudging()
    {
        JogoFixture f;
        f.abreJogo();
        f.escolheNivel(3);
        f.env.clock.advance(5000);
        // Held by a guarded pointer, so that the check after leaving can tell that the strip has
        // been deleted.
        QPointer<ScoreMovie> strip = f.jogo->scoreMovie;
        Toque::click(f.stage.get(), TopBar::backBut);
        // More than four rounds of 13 s, so a countdown still running would have judged several
        // answers.
        f.env.clock.advance(60000);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(!strip);
        // Levels count from 1 and the record from 0, so index 2 is level 3.
        QCOMPARE(f.pontosDoJogador()->at(2).toDouble(), 0.0);
    }

    // Avatars 3 and 8 keep their own number and 10 gives 2, which is eight less. Avatar 16, an
    // empty name and one that is not a number all give 1.
    void theWinnerShowsThePlayersAvatar_data()
    {
        QTest::addColumn<QString>("foto");
        QTest::addColumn<int>("estado");
        QTest::newRow("guest") << QString() << 1;
        QTest::newRow("avatar 3") << QStringLiteral("3") << 3;
        QTest::newRow("avatar 8") << QStringLiteral("8") << 8;
        QTest::newRow("avatar 10") << QStringLiteral("10") << 2;
        QTest::newRow("avatar 16") << QStringLiteral("16") << 1;
        QTest::newRow("not a number") << QStringLiteral("x") << 1;
    }
    void theWinnerShowsThePlayersAvatar()
    {
        QFETCH(QString, foto);
        QFETCH(int, estado);
        QCOMPARE(BonecoVencedor::estadoPara(foto), estado);
    }

    void balloonsRiseOneEveryOneAndAHalfSecondsAsManyAsTheLevel()
    {
        TestEnv env;
        QGraphicsScene scene;
        auto *festa = new CelebracaoMovie(3);
        scene.addItem(festa);
        // Going to this frame starts the launches; the first comes a full interval later, not at
        // once.
        festa->gotoAndStop(CelebracaoMovie::kBaloes);
        env.clock.advance(1499);
        QCOMPARE(festa->lancados, 0);
        for (int n = 1; n <= 3; ++n) {
            // 1499 ms have already passed, so the first balloon needs only 1 more; the launches
            // fall at 1500, 3000 and 4500 ms.
            env.clock.advance(n == 1 ? 1 : 1500);
            QCOMPARE(festa->lancados, n);
        }
        // Time enough for four more balloons, to show that the count stops at the level's number.
        env.clock.advance(6000);
        QCOMPARE(festa->lancados, 3);
        env.clock.advance(20000);
        QCOMPARE(festa->emVoo(), 0); // all gone off the top
        // With the last balloon gone, nothing may be left waiting on the clock.
        QCOMPARE(env.clock.pendingCount(), 0);
        delete festa;
    }

    // Fifteen pieces for each level: 3 x 15 = 45, while 12 x 15 = 180 is cut to 150.
    void confettiGrowWithTheLevelUpToAHundredAndFifty_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("pecas");
        QTest::newRow("level 3") << 3 << 45;
        QTest::newRow("level 12") << 12 << 150;
    }
    void confettiGrowWithTheLevelUpToAHundredAndFifty()
    {
        QFETCH(int, nivel);
        QFETCH(int, pecas);
        TestEnv env;
        QGraphicsScene scene;
        auto *festa = new CelebracaoMovie(nivel);
        scene.addItem(festa);
        festa->gotoAndStop(CelebracaoMovie::kConfetis);
        // At 80 ms a piece, 45 pieces take 3.6 s and 150 take 12 s, so by now the whole number
        // must be out.
        env.clock.advance(80 * pecas);
        QCOMPARE(festa->lancados, pecas);
        env.clock.advance(5000);
        QCOMPARE(festa->lancados, pecas);
        scene.removeItem(festa);
        // Taking the celebration off the scene must also cancel whatever it still had waiting on
        // the clock.
        QCOMPARE(env.clock.pendingCount(), 0);
        delete festa;
    }

    void aCelebrationOffTheScreenLaunchesNoMore()
    {
        TestEnv env;
        QGraphicsScene scene;
        auto *festa = new CelebracaoMovie(10);
        scene.addItem(festa);
        festa->gotoAndStop(CelebracaoMovie::kConfetis);
        // Level 10 calls for 150 pieces and 12 s of launches, so most are still to come when the
        // piece is removed. If launching went on, the count would rise.
        env.clock.advance(800);
        scene.removeItem(festa);
        const int lancados = festa->lancados;
        env.clock.advance(10000);
        QCOMPARE(festa->lancados, lancados);
        delete festa;
    }
};

// The test class is declared in a .cpp file, so moc's output has to be included after it; the
// slots are found and run through that meta-object.
QTEST_MAIN(TestJogar)
#include "tst_jogar.moc"
