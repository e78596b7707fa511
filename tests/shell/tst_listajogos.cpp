/*
 * Runs the games list inside the whole shell, from the tiles and their stars to the game module a
 * tile starts. A case starts the fixture, adds a player if it needs one, goes to Home and then
 * enters Games through abreJogos, in that order. The shell keeps the players, the chosen player,
 * the game number and the path in static members of Main, which the cases read and set directly.
 * Modules are registered by name before the game screen is entered, and their creation is driven
 * by the fixture's clock.
 */
#include "pieces/Estrelas.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/GameItem.h"
#include "shell/ListaJogos.h"
#include "shell/Main.h"
#include "shell/Modulos.h"
#include "shell/TopBar.h"
#include "support/JogoDeTeste.h"
#include "support/ShellFixture.h"

#include <QTest>

namespace {

// Gives the first entry of the game's record, the medals its stars are counted from. The pointer
// shares the list with the record, so writing through it changes the player's data.
ListaPtr pontos(const UserDados &user, int jogo) { return (*user.getDadosAll())[size_t(jogo)].list()->at(0).list(); }

// Searches the scene on each call, so it finds the list now shown; the result is null when there
// is none.
ListaJogos *lista(const ShellFixture &f) { return procura<ListaJogos>(f.main->scene()); }

// How often the stand-in module was made and restarted.
struct Contagem {
    int feitos = 0;
    int inits = 0;
};

// Counts construction and init separately, to tell a module made anew from one restarted. It keeps
// a reference to the counts, so they are declared before the fixture and outlive the module.
struct JogoContado : JogoDeTeste {
    explicit JogoContado(Contagem &c) : m_c(c) { ++m_c.feitos; }
    void init() override
    {
        ++m_c.inits;
        JogoDeTeste::init();
    }
    Contagem &m_c;
};

// The games list of the player at `k`, entered as the player's card would.
void abreJogos(ShellFixture &f, int k)
{
    // Set before the jump, because the list takes its player from here when it is entered. The
    // path gets its Games step here too, so that going back has a place to return to.
    Main::userSelected = k;
    Main::caminho.push_back({f.main, QStringLiteral("Games")});
    f.main->gotoAndStop(QStringLiteral("Games"));
}

} // namespace

class TestListaJogos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, so a factory that captured a
    // local count is not left registered for the next one.
    void cleanup() { Modulos::limpa(); }

    void aNewPlayerSeesTenTilesWithoutStars()
    {
        ShellFixture f;
        f.start();
        // There is already a player at index 0 after the start, so Ana is at index 1.
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("2")));
        f.toHome();
        abreJogos(f, 1);
        ListaJogos *l = lista(f);
        QVERIFY(l);
        QCOMPARE(l->esteUser, 1);
        // The list must point at the player's own entry, not at a copy, or results saved there
        // would not show.
        QCOMPARE(l->dados, &Main::listaUsers[1]);
        QCOMPARE(l->gamesItems.size(), 10);
        for (int i = 0; i < 10; ++i) {
            const GameItem *tile = l->gamesItems[i];
            QCOMPARE(tile->GameNumber, i);
            // Games count from 0 and frames from 1, so game 0 shows frame 1.
            QCOMPARE(tile->GameIcons->currentFrame(), i + 1);
            QCOMPARE(tile->texto->plain(), Textos::nomesJogos.value(i));
            QVERIFY(tile->stars->isVisible());
            QCOMPARE(tile->stars->currentFrame(), 1);
            QVERIFY(tile->but->inputEnabled());
        }
        QCOMPARE(f.main->BarraCima->titulo->toPlainText(), Textos::txts.value(3));
        QCOMPARE(f.main->BarraCima->subTitulo->toPlainText(), QStringLiteral("Ana"));
    }

    // The tiles stand in reading order, three to a row, on the screen under the bar and apart, each
    // a target for a finger with its name inside it, in every language.
    void theTilesAreLaidOutToBeReadAndTouched_data()
    {
        QTest::addColumn<QString>("idioma");
        for (const QString &idioma : Textos::idiomas())
            QTest::newRow(qPrintable(idioma)) << idioma;
    }
    void theTilesAreLaidOutToBeReadAndTouched()
    {
        QFETCH(QString, idioma);
        ShellFixture f;
        f.start();
        // Set before the list is entered, so the tiles take their names and sizes in this
        // language.
        Textos::setIdioma(idioma);
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("2")));
        f.toHome();
        abreJogos(f, 1);
        const QList<GameItem *> tiles = lista(f)->gamesItems;
        const QRectF ecra(0, 0, Stage::kWidth, Stage::kHeight);
        const qreal barra = mostrado(f.main->BarraCima).bottom();
        // An empty answer means that the tiles stand in rows of three; otherwise the text says
        // what is wrong and becomes the failure message.
        const QString grelha = foraDaGrelha({tiles.cbegin(), tiles.cend()}, 3);
        QVERIFY2(grelha.isEmpty(), qPrintable(grelha));
        for (const GameItem *tile : tiles) {
            const QRectF mostra = mostrado(tile);
            QVERIFY2(ecra.contains(mostra) && mostra.top() >= barra, qPrintable(tile->texto->plain()));
            QVERIFY2(alvoParaODedo(tile->but), qPrintable(tile->texto->plain()));
            // Checked line by line, as a long name may wrap. The lines are given in the button's
            // coordinates and both sides are compared in the scene's.
            for (const QRectF &linha : tile->texto->lineRects())
                QVERIFY2(tile->but->sceneBoundingRect().contains(tile->but->mapRectToScene(linha)), qPrintable(tile->texto->plain()));
        }
    }

    // One half star is lit for each full ten percent, rounded down and held at ten halves: 9 gives
    // 0, 99 gives 9 and 130 gives 10.
    void theStarGaugeLightsHalfStarsOnlyWhenEarned_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("halves");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("short of a half") << 9 << 0;
        QTest::newRow("a half") << 10 << 1;
        QTest::newRow("one star") << 20 << 2;
        QTest::newRow("nearly all") << 99 << 9;
        QTest::newRow("all") << 100 << 10;
        QTest::newRow("out of range") << 130 << 10;
    }
    void theStarGaugeLightsHalfStarsOnlyWhenEarned()
    {
        QFETCH(int, percent);
        QFETCH(int, halves);
        TestEnv env;
        Estrelas stars;
        stars.setPercent(percent);
        QCOMPARE(stars.currentFrame(), halves + 1);
        int lit = 0;
        for (QGraphicsItem *child : stars.childItems()) {
            const QString id = static_cast<Clip *>(child)->lookId();
            // Counted in halves from what the children show: four full stars and one half make 9,
            // as 99 percent needs.
            lit += id == QStringLiteral("estrela_cheia") ? 2 : id == QStringLiteral("estrela_meia") ? 1 : 0;
        }
        QCOMPARE(lit, halves);
    }

    // A list shorter than eight medals is filled with zeros and a longer one is cut, both in the
    // list object the record already holds. A record without a list is left without stars.
    void savedListsArePaddedOrCutInPlace()
    {
        ShellFixture f;
        f.start();
        UserDados ana(QStringLiteral("Ana"), QStringLiteral("2"));
        *pontos(ana, 0) = Lista{4, 4, 4, 4, 4};
        *pontos(ana, 1) = Lista{1, 2, 3, 4, 1, 2, 3, 4, 4, 4};
        (*ana.getDadosAll())[2].list()->at(0) = Valor(7);
        Main::listaUsers.push_back(ana);
        // Both pointers are taken before the list is entered, so comparing them afterwards shows
        // whether the same object was changed or a new one put in its place.
        const ListaPtr soma = pontos(Main::listaUsers[1], 0);
        const ListaPtr subt = pontos(Main::listaUsers[1], 1);
        f.toHome();
        abreJogos(f, 1);
        QCOMPARE(pontos(Main::listaUsers[1], 0).get(), soma.get());
        QCOMPARE(Valor(soma).textForm(), QStringLiteral("4,4,4,4,4,0,0,0"));
        QCOMPARE(Valor(subt).textForm(), QStringLiteral("1,2,3,4,1,2,3,4"));
        ListaJogos *l = lista(f);
        // Five fours make 20 of 32, or 62.5 percent, rounded to 63: six halves, so frame 7. The
        // second game's eight medals also add up to 20.
        QCOMPARE(l->gamesItems[0]->stars->currentFrame(), Estrelas::meias(63) + 1); // 20 of 32 medals
        QCOMPARE(l->gamesItems[1]->stars->currentFrame(), Estrelas::meias(63) + 1);
        // The third game's medals were replaced by the number 7, so there is nothing to count and
        // the gauge is hidden, yet the game can still be started.
        QVERIFY(!l->gamesItems[2]->stars->isVisible());
        QVERIFY(l->gamesItems[2]->but->inputEnabled());
    }

    void aTileStartsItsGameAndBackReturnsWithTheNewStars()
    {
        ShellFixture f;
        f.start();
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("2")));
        f.toHome();
        abreJogos(f, 1);
        f.env.clock.advance(1000);
        // Emptied after the list has been entered, so the sounds compared below come from the
        // click alone.
        f.env.sound.clear();
        Toque::click(f.stage.get(), lista(f)->gamesItems[4]->but);
        QCOMPARE(Main::GameNumb, 4);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Jogar"));
        QCOMPARE(rotulosDoCaminho(), (QStringList{QStringLiteral("Home"), QStringLiteral("Games"), QStringLiteral("Jogar")}));
        QCOMPARE(f.main->BarraCima->titulo->toPlainText(), Textos::nomesJogos.value(4));
        QCOMPARE(f.main->BarraCima->subTitulo->toPlainText(), QStringLiteral("Ana"));
        QCOMPARE(f.env.sound.files(), (QStringList{QStringLiteral("stopAll"), Sons::somAmbiente2.ficheiro}));
        QCOMPARE(f.env.sound.plays.back().times, 5);
        QVERIFY(f.main->GameParent->isVisible());
        f.env.clock.advance(1000);
        QVERIFY(f.main->GameParent->childItems().isEmpty()); // no module of that name yet

        // What the game's result screen does: the record's own list changes.
        (*pontos(Main::listaUsers[1], 4))[0] = Valor(4);
        f.env.sound.clear();
        Main::backStep();
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Games"));
        QVERIFY(!f.main->GameParent->isVisible());
        QCOMPARE(f.env.sound.files(), (QStringList{QStringLiteral("stopAll"), Sons::somAmbiente1.ficheiro}));
        // One medal of 4 out of 32 is 12.5 percent, rounded to 13, which lights one half: the
        // gauge is read from the record again on return.
        QCOMPARE(lista(f)->gamesItems[4]->stars->currentFrame(), Estrelas::meias(13) + 1);
    }

    void aModuleIsMadeOnceOnALaterTurnAndRestartedAfter()
    {
        Contagem c;
        Modulos::regista(QStringLiteral("Div"), [&c] { return new JogoContado(c); });
        ShellFixture f;
        f.start();
        f.toHome();
        abreJogos(f, 0);
        // No tile is clicked here, so the game number is set by hand before the jump; 3 is the
        // game whose module is registered as Div.
        Main::GameNumb = 3;
        f.main->gotoAndStop(QStringLiteral("Jogar"));
        QVERIFY(!f.main->loaders[3]);
        // Entering the screen only schedules the making of the module. Advancing by zero runs what
        // is due now, without moving the time on.
        f.env.clock.advance(0);
        QCOMPARE(c.feitos, 1);
        QVERIFY(f.main->loaders[3]);
        QCOMPARE(f.main->loaders[3]->parentItem(), f.main->GameParent);

        Main::backStep();
        f.main->gotoAndStop(QStringLiteral("Jogar"));
        f.env.clock.advance(100);
        QCOMPARE(c.feitos, 1);
        // Making the module does not call init; the single call comes from the second visit, which
        // reuses the module and restarts it.
        QCOMPARE(c.inits, 1);
        QVERIFY(f.main->loaders[3]->isVisible());
    }

    // Going back before the clock moves must drop the pending creation, so nothing is made for a
    // screen already left. The next visit then has no module to restart and makes one, which is
    // why init is not called.
    void leavingBeforeTheModuleIsMadeLoadsItAgain()
    {
        Contagem c;
        Modulos::regista(QStringLiteral("Soma"), [&c] { return new JogoContado(c); });
        ShellFixture f;
        f.start();
        f.toHome();
        abreJogos(f, 0);
        Main::GameNumb = 0;
        f.main->gotoAndStop(QStringLiteral("Jogar"));
        Main::backStep();
        f.env.clock.advance(100);
        QCOMPARE(c.feitos, 0);
        QVERIFY(!f.main->loaders[0]);
        f.main->gotoAndStop(QStringLiteral("Jogar"));
        f.env.clock.advance(100);
        QCOMPARE(c.feitos, 1);
        QCOMPARE(c.inits, 0);
    }

    void aModuleThatCannotStartLeavesTheHostEmpty()
    {
        // The factory is found but gives no module, which must leave the loader null and the host
        // without children rather than stop the shell.
        Modulos::regista(QStringLiteral("Mult"), [] { return nullptr; });
        ShellFixture f;
        f.start();
        f.toHome();
        abreJogos(f, 0);
        Main::GameNumb = 2;
        f.main->gotoAndStop(QStringLiteral("Jogar"));
        f.env.clock.advance(100);
        QVERIFY(!f.main->loaders[2]);
        QVERIFY(f.main->GameParent->childItems().isEmpty());
        QVERIFY(TopBar::backBut->isVisible());
        // The way back must still work from the empty screen, and the path must lose its last
        // step.
        Toque::click(f.stage.get(), TopBar::backBut);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Games"));
        QCOMPARE(rotulosDoCaminho(), (QStringList{QStringLiteral("Home"), QStringLiteral("Games")}));
    }
};

QTEST_MAIN(TestListaJogos)
#include "tst_listajogos.moc"
