#include "app/Jogos.h"
#include "arithmetic/Conta.h"
#include "arithmetic/ilustracoes/Ilustracao.h"
#include "arithmetic/JogoAritmetico.h"
#include "arithmetic/Tabuas.h"
#include "kit/NumberMovie.h"
#include "kit/NumbOpWind.h"
#include "kit/Registo.h"
#include "kit/Relogio.h"
#include "kit/ResultadoMovie.h"
#include "kit/ScoreMovie.h"
#include "pieces/ChamarAtencao.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "shell/Modulos.h"
#include "support/ShellFixture.h"

#include <QPointer>
#include <QTest>

using namespace arithmetic;
using namespace arithmetic::Aritmetica;

namespace {

// A scripted child playing through the real scene: it uses the game's own rules only to know
// the right number, and touches everything as a finger would.
struct Crianca {
    ShellFixture &f;
    JogoAritmetico *jogo = nullptr;

    void abre(int jogoIndex) { jogo = static_cast<JogoAritmetico *>(f.rota().abre(1, jogoIndex)); }
    // Every button the child presses, by touch, or with the keyboard alone when `teclas` is set.
    void toca(const QGraphicsItem *item)
    {
        if (auto *b = dynamic_cast<const Button *>(item); b && teclas)
            QVERIFY2(Teclas::carrega(*f.stage, b), "the ring never reaches the button");
        else
            Toque::click(f.stage.get(), item);
    }
    bool teclas = false;
    void escolheNivel(int k)
    {
        f.rota().escolheNivel(jogo, k);
        f.env.clock.advance(100);
    }
    // A level's first screen as it rests, its boards nailed on.
    void mostraNivel(int jogoIndex, int k)
    {
        abre(jogoIndex);
        escolheNivel(k);
        f.env.clock.advance(3000);
    }
    // Opens each hidden box's window and touches a number: the right one, or any other.
    void preenche(bool certo)
    {
        Conta *conta = jogo->conta;
        for (NumberMovie *box : std::as_const(conta->num_mcs)) {
            if (!conta->butEditaveis.contains(box->but))
                continue;
            toca(box->but);
            f.env.clock.advance(300);
            NumbOpWind *janela = procura<NumbOpWind>(f.stage->stageScene());
            QVERIFY(janela);
            const int certa = conta->valores[box->ordem];
            NumberMovie *escolha = nullptr;
            for (NumberMovie *n : std::as_const(janela->numeros))
                if ((int(n->valor) == certa) == certo && !escolha)
                    escolha = n;
            QVERIFY(escolha);
            toca(escolha->but);
            f.env.clock.advance(50);
        }
    }
    void responde(bool certo)
    {
        preenche(certo);
        QVERIFY(jogo->okButInst->inputEnabled());
        toca(jogo->okButInst);
        f.env.clock.advance(600);
    }
    // Wins the level: right answers, and continue once the boards are off.
    void ganha()
    {
        for (int i = 0; i < 5 && jogo->currentLabel() == QStringLiteral("jogo"); ++i) {
            responde(true);
            if (jogo->ajuda) {
                f.env.clock.advance(1000); // the finished sentence stays a moment
            } else {
                f.env.clock.advance(1000);
                QVERIFY(jogo->avancarBut->inputEnabled());
                toca(jogo->avancarBut);
                f.env.clock.advance(600);
            }
        }
    }
    void continuaDoResultado()
    {
        f.env.clock.advance(1400);
        toca(procura<ResultadoMovie>(f.stage->stageScene())->avancarBut);
        f.env.clock.advance(500);
    }
};

struct Fixture : ShellFixture {
    explicit Fixture(const Lista &pontos = {})
    {
        registaJogos();
        start();
        UserDados ana(QStringLiteral("Ana"), QStringLiteral("4"));
        for (int j = 0; j < 4 && !pontos.empty(); ++j)
            *(*ana.getDadosAll())[size_t(j)].list()->at(0).list() = pontos;
        Main::listaUsers.push_back(ana);
        toHome();
    }
    ~Fixture() { Registo::limpa(); }
    double pontos(int j, int nivel) const
    {
        return (*Main::listaUsers[1].getDadosAll())[size_t(j)].list()->at(0).list()->at(size_t(nivel - 1)).toDouble();
    }
};

const QRectF kEcra(0, 0, Main::largura, Main::altura);

// A help level and one with boards for each game; timed ones; division's remainder with and
// without help.
void niveisDeCadaJogo()
{
    QTest::addColumn<int>("jogoIndex");
    QTest::addColumn<int>("nivel");
    const QStringList nomes{QStringLiteral("Soma"), QStringLiteral("Subt"), QStringLiteral("Mult"), QStringLiteral("Div")};
    for (int j = 0; j < 4; ++j)
        for (int nivel : j == 3 ? QList<int>{1, 2, 4, 5, 7} : QList<int>{1, 3, 6})
            QTest::addRow("%s level %d", qPrintable(nomes[j]), nivel) << j << nivel;
}

} // namespace

class TestJogosAritmeticos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aChildWinsEveryLevelOfTheFourGames_data()
    {
        QTest::addColumn<int>("jogoIndex");
        for (const char *nome : {"Soma", "Subt", "Mult", "Div"})
            QTest::newRow(nome) << int(QStringList{"Soma", "Subt", "Mult", "Div"}.indexOf(QLatin1String(nome)));
    }
    void aChildWinsEveryLevelOfTheFourGames()
    {
        QFETCH(int, jogoIndex);
        Fixture f;
        Crianca c{f};
        c.abre(jogoIndex);
        QVERIFY(c.jogo);
        for (int nivel = 1; nivel <= 8; ++nivel) {
            c.escolheNivel(nivel);
            QCOMPARE(c.jogo->currentLabel(), QStringLiteral("jogo"));
            c.ganha();
            QCOMPARE(c.jogo->currentLabel(), QStringLiteral("Final"));
            QCOMPARE(f.pontos(jogoIndex, nivel), 4.0);
            c.continuaDoResultado();
            QCOMPARE(c.jogo->currentLabel(), QStringLiteral("inicio"));
        }
        QCOMPARE(rotulosDoCaminho(), (QStringList{QStringLiteral("Home"), QStringLiteral("Games"), QStringLiteral("inicio")}));
    }

    // A child with a keyboard and no pointer wins a level of each game: the ring on each hidden
    // box, the number chosen in its window, OK, continue, and the result's continue.
    void aLevelOfEachGamePlayedWithKeysOnly()
    {
        for (int jogoIndex = 0; jogoIndex < 4; ++jogoIndex) {
            Fixture f;
            Crianca c{f};
            c.abre(jogoIndex);
            c.teclas = true;
            c.escolheNivel(3);
            c.ganha();
            QCOMPARE(c.jogo->currentLabel(), QStringLiteral("Final"));
            QCOMPARE(f.pontos(jogoIndex, 3), 4.0);
            c.continuaDoResultado();
            QCOMPARE(c.jogo->currentLabel(), QStringLiteral("inicio"));
        }
    }

    void fiveWrongAnswersEndTheLevelAtOnce()
    {
        Fixture f;
        Crianca c{f};
        c.abre(0);
        c.escolheNivel(3); // with boards
        for (int i = 0; i < 5; ++i)
            c.responde(false);
        QCOMPARE(c.jogo->currentLabel(), QStringLiteral("Final"));
        QCOMPARE(procura<ResultadoMovie>(f.stage->stageScene())->classificacao, 0);
        QCOMPARE(f.pontos(0, 3), 0.0);
    }

    void aTimedLevelLeftAloneCountsAWrongAnswerAtEachTimeOut()
    {
        Fixture f({1, 1, 1, 1, 1, 0, 0, 0});
        Crianca c{f};
        c.abre(2);
        c.escolheNivel(6); // 20 s
        QVERIFY(c.jogo->relogio->isVisible());
        f.env.clock.advance(20999 - 100);
        QCOMPARE(c.jogo->scoreMovie->errados(), 0);
        f.env.clock.advance(1);
        QCOMPARE(c.jogo->scoreMovie->errados(), 1);
        f.env.clock.advance(4 * 21000);
        QCOMPARE(c.jogo->currentLabel(), QStringLiteral("Final"));
        QCOMPARE(procura<ResultadoMovie>(f.stage->stageScene())->classificacao, 0);
    }

    void theFifthRightAnswerWithBoardsWaitsForContinue()
    {
        Fixture f;
        Crianca c{f};
        c.abre(1);
        c.escolheNivel(3);
        for (int i = 0; i < 4; ++i) {
            c.responde(true);
            f.env.clock.advance(1000);
            c.toca(c.jogo->avancarBut);
            f.env.clock.advance(600);
        }
        c.responde(true);
        QCOMPARE(c.jogo->currentLabel(), QStringLiteral("jogo"));
        QVERIFY(c.jogo->EndFlag);
        f.env.clock.advance(1000);
        QVERIFY(c.jogo->avancarBut->inputEnabled());
        c.toca(c.jogo->avancarBut);
        QCOMPARE(c.jogo->currentLabel(), QStringLiteral("Final"));
    }

    void divisionWithARemainderNeedsBothBoxes()
    {
        Fixture f;
        Crianca c{f};
        c.abre(3);
        c.escolheNivel(4);
        Conta *conta = c.jogo->conta;
        QCOMPARE(conta->butEditaveis.size(), 2);
        c.toca(conta->num_mcs[2]->but);
        f.env.clock.advance(300);
        c.toca(procura<NumbOpWind>(f.stage->stageScene())->numeros[0]->but);
        f.env.clock.advance(50);
        QVERIFY(!c.jogo->okButInst->inputEnabled());
        const QList<int> primeira = conta->escolhas(2);
        c.toca(conta->num_mcs[2]->but); // the same numbers are offered again
        f.env.clock.advance(300);
        QList<int> oferecidos;
        for (NumberMovie *n : procura<NumbOpWind>(f.stage->stageScene())->numeros)
            oferecidos << int(n->valor);
        QCOMPARE(oferecidos, primeira);
        Toque::click(f.stage.get(), QPointF(20, 120)); // beside the window: nothing changes
        QVERIFY(!procura<NumbOpWind>(f.stage->stageScene()));
        QVERIFY(!c.jogo->okButInst->inputEnabled());
    }

    // Four wrong answers, the number window opened, the clock left to run out: the fifth wrong
    // answer ends the level and takes the window with it, so that nothing covers the result's
    // next button and no touch can write into the sentence that is gone.
    void aWindowLeftOpenWhenTheLevelEndsGoesWithIt()
    {
        Fixture f({1, 1, 1, 1, 1, 0, 0, 0});
        Crianca c{f};
        c.abre(0);
        c.escolheNivel(6); // 12 s
        for (int i = 0; i < 4; ++i)
            c.responde(false);
        c.toca(c.jogo->conta->butEditavel);
        f.env.clock.advance(300);
        QPointer<NumbOpWind> janela = procura<NumbOpWind>(f.stage->stageScene());
        QVERIFY(janela);
        const QPointF numero = Toque::centre(janela->numeros[0]->but);
        f.env.clock.advance(13000);
        QCOMPARE(c.jogo->currentLabel(), QStringLiteral("Final"));
        QVERIFY(!janela || !janela->scene());
        QVERIFY(!c.jogo->child(QStringLiteral("cortina")));
        Toque::click(f.stage.get(), numero);
        c.continuaDoResultado();
        QCOMPARE(c.jogo->currentLabel(), QStringLiteral("inicio"));
        QCOMPARE(f.pontos(0, 6), 0.0);
    }

    // A right number chosen, the window opened again and the clock left to run out: the attempt
    // is judged right once; the window closes with the judgement, and neither a late choice nor
    // OK can score it again.
    void anAttemptIsJudgedOnceWhateverIsLeftOpen()
    {
        Fixture f({1, 1, 1, 1, 1, 0, 0, 0});
        Crianca c{f};
        c.abre(0);
        c.escolheNivel(6);
        c.preenche(true);
        QVERIFY(c.jogo->okButInst->inputEnabled());
        c.toca(c.jogo->conta->butEditavel);
        f.env.clock.advance(300);
        QVERIFY(procura<NumbOpWind>(f.stage->stageScene()));
        f.env.clock.advance(13000);
        QCOMPARE(c.jogo->scoreMovie->certos(), 1);
        QVERIFY(!procura<NumbOpWind>(f.stage->stageScene()));
        QVERIFY(!c.jogo->okButInst->inputEnabled());
        c.toca(c.jogo->conta->butEditavel);
        f.env.clock.advance(300);
        QVERIFY(!procura<NumbOpWind>(f.stage->stageScene()));
        c.jogo->okButInst->click();
        f.env.clock.advance(30000); // the clock stays stopped until continue
        QCOMPARE(c.jogo->scoreMovie->certos() + c.jogo->scoreMovie->errados(), 1);
        QVERIFY(!c.jogo->relogio->aContar());
        QVERIFY(c.jogo->avancarBut->inputEnabled());
        c.toca(c.jogo->avancarBut);
        QVERIFY(c.jogo->relogio->aContar());
        QCOMPARE(c.jogo->tentativasJulgadas(), QList<int>{1});
    }

    // With help there are no boards to take off: the finished sentence stays readable a moment
    // before the next one, and leaving during that moment draws nothing more.
    void aRightSentenceWithHelpStaysAMoment()
    {
        Fixture f;
        Crianca c{f};
        c.abre(1);
        c.escolheNivel(1);
        const QList<int> valores = c.jogo->conta->valores;
        c.responde(true);
        QCOMPARE(c.jogo->conta->valores, valores);
        QCOMPARE(int(c.jogo->conta->num_mcs[2]->valor), valores[2]);
        f.env.clock.advance(1000);
        QVERIFY(c.jogo->conta->valores != valores || c.jogo->jogadas.size() == 2);
        QCOMPARE(int(c.jogo->jogadas.size()), 2);
        c.responde(true);
        Main::backStep();
        f.env.clock.advance(3000);
        QCOMPARE(c.jogo->currentLabel(), QStringLiteral("inicio"));
        QCOMPARE(int(c.jogo->jogadas.size()), 0);
    }

    // The continue button is pointed out on the first problem of the first level that has it.
    void theFirstLevelWithBoardsPointsAtContinue_data()
    {
        QTest::addColumn<int>("jogoIndex");
        QTest::addColumn<int>("nivel");
        QTest::newRow("Soma") << 0 << 3;
        QTest::newRow("Subt") << 1 << 3;
        QTest::newRow("Mult") << 2 << 3;
        QTest::newRow("Div") << 3 << 2;
    }
    void theFirstLevelWithBoardsPointsAtContinue()
    {
        QFETCH(int, jogoIndex);
        QFETCH(int, nivel);
        Fixture f({1, 1, 1, 1, 1, 0, 0, 0});
        Crianca c{f};
        c.abre(jogoIndex);
        c.escolheNivel(nivel);
        QVERIFY(!c.jogo->ajuda);
        c.preenche(true);
        c.toca(c.jogo->okButInst);
        for (int t = 0; t < 3000 && !c.jogo->avancarBut->inputEnabled(); t += Scheduler::kFrameMs)
            f.env.clock.advance(Scheduler::kFrameMs);
        QVERIFY(c.jogo->avancarBut->inputEnabled());
        const auto apontaAvancar = [&] {
            for (QGraphicsItem *item : c.jogo->avancarBut->parentItem()->childItems())
                if (dynamic_cast<ChamarAtencao *>(item) && item->pos() == c.jogo->avancarBut->pos())
                    return true;
            return false;
        };
        QVERIFY(apontaAvancar());
    }

    void thePartsOfTheScreenKeepClearOfEachOther_data() { niveisDeCadaJogo(); }
    void thePartsOfTheScreenKeepClearOfEachOther()
    {
        QFETCH(int, jogoIndex);
        QFETCH(int, nivel);
        Fixture f({1, 1, 1, 1, 1, 1, 1, 1});
        Crianca c{f};
        c.mostraNivel(jogoIndex, nivel);
        JogoAritmetico *jogo = c.jogo;
        const QList<std::pair<const char *, QRectF>> partes{
            {"clock", mostrado(jogo->relogio)},
            {"boards", mostrado(jogo->tabuas)},
            {"upper panel", mostrado(jogo->ilustracao->child(QStringLiteral("painel1")))},
            {"lower panel", mostrado(jogo->ilustracao->child(QStringLiteral("painel2")))},
            {"sentence", mostrado(jogo->conta)},
            {"OK", mostrado(jogo->okButInst)},
            {"continue", mostrado(jogo->avancarBut)},
            {"score", mostrado(jogo->scoreMovie)},
        };
        // The picture is drawn in its panels and covered by the boards: those three may overlap.
        const QStringList quadro{QStringLiteral("boards"), QStringLiteral("upper panel"), QStringLiteral("lower panel")};
        for (int i = 0; i < partes.size(); ++i) {
            QVERIFY2(partes[i].second.isEmpty() || kEcra.contains(partes[i].second), partes[i].first);
            for (int k = i + 1; k < partes.size(); ++k)
                if (!(quadro.contains(QLatin1String(partes[i].first)) && quadro.contains(QLatin1String(partes[k].first))))
                    QVERIFY2(!partes[i].second.intersects(partes[k].second),
                             qPrintable(QStringLiteral("%1 and %2").arg(partes[i].first, partes[k].first)));
        }
    }

    void theNumberWindowOpensWhollyOnTheScreen_data() { niveisDeCadaJogo(); }
    void theNumberWindowOpensWhollyOnTheScreen()
    {
        QFETCH(int, jogoIndex);
        QFETCH(int, nivel);
        Fixture f({1, 1, 1, 1, 1, 1, 1, 1});
        Crianca c{f};
        c.mostraNivel(jogoIndex, nivel);
        Conta *conta = c.jogo->conta;
        // Every box hidden, so that each one's window opens in turn.
        conta->mudaConta(c.jogo->numA, c.jogo->numB, QList<bool>(conta->num_mcs.size(), true));
        // The sentence's row stays readable while the child chooses: a op b = c.
        QRectF linha;
        for (int i = 0; i < 3; ++i)
            linha |= mostrado(conta->num_mcs[i]->but);
        for (NumberMovie *box : std::as_const(conta->num_mcs)) {
            c.toca(box->but);
            auto *janela = procura<NumbOpWind>(f.stage->stageScene());
            QVERIFY(janela);
            // Frame by frame while it pops open, and once it has.
            for (int ms = 0; ms <= 400; ms += 20) {
                QVERIFY2(kEcra.contains(mostrado(janela)), qPrintable(QStringLiteral("box %1").arg(box->ordem)));
                QVERIFY2(!mostrado(janela).intersects(linha), qPrintable(QStringLiteral("box %1 hides the sentence").arg(box->ordem)));
                f.env.clock.advance(20);
            }
            c.toca(janela->numeros[0]->but);
            f.env.clock.advance(300);
            QVERIFY(!procura<NumbOpWind>(f.stage->stageScene()));
        }
    }

    void leavingALevelAndComingBackDrawsAFreshPool()
    {
        Fixture f;
        Crianca c{f};
        c.abre(0);
        c.escolheNivel(1);
        c.responde(true);
        f.env.clock.advance(1000);
        QCOMPARE(int(c.jogo->jogadas.size()), 4);
        Main::backStep();
        QCOMPARE(int(c.jogo->jogadas.size()), 0);
        c.escolheNivel(1);
        QCOMPARE(int(c.jogo->jogadas.size()), 2);
        QVERIFY(c.jogo->jogadasPossiveis.size() >= 40); // the whole pool but the first draw
    }
};

QTEST_MAIN(TestJogosAritmeticos)
#include "tst_jogosaritmeticos.moc"
