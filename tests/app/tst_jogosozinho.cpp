#include "Button.h"
#include "JogoDeTeste.h"
#include "JogoSozinho.h"
#include "LevelChooser.h"
#include "Main.h"
#include "Modulos.h"
#include "NivelItem.h"
#include "Procura.h"
#include "ResultadoMovie.h"
#include "ShellFixture.h"

#include <QGraphicsScene>
#include <QTest>

namespace {

} // namespace

// A game module on its own, as `numbix --game NAME` runs it.
class TestJogoSozinho : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Modulos::limpa(); }

    void aGameAlonePlaysOnItsSampleAndItsOwnPath()
    {
        TestEnv env;
        Modulos::regista(QStringLiteral("Soma"), [] { return new JogoDeTeste; });
        JogoSozinho sozinho(QStringLiteral("Soma"));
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
        QVERIFY(Main::caminho.isEmpty());
        LevelChooser *chooser = procura<LevelChooser>(sozinho.stage.stageScene());
        QVERIFY(chooser->niveis[6]->aberto()); // level 6 of the sample has a medal

        Toque::click(&sozinho.stage, chooser->niveis[1]->but);
        QCOMPARE(rotulosDoCaminho(), QStringList{QStringLiteral("jogo")});
        QTest::keyClick(&sozinho.stage, Qt::Key_Escape);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(Main::caminho.isEmpty());

        Toque::click(&sozinho.stage, procura<LevelChooser>(sozinho.stage.stageScene())->niveis[1]->but);
        for (int i = 0; i < 5; ++i)
            Toque::click(&sozinho.stage, jogo->certoBut);
        QCOMPARE(jogo->pontuacao(2), 4);
        env.clock.advance(1500);
        Toque::click(&sozinho.stage, procura<ResultadoMovie>(sozinho.stage.stageScene())->avancarBut);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(Main::caminho.isEmpty());
    }

    void anUnknownNameMakesNoGame()
    {
        TestEnv env;
        JogoSozinho sozinho(QStringLiteral("Xadrez"));
        QVERIFY(!sozinho.jogo);
    }
};

QTEST_MAIN(TestJogoSozinho)
#include "tst_jogosozinho.moc"
