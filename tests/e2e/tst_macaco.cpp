#include "adultos/Portao.h"
#include "app/Jogos.h"
#include "kit/JogoBase.h"
#include "kit/Registo.h"
#include "kit/ScoreMovie.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "shell/Main.h"
#include "shell/Modulos.h"
#include "shell/TopBar.h"
#include "support/ShellFixture.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QSet>
#include <QTest>

#include <map>
#include <random>

namespace {

// Six seeds of 8,500 events: more than 50,000 in all, and a class of 30 on two of them.
const QList<quint64> kSementes{1, 2, 3, 4, 5, 6};
int g_eventos = 8500;
int g_eventosDaTurma = 2500;
QList<quint64> g_sementes = kSementes;
// The screens every run reached, for the check that every game's were.
QSet<QString> g_vistos;

// The scores of a record, keyed by the record's own lists (they survive a reorder of players).
using Placar = std::map<const Lista *, std::vector<int>>;

Placar placar()
{
    Placar out;
    for (size_t u = 1; u < Main::listaUsers.size(); ++u) {
        const ListaPtr campos = Main::listaUsers[u].getDadosAll();
        for (int j = 0; j < UserDados::kJogos; ++j) {
            const Valor &campo = campos->at(size_t(j));
            if (!campo.isList() || campo.list()->empty() || !campo.list()->front().isList())
                continue;
            const Lista *pontos = campo.list()->front().list().get();
            std::vector<int> v;
            for (const Valor &p : *pontos)
                v.push_back(int(p.toDouble()));
            out[pontos] = v;
        }
    }
    return out;
}

// A player who has played every level once: the timed levels are open to the monkey too.
UserDados veterana()
{
    UserDados u(QStringLiteral("Veterana"), QStringLiteral("5"));
    const ListaPtr campos = u.getDadosAll();
    for (int j = 0; j < UserDados::kJogos; ++j) {
        const Valor &campo = campos->at(size_t(j));
        if (campo.isList() && !campo.list()->empty() && campo.list()->front().isList())
            for (Valor &p : *campo.list()->front().list())
                p = Valor(1);
    }
    return u;
}

// A monkey over the whole app: seeded random presses, drags, releases, typing and back keys
// through the real scene, the clock advancing between them; now and then it stops and lets the
// clock run out with a window open or a piece in its finger.
class Macaco {
public:
    Macaco(ShellFixture &f, quint64 semente) : m_f(f), m_gen(semente), m_semente(semente) {}

    QString falha;
    QSet<QString> visitados; // the screens reached, for the log

    bool corre(int eventos)
    {
        Placar antes = placar();
        for (m_evento = 0; m_evento < eventos && falha.isEmpty(); ++m_evento) {
            passo();
            m_f.env.clock.advance(numero(0, 400));
            verifica(antes);
            antes = placar();
            const Passo &topo = Main::caminho.back();
            const bool numJogo = topo.view && topo.view != m_f.main;
            // A game's screens: its level chooser, its play (a state of its own for each kind of
            // problem in some games), its result.
            const QString nome = Main::GamesFiles.value(Main::GameNumb).nome;
            visitados.insert(numJogo ? nome + QLatin1Char(':') + topo.label : topo.label);
            if (numJogo && topo.view->currentLabel() != topo.label)
                visitados.insert(nome + QLatin1Char(':') + topo.view->currentLabel());
            // How far into the grown-ups' gate it got: the padlock, or the number after it.
            if (const auto *portao = procura<adultos::Portao>(m_f.main))
                visitados.insert(QStringLiteral("Adultos:") + portao->currentLabel());
        }
        if (falha.isEmpty())
            verificaGravacao();
        return falha.isEmpty();
    }

private:
    int numero(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(m_gen); }
    QPointF ponto() { return QPointF(numero(0, 479), numero(0, 799)); }
    QGraphicsView *vista() const { return m_f.stage.get(); }

    // Half the touches go to a button that takes input, so the monkey gets somewhere; in a level
    // it seldom aims at back, so that levels end and their results show.
    QPointF alvo()
    {
        if (numero(0, 1) == 0)
            return ponto();
        const bool fica = jogoEmJogo() && numero(0, 9) != 0;
        QList<Button *> botoes;
        for (QGraphicsItem *item : vista()->scene()->items())
            if (auto *b = dynamic_cast<Button *>(item); b && b->inputEnabled() && b->isVisible() && b->opacity() > 0.1 &&
                                                       !(fica && b == TopBar::backBut))
                botoes << b;
        // The scene lists its items in no order a run can repeat: buttons are taken in reading
        // order, so that a seed replays the same touches.
        QList<std::pair<QPointF, Button *>> emOrdem;
        for (Button *b : botoes)
            emOrdem.emplace_back(Toque::centre(b), b);
        std::stable_sort(emOrdem.begin(), emOrdem.end(), [](const auto &a, const auto &b) {
            return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
        });
        return emOrdem.isEmpty() ? ponto() : emOrdem[numero(0, int(emOrdem.size()) - 1)].first;
    }

    // Straight mouse events: a press that nothing takes is part of the game, not a warning.
    void rato(QEvent::Type tipo, QPointF p)
    {
        if (tipo == QEvent::MouseButtonPress)
            m_premido = true;
        else if (tipo == QEvent::MouseButtonRelease)
            m_premido = false;
        const QPointF local = vista()->mapFromScene(p);
        const Qt::MouseButton botao = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(tipo, local, vista()->viewport()->mapToGlobal(local), botao,
                      m_premido ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vista()->viewport(), &e);
    }

    void passo()
    {
        // On a timed level, a child who stops is the one the clock catches.
        const JogoBase *jogo = jogoEmJogo();
        if (jogo && jogo->tempo() > 0 && numero(0, 2) == 0)
            return espera();
        switch (numero(0, 9)) {
        case 0: {
            const QPointF de = alvo();
            rato(QEvent::MouseButtonPress, de);
            const QPointF para = ponto();
            for (int i = 1; i <= 5; ++i)
                rato(QEvent::MouseMove, de + (para - de) * i / 5);
            rato(QEvent::MouseButtonRelease, para);
            break;
        }
        case 1:
            rato(QEvent::MouseButtonPress, alvo());
            break;
        case 2:
            rato(QEvent::MouseButtonRelease, ponto());
            break;
        case 3:
            // In a level the child mostly stays, so that levels end and their results show.
            if (!jogo || numero(0, 9) == 0)
                QTest::keyClick(vista(), Qt::Key_Escape);
            break;
        case 4:
            QTest::keyClicks(vista(), QString(QChar(u'a' + numero(0, 25))));
            break;
        case 5:
            espera();
            break;
        default: {
            const QPointF p = alvo();
            rato(QEvent::MouseButtonPress, p);
            rato(QEvent::MouseButtonRelease, p);
            break;
        }
        }
    }

    // The game being played, if any.
    static JogoBase *jogoEmJogo()
    {
        auto *jogo = dynamic_cast<JogoBase *>(Main::caminho.back().view.data());
        return jogo && jogo->scoreMovie ? jogo : nullptr;
    }

    // A child who stops: a window just opened or a piece held while the clock runs past the time
    // of the level, second by second, checked at every second.
    void espera()
    {
        // A few touches, until one has opened a window over the game (a number box's, say).
        for (int i = 0; i < 3 && !janelaAberta(); ++i) {
            const QPointF p = alvo();
            rato(QEvent::MouseButtonPress, p);
            rato(QEvent::MouseButtonRelease, p);
            m_f.env.clock.advance(300);
        }
        if (numero(0, 1) == 0)
            rato(QEvent::MouseButtonPress, alvo());
        const JogoBase *jogo = jogoEmJogo();
        // Now and then a long stop: a level timed as a whole (the choices game's bar) runs out.
        const int segundos = numero(0, 4) == 0 ? 60 : (jogo && jogo->tempo() > 0 ? jogo->tempo() : 5) + 2;
        for (int i = 0; i < segundos && falha.isEmpty(); ++i) {
            m_f.env.clock.advance(1000);
            verificaJogo();
        }
        // Back again: the finger lifts and touches on, where the window was and then OK, say.
        rato(QEvent::MouseButtonRelease, ponto());
        for (int i = 0; i < 3 && falha.isEmpty(); ++i) {
            const QPointF p = alvo();
            rato(QEvent::MouseButtonPress, p);
            rato(QEvent::MouseButtonRelease, p);
            m_f.env.clock.advance(300);
            verificaJogo();
        }
    }

    static bool janelaAberta()
    {
        const JogoBase *jogo = jogoEmJogo();
        return jogo && jogo->child(QStringLiteral("cortina"));
    }

    // Every mark on the strip comes from an attempt of its own: none is judged twice; and what
    // the game says its pieces must agree on, they do.
    void verificaJogo()
    {
        const JogoBase *jogo = jogoEmJogo();
        if (!jogo)
            return;
        if (const QString quebrou = jogo->invariante(); !quebrou.isEmpty())
            return falhou(quebrou);
        const QList<int> julgadas = jogo->tentativasJulgadas();
        if (QSet<int>(julgadas.begin(), julgadas.end()).size() != julgadas.size())
            return falhou(QStringLiteral("an attempt was judged twice"));
        const int marcas = jogo->scoreMovie->certos() + jogo->scoreMovie->errados();
        if (marcas != julgadas.size())
            falhou(QStringLiteral("%1 marks on the strip for %2 judged attempts").arg(marcas).arg(julgadas.size()));
    }

    void falhou(const QString &o_que)
    {
        falha = QStringLiteral("seed %1, event %2: %3").arg(m_semente).arg(m_evento).arg(o_que);
    }

    void verifica(const Placar &antes)
    {
        verificaJogo();
        if (!falha.isEmpty())
            return;
        if (Main::caminho.isEmpty() || Main::caminho.front().view != m_f.main || Main::caminho.front().label != QStringLiteral("Home"))
            return falhou(QStringLiteral("the path lost its bottom entry (main view, Home)"));
        if (Main::listaUsers.empty() || !Main::listaUsers.front().nome.isEmpty())
            return falhou(QStringLiteral("the guest is not the first player"));
        // The grown-ups' corner stays behind its gate: random taps never add up to its number.
        for (const Passo &p : std::as_const(Main::caminho))
            if (p.label == QLatin1String("turma") || p.label == QLatin1String("crianca"))
                return falhou(QStringLiteral("the monkey passed the grown-ups' gate"));
        const Placar agora = placar();
        for (const auto &[lista, pontos] : agora) {
            for (int p : pontos)
                if (p < 0 || p > 4)
                    return falhou(QStringLiteral("a score of %1").arg(p));
            const auto it = antes.find(lista);
            if (it == antes.end())
                continue;
            for (size_t i = 0; i < pontos.size() && i < it->second.size(); ++i)
                if (pontos[i] < it->second[i])
                    return falhou(QStringLiteral("a score went down from %1 to %2").arg(it->second[i]).arg(pontos[i]));
        }
    }

    // After a close the store holds exactly the players in memory, and loads back to them.
    void verificaGravacao()
    {
        QStringList antes;
        for (const UserDados &u : Main::listaUsers)
            antes << Valor(u.getLista()).textForm();
        m_f.stop();
        const QJsonObject saved = QJsonDocument::fromJson(m_f.readDataFile()).object();
        if (!saved.value(QStringLiteral("savedData")).isArray())
            return falhou(QStringLiteral("the store does not parse after a close"));
        m_f.start();
        QStringList depois;
        for (const UserDados &u : Main::listaUsers)
            depois << Valor(u.getLista()).textForm();
        // The guest starts again from nothing; every named player comes back as it was.
        if (antes.mid(1) != depois.mid(1))
            falhou(QStringLiteral("the players after a restart differ from those before the close"));
    }

    ShellFixture &m_f;
    std::mt19937_64 m_gen;
    quint64 m_semente;
    int m_evento = 0;
    bool m_premido = false;
};

} // namespace

class TestMacaco : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("numbix.*.debug=false")); }

    void aMonkeyOverTheWholeApp_data()
    {
        QTest::addColumn<quint64>("semente");
        QTest::addColumn<int>("turma"); // named players in the store at the start
        for (quint64 s : g_sementes)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s << 0;
        // A class whose cards are mostly made as the strip brings them near.
        for (quint64 s : g_sementes.mid(0, 2))
            QTest::newRow(qPrintable(QStringLiteral("seed %1, a class of 30").arg(s))) << s << 30;
        g_vistos.clear();
    }
    void aMonkeyOverTheWholeApp()
    {
        QFETCH(quint64, semente);
        QFETCH(int, turma);
        registaJogos();
        ShellFixture f(semente);
        f.start();
        Main::listaUsers.push_back(veterana());
        for (int i = 1; i <= turma; ++i)
            Main::listaUsers.push_back(UserDados(QStringLiteral("Aluno %1").arg(i), QString::number(1 + i % 8)));
        f.toHome();
        Macaco macaco(f, semente);
        const bool ok = macaco.corre(turma ? g_eventosDaTurma : g_eventos);
        Registo::limpa();
        g_vistos.unite(macaco.visitados);
        QStringList vistos = macaco.visitados.values();
        vistos.sort();
        qInfo("screens reached: %s", qPrintable(vistos.join(QStringLiteral(", "))));
        QVERIFY2(ok, qPrintable(macaco.falha));
    }

    // Between them the runs reached every registered game's level chooser and its play; the
    // results they reached are listed (random touches seldom finish a level of some games, whose
    // results their own tests reach by playing every level through).
    void everyGameWasReached()
    {
        if (g_sementes != kSementes)
            QSKIP("a single seed reaches only some games");
        QStringList faltam;
        QStringList semResultado;
        registaJogos();
        for (const ModuloDeJogo &m : Registo::modulos()) {
            for (const char *ecra : {"inicio", "jogo"})
                if (const QString nome = m.descritor.nome + QLatin1Char(':') + QLatin1String(ecra); !g_vistos.contains(nome))
                    faltam << nome;
            if (!g_vistos.contains(m.descritor.nome + QStringLiteral(":Final")))
                semResultado << m.descritor.nome;
        }
        Registo::limpa();
        qInfo("results never reached: %s", qPrintable(semResultado.join(QStringLiteral(", "))));
        QVERIFY2(faltam.isEmpty(), qPrintable(QStringLiteral("never reached: ") + faltam.join(QStringLiteral(", "))));
    }
};

// `--events N` and `--seed S` run a longer or a single monkey by hand; other options go to QtTest.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--events") && i + 1 < argc)
            g_eventos = g_eventosDaTurma = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (a == QLatin1String("--seed") && i + 1 < argc)
            g_sementes = {QString::fromLocal8Bit(argv[++i]).toULongLong()};
        else
            args << a;
    }
    TestMacaco test;
    return QTest::qExec(&test, args);
}

#include "tst_macaco.moc"
