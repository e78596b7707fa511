#include "adultos/Cantinho.h"
#include "adultos/GrelhaDaCrianca.h"
#include "adultos/Portao.h"
#include "adultos/Rolo.h"
#include "adultos/TabelaDaTurma.h"
#include "adultos/Textos.h"
#include "app/Jogos.h"
#include "kit/LevelChooser.h"
#include "kit/Registo.h"
#include "pieces/Estrelas.h"
#include "pieces/Funcoes.h"
#include "pieces/MessWindow.h"
#include "pieces/Sons.h"
#include "platform/Button.h"
#include "platform/Foco.h"
#include "platform/Procura.h"
#include "platform/Random.h"
#include "platform/TextField.h"
#include "shell/BotaoGeral.h"
#include "shell/MenuOp.h"
#include "shell/TopBar.h"
#include "support/ShellFixture.h"

#include <QJsonArray>
#include <QTest>

using namespace adultos;

namespace {

// The shell with the games registered and `n` players of seeded random progress, saved; the
// grown-up goes to the options menu and into the corner.
struct Canto : ShellFixture {
    explicit Canto(int n = 5)
    {
        registaJogos();
        start();
        toHome();
        Random sorte(11);
        for (int i = 0; i < n; ++i) {
            UserDados u(QStringLiteral("Criança %1").arg(i + 1), QString::number(1 + i % 8));
            for (int j = 0; j < UserDados::kJogos; ++j) {
                // Some games played past their first levels, some barely, some not at all.
                const int jogados = int(sorte.real() * (UserDados::kNiveis[size_t(j)] + 1));
                for (int k = 0; k < jogados; ++k)
                    (*u.pontuacoes(j))[size_t(k)] = Valor(int(sorte.real() * 5));
            }
            Main::listaUsers.push_back(u);
        }
        Main::saveData();
    }
    ~Canto() { Registo::limpa(); }

    Cantinho *abre()
    {
        Toque::click(stage.get(), TopBar::menuBut);
        env.clock.advance(500);
        Toque::click(stage.get(), main->BarraCima->menuOp->adultos->But);
        env.clock.advance(1000);
        return procura<Cantinho>(main);
    }
    void segura(Portao *p, int ms)
    {
        Toque::press(stage.get(), Toque::centre(p->cadeado));
        env.clock.advance(ms);
        Toque::release(stage.get(), Toque::centre(p->cadeado));
        env.clock.advance(100);
    }
    void escreve(Portao *p, const QString &digitos)
    {
        for (QChar d : digitos)
            Toque::click(stage.get(), p->teclas[d.digitValue()]);
    }
    Cantinho *passa()
    {
        Cantinho *c = abre();
        segura(c->portao, Portao::kSeguraMs + 100);
        escreve(c->portao, QString::number(c->portao->pedido()));
        env.clock.advance(1000);
        return c;
    }
    // The stored scores of player `u` (0 the guest) in game `j`, as the file on disk holds them.
    QList<int> guardados(int u, int j) const
    {
        QList<int> out;
        const QJsonArray registo = savedOnDisk().value(QStringLiteral("savedData")).toArray().at(u).toArray();
        for (const QJsonValue &v : registo.at(2 + j).toArray().at(0).toArray())
            out << v.toInt();
        return out;
    }
};

int niveisAbertos(int jogo)
{
    for (const ModuloDeJogo &m : Registo::modulos())
        if (m.descritor.jogo == jogo)
            return m.descritor.niveisAbertos;
    return 1;
}

} // namespace

class TestCantinho : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two seconds on the padlock, then the number written out typed in digits; a shorter hold
    // lets go of nothing, and a wrong digit sends the grown-up back to the padlock.
    void theGateWantsTheHoldAndTheNumber()
    {
        Canto f;
        Cantinho *c = f.abre();
        QVERIFY(c);
        QCOMPARE(rotulosDoCaminho(), (QStringList{QStringLiteral("Home"), QStringLiteral("Adultos")}));
        Portao *p = c->portao;
        f.segura(p, Portao::kSeguraMs - 100);
        QCOMPARE(p->currentLabel(), QStringLiteral("segura"));
        f.segura(p, Portao::kSeguraMs + 100);
        QCOMPARE(p->currentLabel(), QStringLiteral("escreve"));
        QVERIFY(p->pedido() >= 100 && p->pedido() <= 999);
        QVERIFY(!p->extenso->plain().contains(QString::number(p->pedido()))); // in words, not digits

        const QString certo = QString::number(p->pedido());
        const QChar errado = QChar(u'0' + (certo[1].digitValue() + 1) % 10);
        f.escreve(p, QString(certo[0]) + errado);
        QCOMPARE(p->currentLabel(), QStringLiteral("segura"));
        QVERIFY(p->instrucao->plain().startsWith(texto(Texto::NumeroErrado)));
        QCOMPARE(f.env.sound.files().last(), Sons::somErrado.ficheiro);

        f.segura(p, Portao::kSeguraMs + 100);
        f.escreve(p, QString::number(p->pedido()));
        f.env.clock.advance(1000);
        QVERIFY(c->tabela);
        QCOMPARE(rotulosDoCaminho(), (QStringList{QStringLiteral("Home"), QStringLiteral("turma")}));
    }

    // Each child's grid shows exactly the scores in the file: every level's medal (faded and
    // first-state when closed, as the level chooser draws it) and every game's stars; the class
    // table's stars are the same.
    void theGridShowsExactlyTheStoredScores()
    {
        Canto f(6);
        Cantinho *c = f.passa();
        for (int u = 1; u <= 6; ++u) {
            c->gotoAndStop(QStringLiteral("turma"));
            auto *estrelasDaLinha = procura<EstrelasDaTurma>(c->tabela->linha(u - 1));
            QVERIFY(estrelasDaLinha);
            const QList<int> naTabela = estrelasDaLinha->meias();
            Toque::click(f.stage.get(), c->tabela->linha(u - 1));
            f.env.clock.advance(1000);
            QVERIFY(c->grelha);
            for (int j = 0; j < UserDados::kJogos; ++j) {
                const QList<int> guardados = f.guardados(u, j);
                const QList<bool> abertos = LevelChooser::abertos(guardados, niveisAbertos(j));
                QList<int> esperados;
                for (int k = 0; k < guardados.size(); ++k)
                    esperados << (abertos[k] ? guardados[k] + 1 : 1);
                QCOMPARE(c->grelha->medalhas[j]->estados(), esperados);
                QCOMPARE(c->grelha->medalhas[j]->abertos(), abertos);
                const int meias = Estrelas::meias(Funcoes::getPercent(guardados));
                QCOMPARE(c->grelha->estrelas[j]->currentFrame(), meias + 1);
                QCOMPARE(naTabela[j], meias);
            }
            Main::backStep();
            f.env.clock.advance(1000);
        }
    }

    // A thousand players: only the rows in sight are made; a finger drags and flings the column,
    // a drag never opens a child, the arrows page, and a child's medals and back keep the place.
    void aThousandPlayersScrollSmoothly()
    {
        Canto f(1000);
        Cantinho *c = f.passa();
        Rolo *rolo = c->tabela->rolo;
        QVERIFY(rolo->feitas() <= 13);
        QVERIFY(!c->tabela->subir->inputEnabled());
        QPointF p = Toque::centre(c->tabela->linha(3));
        Toque::press(f.stage.get(), p);
        for (int i = 0; i < 6; ++i) {
            p.ry() -= 40;
            f.env.clock.advance(10);
            Toque::move(f.stage.get(), p);
        }
        Toque::release(f.stage.get(), p);
        QCOMPARE(c->currentLabel(), QStringLiteral("turma")); // the drag opened nobody
        const qreal largado = rolo->topo();
        QVERIFY(largado >= 200);
        f.env.clock.advance(300);
        QVERIFY(rolo->topo() > largado); // it glides on
        f.env.clock.advance(3000);
        const qreal parado = rolo->topo();
        f.env.clock.advance(1000);
        QCOMPARE(rolo->topo(), parado);
        QVERIFY(rolo->feitas() <= 13);
        QVERIFY(c->tabela->subir->inputEnabled());

        for (int i = 0; i < 5; ++i)
            Toque::click(f.stage.get(), c->tabela->descer);
        QVERIFY(rolo->topo() > parado);
        const qreal aqui = rolo->topo();
        const int crianca = int(aqui / TabelaDaTurma::kAlturaDaLinha) + 2;
        Toque::click(f.stage.get(), c->tabela->linha(crianca));
        f.env.clock.advance(1000);
        QVERIFY(c->grelha);
        QCOMPARE(f.main->BarraCima->subTitulo->plain(), Main::listaUsers[size_t(crianca) + 1].nome);
        Main::backStep();
        f.env.clock.advance(1000);
        QCOMPARE(c->tabela->rolo->topo(), aqui);
        Main::backStep();
        f.env.clock.advance(1000);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Home"));
    }

    // Nothing in the corner changes the saved data: after the gate, the table, every child's
    // grid and a report, the next save writes the same bytes, and no short list was padded.
    void theCornerOnlyReads()
    {
        Canto f(4);
        (*Main::listaUsers[2].pontuacoes(3)).resize(2);
        Main::saveData();
        const QByteArray antes = f.readDataFile();
        QTemporaryDir relatorios;
        Cantinho::pastaDosRelatorios = relatorios.path();
        Cantinho *c = f.passa();
        for (int u = 0; u < 4; ++u) {
            Toque::click(f.stage.get(), c->tabela->linha(u));
            f.env.clock.advance(1000);
            Main::backStep();
            f.env.clock.advance(1000);
        }
        Toque::click(f.stage.get(), c->relatorio);
        f.env.clock.advance(500);
        Main::backStep();
        f.env.clock.advance(1000);
        QCOMPARE(Main::listaUsers[2].pontuacoes(3)->size(), size_t(2));
        Main::saveData();
        QCOMPARE(f.readDataFile(), antes);
        Cantinho::pastaDosRelatorios.clear();
    }

    // The report goes into the reports' folder, named with the day, and the message says where.
    void theReportSaysWhereItWent()
    {
        Canto f(3);
        QTemporaryDir relatorios;
        Cantinho::pastaDosRelatorios = relatorios.path();
        Cantinho *c = f.passa();
        Toque::click(f.stage.get(), c->relatorio);
        f.env.clock.advance(500);
        const QStringList feitos = QDir(relatorios.path()).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(feitos.size(), 1);
        QVERIFY(feitos[0].contains(QDate::currentDate().toString(Qt::ISODate)));
        auto *mensagem = procura<MessWindow>(f.main);
        QVERIFY(mensagem);
        QVERIFY(mensagem->texto->plain().startsWith(texto(Texto::Guardado)));
        QVERIFY(mensagem->texto->plain().contains(feitos[0]));
        Cantinho::pastaDosRelatorios.clear();
    }

    // A grown-up with a keyboard: Enter on the padlock counts the two seconds, digits then
    // Enter type the number, and a row of the class opens with Enter.
    void theCornerWithKeysOnly()
    {
        Canto f(3);
        Cantinho *c = f.abre();
        QVERIFY(Teclas::carrega(*f.stage, c->portao->cadeado));
        f.env.clock.advance(Portao::kSeguraMs + 100);
        QCOMPARE(c->portao->currentLabel(), QStringLiteral("escreve"));
        for (QChar d : QString::number(c->portao->pedido())) {
            QTest::keyClicks(f.stage.get(), QString(d));
            QTest::keyClick(f.stage.get(), Qt::Key_Return);
        }
        f.env.clock.advance(1000);
        QVERIFY(c->tabela);
        QVERIFY(Teclas::carrega(*f.stage, c->tabela->linha(1)));
        f.env.clock.advance(1000);
        QVERIFY(c->grelha);
        QCOMPARE(f.main->BarraCima->subTitulo->plain(), Main::listaUsers[2].nome);
    }
};

QTEST_MAIN(TestCantinho)
#include "tst_cantinho.moc"
