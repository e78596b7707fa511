#include "kit/Questionwindow.h"
#include "kit/Registo.h"
#include "kit/Relogio.h"
#include "kit/ResultadoMovie.h"
#include "kit/ScoreMovie.h"
#include "pieces/MessWindow.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/TopBar.h"
#include "support/JogoFixture.h"

#include <QGraphicsPathItem>
#include <QTest>

Q_DECLARE_METATYPE(Pontuacao)

namespace {

const QRectF kEcra(0, 0, 480, 800);

// The test game on other facts, opened from the games list.
JogoDeTeste *abreCom(JogoFixture &f, Pontuacao pontuacao, bool relogioAoEntrar = true)
{
    Descritor d = JogoDeTeste::descritor();
    d.pontuacao = pontuacao;
    d.relogioAoEntrar = relogioAoEntrar;
    Registo::regista({d, [d] { return new JogoDeTeste(d); }, {}});
    return f.abreJogo();
}

void responde(JogoFixture &f, const QList<bool> &respostas)
{
    for (bool certo : respostas)
        Toque::click(f.stage.get(), certo ? f.jogo->certoBut : f.jogo->erradoBut);
}

MessWindow *mensagem(const JogoFixture &f) { return procura<MessWindow>(f.jogo); }

// Closes the message on the screen by its button, once it has opened.
void fechaMensagem(JogoFixture &f)
{
    f.env.clock.advance(300);
    Toque::click(f.stage.get(), mensagem(f)->closeBut);
    f.env.clock.advance(0);
}

int tiques(const JogoFixture &f) { return int(f.env.sound.files().count(Sons::somRelogio.ficheiro)); }

} // namespace

class TestPontuacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theScoreIsTheGamesWithinWhatItsKindAllows_data()
    {
        QTest::addColumn<Pontuacao>("pontuacao");
        QTest::addColumn<int>("pontos");
        QTest::addColumn<int>("classificacao");
        const QList<std::tuple<const char *, Pontuacao, int, int>> casos{
            {"time bar, gold", Pontuacao::BarraDeTempo, 4, 4},   {"time bar, bronze", Pontuacao::BarraDeTempo, 2, 2},
            {"time bar, gave up", Pontuacao::BarraDeTempo, 0, 0}, {"time bar, past 4", Pontuacao::BarraDeTempo, 7, 4},
            {"time bar, below 0", Pontuacao::BarraDeTempo, -1, 0}, {"run won", Pontuacao::Corrida, 4, 4},
            {"run lost", Pontuacao::Corrida, 0, 0},               {"run, short of 4", Pontuacao::Corrida, 3, 0},
            {"run, past 4", Pontuacao::Corrida, 5, 4},
        };
        for (const auto &[nome, pontuacao, pontos, classificacao] : casos)
            QTest::newRow(nome) << pontuacao << pontos << classificacao;
    }
    void theScoreIsTheGamesWithinWhatItsKindAllows()
    {
        QFETCH(Pontuacao, pontuacao);
        QFETCH(int, pontos);
        QFETCH(int, classificacao);
        QCOMPARE(pontuacaoFinal(pontuacao, pontos), classificacao);
    }

    // What a level holds follows how it is scored and timed; the result screen and the record
    // take the score from wherever it came.
    void eachKindOfScoringBuildsWhatItNeeds_data()
    {
        QTest::addColumn<Pontuacao>("pontuacao");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("comTira");
        QTest::addColumn<bool>("comRelogio");
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("pontos"); // what the game ends the level with; -1, the strip ends it
        QTest::addColumn<int>("classificacao");
        const bool T = true, F = false;
        QTest::newRow("strip, untimed") << Pontuacao::Tira << 1 << T << F << QList<bool>{T, F, T, T, T, T} << -1 << 3;
        QTest::newRow("strip, timed") << Pontuacao::Tira << 3 << T << T << QList<bool>{T, T, T, T, T} << -1 << 4;
        QTest::newRow("time bar, on a timed level") << Pontuacao::BarraDeTempo << 3 << F << F << QList<bool>{} << 3 << 3;
        QTest::newRow("time bar, untimed") << Pontuacao::BarraDeTempo << 1 << F << F << QList<bool>{} << 2 << 2;
        QTest::newRow("run won, timed") << Pontuacao::Corrida << 3 << F << T << QList<bool>{F, T} << 4 << 4;
        QTest::newRow("run lost") << Pontuacao::Corrida << 1 << F << F << QList<bool>{F} << 0 << 0;
        QTest::newRow("run, short of 4") << Pontuacao::Corrida << 2 << F << F << QList<bool>{} << 3 << 0;
    }
    void eachKindOfScoringBuildsWhatItNeeds()
    {
        QFETCH(Pontuacao, pontuacao);
        QFETCH(int, nivel);
        QFETCH(bool, comTira);
        QFETCH(bool, comRelogio);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, pontos);
        QFETCH(int, classificacao);
        JogoFixture f;
        abreCom(f, pontuacao);
        f.escolheNivel(nivel);
        QCOMPARE(bool(f.jogo->scoreMovie), comTira);
        QCOMPARE(bool(f.jogo->relogio), comRelogio);
        if (comRelogio)
            QVERIFY(f.jogo->relogio->isVisible() && f.jogo->relogio->aContar());
        responde(f, respostas);
        // Every answer is judged once, with a strip or without one.
        QCOMPARE(f.jogo->tentativasJulgadas().size(), respostas.size());
        if (pontos >= 0) {
            QCOMPARE(f.jogo->currentLabel(), QStringLiteral("jogo"));
            f.jogo->acaba(pontos);
        }
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        ResultadoMovie *r = procura<ResultadoMovie>(f.jogo);
        QVERIFY(r);
        QCOMPARE(r->classificacao, classificacao);
        QCOMPARE(r->medalha->currentFrame(), classificacao + 1);
        QCOMPARE(r->currentFrame(), classificacao + 2);
        QCOMPARE(f.pontosDoJogador()->at(size_t(nivel - 1)).toDouble(), double(classificacao));
        // The level has ended: a second ending changes nothing.
        f.jogo->acaba(4);
        QCOMPARE(procura<ResultadoMovie>(f.jogo), r);
        QCOMPARE(f.pontosDoJogador()->at(size_t(nivel - 1)).toDouble(), double(classificacao));
    }

    // The clock of a game that opens its levels with an instruction starts when the instruction
    // closes, whichever way; from the second attempt on it starts with the attempt.
    void aLateClockWaitsForTheOpeningInstruction_data()
    {
        QTest::addColumn<bool>("pelaTecla");
        QTest::newRow("closed by its button") << true;
        QTest::newRow("closed outside") << false;
    }
    void aLateClockWaitsForTheOpeningInstruction()
    {
        QFETCH(bool, pelaTecla);
        JogoFixture f;
        abreCom(f, Pontuacao::Tira, false);
        f.escolheNivel(3); // 12 s
        QVERIFY(mensagem(f));
        QVERIFY(f.jogo->relogio && !f.jogo->relogio->aContar());
        f.env.sound.clear();
        f.env.clock.advance(30000);
        QCOMPARE(tiques(f), 0);
        QCOMPARE(f.jogo->scoreMovie->errados(), 0);
        if (pelaTecla) {
            fechaMensagem(f);
        } else {
            Toque::click(f.stage.get(), QPointF(240, 760));
            f.env.clock.advance(0);
        }
        QVERIFY(f.jogo->relogio->aContar());
        f.env.clock.advance(12999);
        QCOMPARE(f.jogo->scoreMovie->errados(), 0);
        f.env.clock.advance(1);
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        QCOMPARE(tiques(f), 12);
        QVERIFY(f.jogo->relogio->aContar()); // the same problem again, with the full time at once
        QCOMPARE(f.jogo->relogio->restante(), 12);
    }

    // Help pressed over the opening instruction keeps what closing it was to start: closing the
    // help starts the clock. Once it runs, neither help nor the instruction shown again (as a
    // game's help may show it, with the same action) gives it more time.
    void helpOverTheOpeningInstructionStillStartsTheClockOnce_data()
    {
        QTest::addColumn<bool>("pelaTecla");
        QTest::addColumn<int>("ajudas");
        QTest::newRow("help closed by its button") << true << 1;
        QTest::newRow("help closed outside") << false << 1;
        QTest::newRow("help asked twice") << true << 2;
    }
    void helpOverTheOpeningInstructionStillStartsTheClockOnce()
    {
        QFETCH(bool, pelaTecla);
        QFETCH(int, ajudas);
        JogoFixture f;
        abreCom(f, Pontuacao::Tira, false)->comAjuda(QStringLiteral("Ajuda"));
        f.escolheNivel(3); // 12 s: judged 13 s after the start
        f.env.clock.advance(300);
        for (int i = 0; i < ajudas; ++i) {
            Toque::click(f.stage.get(), TopBar::helpBut);
            f.env.clock.advance(300);
        }
        QCOMPARE(mensagem(f)->texto->plain(), QStringLiteral("Ajuda"));
        QVERIFY(!f.jogo->relogio->aContar());
        if (pelaTecla)
            Toque::click(f.stage.get(), mensagem(f)->closeBut);
        else
            Toque::click(f.stage.get(), QPointF(240, 760));
        f.env.clock.advance(0);
        QVERIFY(!f.jogo->child(QStringLiteral("cortina")));
        QVERIFY(f.jogo->relogio->aContar());

        f.env.clock.advance(4700);
        Toque::click(f.stage.get(), TopBar::helpBut);
        fechaMensagem(f); // 5 s after the start
        f.jogo->mostraInstrucao();
        fechaMensagem(f); // 5.3 s
        f.env.clock.advance(13000 - 5300 - 1);
        QCOMPARE(f.jogo->scoreMovie->errados(), 0);
        f.env.clock.advance(1);
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        QCOMPARE(f.jogo->tentativasJulgadas(), QList<int>{1});
    }

    void theQuestionConfirmsOrOnlyCloses_data()
    {
        QTest::addColumn<bool>("comAccao");
        QTest::addColumn<QString>("toque");
        QTest::addColumn<int>("accoes");
        QTest::newRow("confirmed") << true << "ok" << 1;
        QTest::newRow("cancelled") << true << "cancel" << 0;
        QTest::newRow("touched outside") << true << "outside" << 0;
        QTest::newRow("only close, its button") << false << "cancel" << 0;
        QTest::newRow("only close, touched outside") << false << "outside" << 0;
    }
    void theQuestionConfirmsOrOnlyCloses()
    {
        QFETCH(bool, comAccao);
        QFETCH(QString, toque);
        QFETCH(int, accoes);
        JogoFixture f;
        f.abreJogo();
        f.escolheNivel(1);
        int vezes = 0;
        const QString pergunta = Textos::txtsQEscolhas.value(5);
        QVERIFY(!pergunta.isEmpty());
        f.jogo->showQuest(pergunta, comAccao ? std::function<void()>([&] { ++vezes; }) : nullptr);
        f.env.clock.advance(300);
        auto *janela = procura<Questionwindow>(f.jogo);
        QVERIFY(janela);
        QCOMPARE(janela->txt->plain(), pergunta);
        QCOMPARE(janela->okBut->isVisible(), comAccao);
        QVERIFY(janela->cancelBut->isVisible());
        // The buttons it shows stand inside its panel, on the screen.
        const QRectF painel = janela->painel->sceneBoundingRect();
        QVERIFY(kEcra.contains(painel));
        QVERIFY(painel.contains(janela->cancelBut->sceneBoundingRect()));
        if (comAccao)
            QVERIFY(painel.contains(janela->okBut->sceneBoundingRect()));

        if (toque == QStringLiteral("ok"))
            Toque::click(f.stage.get(), janela->okBut);
        else if (toque == QStringLiteral("cancel"))
            Toque::click(f.stage.get(), janela->cancelBut);
        else
            Toque::click(f.stage.get(), QPointF(240, 760));
        f.env.clock.advance(0);
        QCOMPARE(vezes, accoes);
        QVERIFY(!f.jogo->child(QStringLiteral("cortina")));
        QVERIFY(!procura<Questionwindow>(f.jogo));
    }

    // A window with one button is as tight around it as the question is around its two.
    void theOnlyCloseQuestionLeavesNoRoomForAMissingButton()
    {
        JogoFixture f;
        f.abreJogo();
        f.escolheNivel(1);
        const auto margemEmBaixo = [&](bool comAccao) {
            f.jogo->showQuest(Textos::txtsQEscolhas.value(5), comAccao ? std::function<void()>([] {}) : nullptr);
            f.env.clock.advance(300);
            auto *janela = procura<Questionwindow>(f.jogo);
            const Button *ultimo = comAccao ? janela->okBut : janela->cancelBut;
            const qreal margem = janela->painel->sceneBoundingRect().bottom() - ultimo->sceneBoundingRect().bottom();
            f.jogo->RemoveCortina();
            return margem;
        };
        QCOMPARE(margemEmBaixo(false), margemEmBaixo(true));
    }

    // The question lies in the problem's curtain: judging the problem, by the clock say, takes it
    // away without running its action; so does leaving the level.
    void theQuestionClosesWithTheProblem()
    {
        JogoFixture f;
        f.abreJogo();
        f.escolheNivel(3); // 12 s
        int vezes = 0;
        f.jogo->showQuest(Textos::txtsQEscolhas.value(5), [&] { ++vezes; });
        f.env.clock.advance(13000);
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        QVERIFY(!procura<Questionwindow>(f.jogo));
        f.jogo->showQuest(Textos::txtsQEscolhas.value(5), [&] { ++vezes; });
        f.env.clock.advance(300);
        Toque::click(f.stage.get(), TopBar::backBut);
        f.env.clock.advance(0);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(!procura<Questionwindow>(f.jogo));
        QCOMPARE(vezes, 0);
    }
};

QTEST_MAIN(TestPontuacao)
#include "tst_pontuacao.moc"
