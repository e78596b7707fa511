/*
 * Checks how a game is entered: which levels are open, how the chooser lays out its tiles and
 * medals, and how the game moves between chooser, level and games list. The open-level rule is
 * first tested alone on plain lists, then seen at work on the tiles of a game opened through
 * JogoFixture. The game shares its score list with the player's record, so later tests change the
 * player and look at which list the game holds. Navigation is followed through the path of labels
 * in Main, which grows when a level starts and shrinks on going back.
 */
#include "kit/LevelChooser.h"
#include "kit/NivelItem.h"
#include "kit/Relogio.h"
#include "pieces/Estrelas.h"
#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/TopBar.h"
#include "shell/Transicao.h"
#include "support/JogoFixture.h"

#include <QGraphicsScene>
#include <QTest>

namespace {

// Searched for at each call, because the chooser leaves the screen while a level is played.
LevelChooser *chooser(const ShellFixture &f) { return procura<LevelChooser>(f.main->scene()); }

} // namespace

class TestLevelChooser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyThePreviousLevelsScoreOpensALevel_data()
    {
        QTest::addColumn<QList<int>>("historico");
        QTest::addColumn<int>("niveisAbertos");
        QTest::addColumn<QList<bool>>("abertos");
        const bool T = true, F = false;
        // A level is open if it is among the first niveisAbertos or if the level before it has a
        // score above 0; its own score does not count.
        QTest::newRow("new player") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << 5 << QList<bool>{T, T, T, T, T, F, F, F};
        QTest::newRow("a medal in level 5") << QList<int>{0, 0, 0, 0, 1, 0, 0, 0} << 5 << QList<bool>{T, T, T, T, T, T, F, F};
        // Level 6 stays closed in spite of its own 2, because level 5 has none, while that same 2
        // opens level 7.
        QTest::newRow("a gap") << QList<int>{4, 3, 0, 0, 0, 2, 0, 0} << 5 << QList<bool>{T, T, T, T, T, F, T, F};
        QTest::newRow("one open level") << QList<int>{2, 0, 3} << 1 << QList<bool>{T, T, F};
        // Asking for more open levels than there are gives no extra entries: the answer keeps the
        // length of the score list.
        QTest::newRow("all open") << QList<int>{0, 0, 0} << 6 << QList<bool>{T, T, T};
    }
    void onlyThePreviousLevelsScoreOpensALevel()
    {
        QFETCH(QList<int>, historico);
        QFETCH(int, niveisAbertos);
        QFETCH(QList<bool>, abertos);
        QCOMPARE(LevelChooser::abertos(historico, niveisAbertos), abertos);
    }

    void theGameOpensOnItsChooserWithThePlayersMedals()
    {
        // Nine scores are given for a game of eight levels; the ninth must be dropped, as the size
        // check below shows.
        JogoFixture f({4, 3, 0, 0, 0, 2, 0, 0, 4});
        JogoDeTeste *jogo = f.abreJogo();
        QVERIFY(jogo);
        // Compares pointers: the game works on the player's own list and not on a copy, so a
        // stored result reaches the record directly.
        QCOMPARE(jogo->historico.get(), f.pontosDoJogador().get());
        QCOMPARE(int(jogo->historico->size()), 8);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        QCOMPARE(f.caminho(), (QStringList{QStringLiteral("Home"), QStringLiteral("Games"), QStringLiteral("jogo:inicio")}));
        QCOMPARE(TopBar::JogoActual, jogo);
        QCOMPARE(f.main->BarraCima->subTitulo->plain(), QString());
        QVERIFY(TopBar::backBut->isVisible());
        QVERIFY(!TopBar::helpBut->isVisible());
        // Frames count from 1, so the number of half stars is moved up by one.
        QCOMPARE(jogo->stars->currentFrame(), Estrelas::meias(Funcoes::getPercent(QList<int>{4, 3, 0, 0, 0, 2, 0, 0})) + 1);

        const QList<NivelItem *> tiles = chooser(f)->niveis;
        QCOMPARE(tiles.size(), 8);
        // A medal's frame is its score plus one, so 4 gives 5 and 3 gives 4. Level 6 has a score
        // of 2 but stays on frame 1, since its tile is closed.
        const QList<int> medalhas{5, 4, 1, 1, 1, 1, 1, 1};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(tiles[i]->nivel, i + 1);
            QCOMPARE(tiles[i]->numb->plain(), QString::number(i + 1));
            QCOMPARE(tiles[i]->medalha->currentFrame(), medalhas[i]);
            QCOMPARE(tiles[i]->relogio->isVisible(), i == 2); // 12 s; level 6 has -1
        }
        // In reading order, three to a row, on the screen under the bar, clear of the player's
        // stars and of one another, each a target for a finger.
        const QRectF ecra(0, 0, Stage::kWidth, Stage::kHeight);
        const qreal barra = mostrado(f.main->BarraCima).bottom();
        QVERIFY(jogo->stars->isVisible());
        // An empty text means the grid is in order; otherwise it is shown as the failure message.
        const QString grelha = foraDaGrelha({tiles.cbegin(), tiles.cend()}, 3);
        QVERIFY2(grelha.isEmpty(), qPrintable(grelha));
        for (const NivelItem *tile : tiles) {
            const QRectF mostra = mostrado(tile);
            const QString qual = QStringLiteral("level %1").arg(tile->nivel);
            QVERIFY2(ecra.contains(mostra) && mostra.top() >= barra, qPrintable(qual));
            QVERIFY2(!mostra.intersects(mostrado(jogo->stars)), qPrintable(qual));
            QVERIFY2(alvoParaODedo(tile->but), qPrintable(qual));
        }
        // Level 6 is closed and level 7 open, the same gap as in the rule's own test, now seen on
        // the tiles.
        QVERIFY(!tiles[5]->aberto());
        QCOMPARE(tiles[5]->opacity(), NivelItem::kOpacidadeFechado);
        QVERIFY(tiles[6]->aberto());
        QVERIFY(!tiles[7]->aberto());

        f.env.sound.clear();
        f.escolheNivel(6); // closed: nothing happens
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(f.env.sound.plays.empty());
    }

    void aTileStartsItsLevelAndBackReturnsToTheChooser()
    {
        JogoFixture f;
        JogoDeTeste *jogo = f.abreJogo();
        f.env.sound.clear();
        f.escolheNivel(2);
        QVERIFY(Main::TransicaoMc->isPlaying());
        // Compares the whole list, so the click is the one sound that starting a level may make.
        QCOMPARE(f.env.sound.files(), QStringList{Sons::somClique.ficheiro});
        QCOMPARE(jogo->nivelEmJogo, 2);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("jogo"));
        QCOMPARE(jogo->problemas, 1);
        QCOMPARE(f.main->BarraCima->subTitulo->plain(), Textos::txts.value(6) + QStringLiteral(" 2"));
        // Starting a level adds a step to the path, and this is what lets the first back return to
        // the chooser and the second leave the game.
        QCOMPARE(f.caminho(), (QStringList{QStringLiteral("Home"), QStringLiteral("Games"), QStringLiteral("jogo:inicio"),
                                           QStringLiteral("jogo:jogo")}));
        QVERIFY(!jogo->relogio); // an untimed level has no clock

        Toque::click(f.stage.get(), TopBar::backBut);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        QCOMPARE(f.caminho(), (QStringList{QStringLiteral("Home"), QStringLiteral("Games"), QStringLiteral("jogo:inicio")}));
        QVERIFY(chooser(f));
        QVERIFY(!jogo->scoreMovie);
        Toque::click(f.stage.get(), TopBar::backBut);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Games"));
    }

    void aLaterVisitRestartsWithThatPlayersResults()
    {
        JogoFixture f({1, 1, 1, 1, 1, 1, 1, 1});
        JogoDeTeste *jogo = f.abreJogo();
        Toque::click(f.stage.get(), TopBar::backBut);
        Toque::click(f.stage.get(), TopBar::backBut);
        f.env.clock.advance(1000);
        // The guest now: the same module starts again on the guest's own list.
        Main::userSelected = 0;
        // The two backs left the games list as well, so its step is put back by hand before going
        // there.
        Main::caminho.push_back({f.main, QStringLiteral("Games")});
        f.main->gotoAndStop(QStringLiteral("Games"));
        f.main->gotoAndStop(QStringLiteral("Jogar"));
        f.env.clock.advance(1000);
        QCOMPARE(f.main->loaders[0].data(), jogo);
        // The module is kept and reused, not made anew. This counter is still 0 after a first
        // start, as the next test shows, and goes up on a return visit.
        QCOMPARE(jogo->inits, 1);
        QCOMPARE(jogo->historico.get(), (*Main::listaUsers[0].getDadosAll())[0].list()->at(0).list().get());
        // The player before had 1 point here, which would show frame 2; frame 1 proves that the
        // guest's list is in use.
        QCOMPARE(chooser(f)->niveis[0]->medalha->currentFrame(), 1);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
    }

    // The maker starts a module once the derived game is whole, never its base's constructor.
    void aModuleMadeStandsStillUntilItsMakerStartsIt()
    {
        JogoFixture f({1, 1, 1, 1, 1, 1, 1, 1});
        Main::userSelected = 1;
        auto *jogo = new JogoDeTeste(f.main->GameParent);
        // A whole second goes by without a start, although the scores can already be read.
        f.env.clock.advance(1000);
        QCOMPARE(jogo->inicios, 0);
        QCOMPARE(jogo->pontuacoes(), (QList<int>{1, 1, 1, 1, 1, 1, 1, 1}));
        // This is the call a maker has to give; without it the module stays still.
        jogo->gotoAndPlay(1);
        f.env.clock.advance(100);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        QCOMPARE(jogo->inicios, 1);
        QCOMPARE(jogo->inits, 0);
    }

    void helpIsOfferedWhilePlayingOnly()
    {
        JogoFixture f;
        JogoDeTeste *jogo = f.abreJogo();
        jogo->comAjuda();
        QVERIFY(!TopBar::helpBut->isVisible());
        f.escolheNivel(1);
        QVERIFY(TopBar::helpBut->isVisible());
        jogo->showMess(QStringLiteral("Olá"));
        // Asked for while a message is open: the help is counted and the message's curtain must
        // go.
        Toque::click(f.stage.get(), TopBar::helpBut);
        QCOMPARE(jogo->ajudas, 1);
        QVERIFY(!jogo->child(QStringLiteral("cortina")));
        // Five right answers end the level, which takes the help away again and leaves the back
        // button.
        for (int i = 0; i < 5; ++i)
            jogo->responde(true);
        QVERIFY(!TopBar::helpBut->isVisible());
        QVERIFY(TopBar::backBut->isVisible());
    }
};

// The tiles and bars are real graphics items, so a full application object is needed.
QTEST_MAIN(TestLevelChooser)
#include "tst_levelchooser.moc"
