/*
 * Runs a game through JogoSozinho, outside the app's home screen: a test game is taken from its
 * opening label through a level and back, a real game is checked for the language of its captions,
 * and an unregistered name is checked to give no game. Where a game is wanted, its module is
 * registered before the JogoSozinho is made, because the constructor is handed only a name and a
 * data folder. After that the tests act on the stage with clicks and keys, and step the clock by
 * hand between them.
 */
#include "app/Jogos.h"
#include "app/JogoSozinho.h"
#include "arithmetic/Conta.h"
#include "arithmetic/JogoAritmetico.h"
#include "kit/LevelChooser.h"
#include "kit/NivelItem.h"
#include "kit/NumberMovie.h"
#include "kit/Registo.h"
#include "kit/ResultadoMovie.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/Main.h"
#include "shell/Modulos.h"
#include "support/JogoDeTeste.h"
#include "support/ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QTest>

using namespace arithmetic;

namespace {

} // namespace

// A game module on its own, as `numbix --game NAME` runs it.
class TestJogoSozinho : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The registrations are static and would carry over into the next test, so they are dropped
    // after each one, also when it fails.
    void cleanup() { Registo::limpa(); }

    void aGameAlonePlaysOnItsSampleAndItsOwnPath()
    {
        TestEnv env;
        Modulos::regista(QStringLiteral("Soma"), [] { return new JogoDeTeste; });
        QTemporaryDir dados;
        JogoSozinho sozinho(QStringLiteral("Soma"), dados.path());
        // The cast relies on the factory registered above, which makes a JogoDeTeste under the
        // name Soma.
        auto *jogo = static_cast<JogoDeTeste *>(sozinho.jogo);
        QVERIFY(jogo);
        sozinho.stage.resize(480, 800);
        sozinho.stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sozinho.stage));
        env.clock.advance(100);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(!jogo->hospedado());
        QVERIFY(!jogo->TopBar);
        QCOMPARE(jogo->pontuacoes(), JogoDeTeste::kAmostra);
        // The opening label puts no entry on the path; only the level opened below adds one,
        // "jogo", and going back takes it off again.
        QVERIFY(Main::caminho.isEmpty());
        LevelChooser *chooser = procura<LevelChooser>(sozinho.stage.stageScene());
        QVERIFY(chooser->niveis[6]->aberto()); // level 6 of the sample has a medal

        Toque::click(&sozinho.stage, chooser->niveis[1]->but);
        QCOMPARE(rotulosDoCaminho(), QStringList{QStringLiteral("jogo")});
        QTest::keyClick(&sozinho.stage, Qt::Key_Escape);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(Main::caminho.isEmpty());

        // The chooser is searched for again, since the game has left it and come back and the
        // earlier pointer may no longer hold.
        Toque::click(&sozinho.stage, procura<LevelChooser>(sozinho.stage.stageScene())->niveis[1]->but);
        for (int i = 0; i < 5; ++i)
            Toque::click(&sozinho.stage, jogo->certoBut);
        // Five right answers end the level with the highest score, 4. The level clicked as
        // niveis[1] is asked for here as 2.
        QCOMPARE(jogo->pontuacao(2), 4);
        env.clock.advance(1500);
        Toque::click(&sozinho.stage, procura<ResultadoMovie>(sozinho.stage.stageScene())->avancarBut);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(Main::caminho.isEmpty());
    }

    // Alone, a game speaks the language the players chose, as in the app.
    void aGameAloneReadsTheSavedLanguage_data()
    {
        // The whole content of the data file; an empty one means that no file is written at all.
        QTest::addColumn<QByteArray>("guardado");
        QTest::addColumn<QString>("idioma");
        QTest::newRow("Italian saved") << QByteArray(R"({"savedData": [["", ""]], "idioma": "it", "som": true})")
                                       << QStringLiteral("it");
        QTest::newRow("nothing saved") << QByteArray() << QStringLiteral("pt");
    }
    void aGameAloneReadsTheSavedLanguage()
    {
        QFETCH(QByteArray, guardado);
        QFETCH(QString, idioma);
        TestEnv env;
        QTemporaryDir dados;
        if (!guardado.isEmpty()) {
            // The file object lives only in this block, so its content is flushed and closed
            // before the game below is made on the folder.
            QFile f(QDir(dados.path()).filePath(QStringLiteral("NumbixData.json")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(guardado);
        }
        Textos::limpa();
        registaJogos();
        JogoSozinho sozinho(QStringLiteral("Div"), dados.path());
        sozinho.stage.resize(480, 800);
        sozinho.stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sozinho.stage));
        env.clock.advance(1000);
        Toque::click(&sozinho.stage, procura<LevelChooser>(sozinho.stage.stageScene())->niveis[3]->but);
        env.clock.advance(1500);
        auto *jogo = static_cast<JogoAritmetico *>(sozinho.jogo);
        QVERIFY(jogo->conta);
        // The expected captions are loaded only now, with the board already made. Set any earlier,
        // this would choose the language for the game under test.
        Textos::setIdioma(idioma);
        const QStringList legendas = Textos::txtsDiv;
        QVERIFY(!legendas.isEmpty());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(jogo->conta->num_mcs[i]->texto3->plain(), legendas[i]);
        QCOMPARE(Main::idioma, idioma);
    }

    void anUnknownNameMakesNoGame()
    {
        TestEnv env;
        QTemporaryDir dados;
        JogoSozinho sozinho(QStringLiteral("Xadrez"), dados.path());
        // The constructor survives a name it cannot find and leaves jogo null, so whoever makes a
        // JogoSozinho must check it.
        QVERIFY(!sozinho.jogo);
    }
};

QTEST_MAIN(TestJogoSozinho)
#include "tst_jogosozinho.moc"
