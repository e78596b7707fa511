/*
 * Drives the top bar and its options menu with simulated clicks and keys, then checks the screen
 * labels, the navigation path, the saved settings and the sounds played. Each test builds its own
 * fixture: with ShellFixture it calls start() and toHome() before touching the bar, and with
 * JogoFixture it opens a game and a level where it needs them. Time moves when a test advances the
 * fixture's clock, so steps that take time are followed by an advance. Main, TopBar and Textos
 * hold static state which the tests set and read directly.
 */
#include "kit/ResultadoMovie.h"
#include "kit/ScoreMovie.h"
#include "pieces/Cortina.h"
#include "pieces/Funcoes.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Art.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/BotaoGeral.h"
#include "shell/MenuOp.h"
#include "shell/OpcaoGeral.h"
#include "shell/TopBar.h"
#include "shell/Transicao.h"
#include "support/JogoFixture.h"
#include "support/ShellFixture.h"

#include <QJsonObject>
#include <QTest>

namespace {

constexpr qreal kOnda = 65; // the highest point of the bar's wavy lower edge, as drawn

// How far down the text reaches, descenders included.
qreal fundo(const TextField *t)
{
    // Scene y grows downwards, so the largest bottom is the lowest point. The line rectangles are
    // mapped through the parent item because they are in its coordinates, and a field without
    // lines gives 0.
    qreal y = 0;
    for (const QRectF &line : t->lineRects())
        y = qMax(y, t->parentItem()->mapRectToScene(line).bottom());
    return y;
}

} // namespace

class TestTopBar : public QObject {
    Q_OBJECT

    static TopBar *bar(ShellFixture &f) { return f.main->BarraCima; }
    static MenuOp *menu(ShellFixture &f) { return bar(f)->menuOp; }
    static void openMenu(ShellFixture &f)
    {
        // The menu counts as open only once the clock has moved on, so callers can use its buttons
        // straight away. A failed check returns from this helper alone; the calling test goes on,
        // already marked as failed.
        Toque::click(f.stage.get(), TopBar::menuBut);
        f.env.clock.advance(500);
        QVERIFY(menu(f)->aberto());
    }

private Q_SLOTS:
    void buttonsAreLaidOutFromTheRightEdge_data()
    {
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("options");
        QTest::addColumn<QList<qreal>>("centres"); // in widths w from the right edge, for the shown ones
        QTest::newRow("home") << false << false << true << QList<qreal>{0.5};
        // A hidden button leaves no gap. Here help takes the place at the edge, 0.5, and back
        // stands at 1.5; with options shown too, both move one width further left.
        QTest::newRow("game play") << true << true << false << QList<qreal>{1.5, 0.5};
        QTest::newRow("back only") << true << false << false << QList<qreal>{0.5};
        QTest::newRow("all three") << true << true << true << QList<qreal>{2.5, 1.5, 0.5};
    }
    void buttonsAreLaidOutFromTheRightEdge()
    {
        QFETCH(bool, back);
        QFETCH(bool, help);
        QFETCH(bool, options);
        QFETCH(QList<qreal>, centres);
        ShellFixture f;
        f.start();
        f.toHome();
        bar(f)->configTopBar(QStringLiteral("T"), QStringLiteral("S"), {back, help, options});
        const qreal w = Art::bounds(QStringLiteral("topbar"), QStringLiteral("opBut")).width();
        // The width is a divisor below, so artwork that was not found must stop the test here.
        QVERIFY(w > 50);
        QList<qreal> shown;
        QList<qreal> linha;
        // Listed from left to right, the order in which the rows give their centres.
        for (Button *b : {TopBar::backBut, TopBar::helpBut, TopBar::menuBut})
            if (b->isVisible()) {
                // On one line inside the bar, each a finger's target.
                QVERIFY(bar(f)->sceneBoundingRect().contains(b->sceneBoundingRect()));
                QVERIFY(alvoParaODedo(b));
                linha << b->y();
                // x is the button's centre. With a width of 80, a button 120 from the right edge
                // gives 1.5.
                shown << (Stage::kWidth - b->x()) / w;
            }
        QCOMPARE(shown, centres);
        // Compares the heights with a list of the same length filled with the first one, so they
        // must all be equal. Each row shows at least one button, so first() has a value.
        QCOMPARE(linha, QList<qreal>(linha.size(), linha.first()));
        QCOMPARE(bar(f)->titulo->plain(), QStringLiteral("T"));
        QCOMPARE(bar(f)->subTitulo->plain(), QStringLiteral("S"));
    }

    void backKeyIsTakenExactlyWhileBackIsShown()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        // A false result means the key was not used, which leaves it to the system.
        QVERIFY(!f.stage->onBackKey()); // home: the device's own action applies
        // The path must hold the new screen above the home entry, because back drops the last
        // entry and shows the one below it. One entry is left afterwards.
        Main::caminho.push_back({f.main, QStringLiteral("Apoios")});
        f.main->gotoAndStop(QStringLiteral("Apoios"));
        QTest::keyClick(f.stage.get(), Qt::Key_Escape);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Home"));
        QCOMPARE(Main::caminho.size(), 1);
        QVERIFY(f.stage->isVisible());
    }

    // The key does what the button does: nothing while a screen has switched the button off,
    // and a level chooser always starts with back working.
    void backKeyObeysTheBackButton()
    {
        JogoFixture f;
        JogoDeTeste *jogo = f.abreJogo();
        f.escolheNivel(1);
        // Switched off but still shown, which is a different case from a hidden button: the key
        // must be swallowed, not passed on to the system.
        Funcoes::enableBut(TopBar::backBut, false);
        // Taken and ignored: a phone's back key would otherwise leave the app.
        for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Back})
            QTest::keyClick(f.stage.get(), k);
        QVERIFY(f.stage->isVisible());
        QCOMPARE(jogo->currentLabel(), QStringLiteral("jogo"));
        QCOMPARE(f.caminho().last(), QStringLiteral("jogo:jogo"));
        // Five answers finish the level. The result window is in the scene once the 1400 ms have
        // passed, and procura() looks it up there because the test has no pointer to it.
        for (int i = 0; i < 5; ++i)
            jogo->responde(true);
        f.env.clock.advance(1400);
        Toque::click(f.stage.get(), procura<ResultadoMovie>(f.main->scene())->avancarBut);
        f.env.clock.advance(500);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        // Nothing in the test switched the button on again, so returning to the level chooser must
        // have done it.
        QVERIFY(TopBar::backBut->inputEnabled());
        QTest::keyClick(f.stage.get(), Qt::Key_Escape);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Games"));
    }

    void backWalksThroughAGamesScreens()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        auto *jogo = new JogoDeTeste(f.main->GameParent);
        jogo->gotoAndStop(QStringLiteral("jogo"));
        // Written by hand because the game was created directly and not opened from the list. The
        // first back drops the level and shows inicio in the game; the second drops inicio and
        // shows Games in the shell.
        Main::caminho = {{f.main, QStringLiteral("Home")}, {f.main, QStringLiteral("Games")},
                         {jogo, QStringLiteral("inicio")}, {jogo, QStringLiteral("jogo")}};
        bar(f)->configTopBar(QStringLiteral("Somar"), QString(), {true, true, false});
        // Forgets the sounds made on the way here, so the checks below see only what going back
        // causes.
        f.env.sound.clear();
        Toque::click(f.stage.get(), TopBar::backBut);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        QCOMPARE(jogo->inicios, 1);
        QVERIFY(f.env.sound.plays.empty()); // the game's tune goes on
        QVERIFY(Main::TransicaoMc->isPlaying());
        // The clock has not moved since the click, so this second back arrives while the
        // transition is still playing and must work all the same.
        QTest::keyClick(f.stage.get(), Qt::Key_Back);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Games"));
        // The order matters: the game's sounds are stopped before the shell's tune starts, or the
        // tune would be silenced as well.
        QCOMPARE(f.env.sound.files(), (QStringList{QStringLiteral("stopAll"), Sons::somAmbiente1.ficheiro}));
    }

    // The titles stay on the bar's plain blue, clear of its wavy edge, on every screen.
    void theTitlesStayAboveTheWave()
    {
        JogoFixture f;
        // The j, y and g hang below the baseline and the accents rise above the letters, which
        // makes this name a demanding one for the height. It has to be set before the Games screen
        // reads it.
        Main::listaUsers[1].nome = QStringLiteral("Jujú Gygy");
        const auto acima = [&] {
            QVERIFY2(fundo(bar(f)->subTitulo) < kOnda, qPrintable(bar(f)->subTitulo->plain()));
        };
        acima();
        // Set before the screen changes, because the Games screen takes the subtitle from the
        // selected player.
        Main::userSelected = 1;
        Main::caminho.push_back({f.main, QStringLiteral("Games")});
        f.main->gotoAndStop(QStringLiteral("Games"));
        QCOMPARE(bar(f)->subTitulo->plain(), QStringLiteral("Jujú Gygy"));
        acima();
        f.abreJogo();
        f.escolheNivel(1);
        QCOMPARE(bar(f)->subTitulo->plain(), Textos::txts.value(6) + QStringLiteral(" 1"));
        acima();
    }

    // A help window over a level shows whole: the mascot on its rim is not under the bar,
    // and the window leaves the score strip free.
    void aHelpWindowFitsBetweenTheBarAndTheScoreStrip()
    {
        JogoFixture f;
        JogoDeTeste *jogo = f.abreJogo();
        f.escolheNivel(1);
        f.env.clock.advance(1000);
        auto *cortina = new Cortina({}, jogo);
        // Raises the curtain, and the window inside it, above the game's other items.
        cortina->setZValue(50);
        auto *ajuda = new HelpMovieWindow({}, cortina);
        ajuda->setPos(Main::largura * 0.5, Main::altura * 0.5); // where the games put their windows
        f.env.clock.advance(400);
        // The artwork's bounds are relative to the window's origin, so they are moved to its place
        // in the scene: a top of -200 with the window at 300 gives 100. They cover the whole
        // drawing, mascot included.
        const QRectF janela = Art::bounds(QStringLiteral("janelas"), QStringLiteral("HelpMovieWindow")).translated(ajuda->scenePos());
        QVERIFY2(janela.top() >= Art::bounds(QStringLiteral("topbar"), QStringLiteral("barra")).bottom(),
                 qPrintable(QString::number(janela.top())));
        // y grows downwards, so the window's bottom may touch the strip's top but not pass it.
        QVERIFY2(janela.bottom() <= jogo->scoreMovie->sceneBoundingRect().top(), qPrintable(QString::number(janela.bottom())));
    }

    void helpButtonCallsTheCurrentGamesHelp()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        auto *jogo = new JogoDeTeste(f.main->GameParent);
        jogo->comAjuda();
        // The help button finds its game through this pointer, so it must be set before the click;
        // the game's counter then shows that the call arrived exactly once.
        TopBar::JogoActual = jogo;
        bar(f)->configTopBar(QStringLiteral("Somar"), QString(), {true, true, false});
        Toque::click(f.stage.get(), TopBar::helpBut);
        QCOMPARE(jogo->ajudas, 1);
    }

    void languageChangeRebuildsTheShellBehindTheOpenMenu()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        openMenu(f);
        OpcaoGeral *idiomas = menu(f)->idiomas;
        QCOMPARE(idiomas->escolha(), QStringLiteral("pt"));
        QVERIFY(!idiomas->prevBut->inputEnabled());
        // The codes follow the selector's own order after pt, as each click moves one step. Past
        // en there is nothing left, so the next button is off after the loop.
        for (const char *code : {"ptaa", "it", "en"}) {
            Toque::click(f.stage.get(), idiomas->nextBut);
            f.env.clock.advance(400);
            QCOMPARE(Main::idioma, QString::fromLatin1(code));
            QCOMPARE(f.savedOnDisk().value(QStringLiteral("idioma")).toString(), QString::fromLatin1(code));
            // The bar and the menu read in the language chosen, and a screen reader names the
            // menu's buttons in it.
            const QString titulo = bar(f)->titulo->plain();
            const QString apoios = menu(f)->apoios->texto->plain();
            // Loads the expected texts afresh. The title and the button's text were read before
            // this call, so they show what the language change itself put on the screen.
            Textos::setIdioma(Main::idioma);
            QCOMPARE(titulo, Textos::txts.value(0));
            QCOMPARE(apoios, Textos::txts.value(4));
            QCOMPARE(menu(f)->backBut->nome, Textos::txts.value(Textos::NomeFechar));
            QCOMPARE(idiomas->prevBut->nome, Textos::txts.value(Textos::NomeAnterior));
            QCOMPARE(menu(f)->somOnOff->nextBut->nome, Textos::txts.value(Textos::NomeSeguinte));
            QCOMPARE(TopBar::menuBut->nome, Textos::txts.value(Textos::NomeOpcoes));
        }
        QVERIFY(!idiomas->nextBut->inputEnabled());
        QVERIFY(idiomas->prevBut->inputEnabled());
        QVERIFY(menu(f)->aberto());
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Home"));
        // The child found by name must be the very object the field points to, so a pointer left
        // over from before a rebuild would be noticed.
        QCOMPARE(static_cast<BotaoGeral *>(menu(f)->child(QStringLiteral("BotaoApoios"))), menu(f)->apoios);
    }

    // A code the app has no texts for reads in English, and the selector says so.
    void anUnknownSavedLanguageShowsAsEnglish_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::newRow("French") << QStringLiteral("fr");
        QTest::newRow("empty") << QString();
        // Codes are matched with their case, so this one is as unknown as fr.
        QTest::newRow("upper case") << QStringLiteral("PT");
    }
    void anUnknownSavedLanguageShowsAsEnglish()
    {
        QFETCH(QString, saved);
        ShellFixture f;
        // Written before start(), which is when the app reads its saved data. The code under test
        // takes the place of %1.
        f.writeDataFile(QStringLiteral(R"({"savedData": [["", ""]], "idioma": "%1", "som": false})").arg(saved).toUtf8());
        f.start();
        f.toHome();
        const QString titulo = bar(f)->titulo->plain();
        Textos::setIdioma(QStringLiteral("en"));
        QCOMPARE(titulo, Textos::txts.value(0));
        openMenu(f);
        OpcaoGeral *idiomas = menu(f)->idiomas;
        QCOMPARE(idiomas->escolha(), QStringLiteral("en"));
        // Frames count from 1 and list positions from 0: with pt, ptaa, it, en, English is at
        // position 3 and on frame 4.
        QCOMPARE(idiomas->escolhas->currentFrame(), int(Textos::idiomas().indexOf(QStringLiteral("en"))) + 1);
        QVERIFY(!idiomas->nextBut->inputEnabled());
        QVERIFY(idiomas->prevBut->inputEnabled());
        Toque::click(f.stage.get(), idiomas->prevBut);
        f.env.clock.advance(400);
        // One step back from English is Italian, so the selector moves from the language it shows
        // and not from the unknown code it was given.
        QCOMPARE(Main::idioma, QStringLiteral("it"));
        QCOMPARE(idiomas->escolha(), QStringLiteral("it"));
    }

    void soundSwitchStopsAndRestartsTheTune()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        openMenu(f);
        f.env.sound.clear();
        Toque::click(f.stage.get(), menu(f)->somOnOff->nextBut);
        QVERIFY(!Main::som);
        // Compared as a JSON value because a missing key would also read as false through
        // toBool(); here it is undefined and fails.
        QCOMPARE(f.savedOnDisk().value(QStringLiteral("som")), QJsonValue(false));
        // The click is played before everything stops, so the press that turns the sound off is
        // still requested.
        QCOMPARE(f.env.sound.files(), (QStringList{Sons::somClique.ficheiro, QStringLiteral("stopAll")}));
        f.env.clock.advance(400);
        f.env.sound.clear();
        // The two choices sit side by side: next turned the sound off, and prev turns it on again.
        Toque::click(f.stage.get(), menu(f)->somOnOff->prevBut);
        QVERIFY(Main::som);
        QCOMPARE(f.savedOnDisk().value(QStringLiteral("som")), QJsonValue(true));
        // The stop falls between the click and the tune, so the tune starts from silence and is
        // not itself stopped. It is also the last entry, the one back() returns below.
        QCOMPARE(f.env.sound.files(),
                 (QStringList{Sons::somClique.ficheiro, QStringLiteral("stopAll"), Sons::somAmbiente1.ficheiro}));
        QCOMPARE(f.env.sound.plays.back().times, 3);
    }

    void supportersButtonOpensItsPageAndClosesTheMenu()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        openMenu(f);
        Toque::click(f.stage.get(), menu(f)->apoios->But);
        QVERIFY(!menu(f)->aberto());
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Apoios"));
        // Home and the supporters page: the button adds its screen to the path, which is what lets
        // back return home.
        QCOMPARE(Main::caminho.size(), 2);
        Toque::click(f.stage.get(), TopBar::backBut);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Home"));
    }

    void backKeyAndCloseButtonCloseTheMenu()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        openMenu(f);
        // With the menu open, the key closes it and goes no further: the window stays open and the
        // path keeps its single entry.
        QTest::keyClick(f.stage.get(), Qt::Key_Back);
        QVERIFY(!menu(f)->aberto());
        QVERIFY(f.stage->isVisible());
        openMenu(f);
        Toque::click(f.stage.get(), menu(f)->backBut);
        QVERIFY(!menu(f)->aberto());
        QCOMPARE(Main::caminho.size(), 1);
    }
};

// Unlike the test of the texts, this one needs a GUI application, since it shows a stage and sends
// it key events.
QTEST_MAIN(TestTopBar)
#include "tst_topbar.moc"
