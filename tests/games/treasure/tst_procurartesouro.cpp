#include "kit/NumbOpWind.h"
#include "kit/NumberMovie.h"
#include "kit/Relogio.h"
#include "kit/ResultadoMovie.h"
#include "kit/ScoreMovie.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/MessWindow.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/TopBar.h"
#include "support/JogoRegistado.h"
#include "treasure/AjudaTesouro.h"
#include "treasure/CaixaDeResposta.h"
#include "treasure/ProcurarTesouro.h"
#include "treasure/Quadricula.h"

#include <QTest>

using namespace treasure;

namespace {

constexpr int kJogo = 8;

int distancia(QPoint a, QPoint b) { return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()); }

// A child who sees the screen: where the pirate and the treasure stand, what the clues say.
struct Fixture : JogoRegistado<ProcurarTesouro> {
    Fixture() : JogoRegistado(kJogo, QStringLiteral("Eva")) {}

    QList<Quadricula *> todas() const
    {
        QList<Quadricula *> out;
        for (const QList<Quadricula *> &coluna : jogo->quadriculas)
            out << coluna;
        return out;
    }
    Quadricula *onde(const std::function<bool(Quadricula *)> &e) const
    {
        for (Quadricula *q : todas())
            if (e(q))
                return q;
        return nullptr;
    }
    static QPoint sitio(const Quadricula *q) { return {q->X, q->Y}; }
    QPoint pirata() const { return sitio(onde([](Quadricula *q) { return q->pirata->isVisible(); })); }
    QPoint tesouro() const { return sitio(onde([](Quadricula *q) { return q->tesouro->isVisible(); })); }
    // The number `d` in the open window, found before it is touched: the touch closes the window.
    NumberMovie *numero(int d) const
    {
        for (NumberMovie *n : procura<NumbOpWind>(jogo)->numeros)
            if (int(n->valor) == d)
                return n;
        return nullptr;
    }
    // A child with a pointer, or with the keyboard alone.
    bool comTeclas = false;
    void prime(const Button *b) { comTeclas ? carrega(b) : toca(b); }
    void escolheNumero(int d)
    {
        if (comTeclas)
            teclaNumero(d);
        else
            toca(numero(d));
    }

    void comeca(int nivel)
    {
        rota().escolheNivel(jogo, nivel);
        env.clock.advance(800);
        fechaJanelas();
    }
    // Every kind as a child who knows how to count, or who walks one square out of the way.
    void resolve(bool bem = true)
    {
        switch (jogo->nivel.enredo) {
        case Tesouro::Enredo::A: {
            bool desvio = !bem;
            while (!jogo->problemaJulgado()) {
                const QPoint t = tesouro();
                const QPoint p = pirata();
                Quadricula *seta = onde([&](Quadricula *q) {
                    return q->setas->isVisible() &&
                           (desvio ? distancia(sitio(q), t) > distancia(p, t) : distancia(sitio(q), t) < distancia(p, t));
                });
                desvio = false;
                prime(seta ? seta->but : nullptr);
            }
            break;
        }
        case Tesouro::Enredo::B: {
            const int d = distancia(pirata(), tesouro()) + (bem ? 0 : 1);
            prime(jogo->Resposta->but);
            env.clock.advance(400);
            escolheNumero(d);
            env.clock.advance(400);
            prime(jogo->okButInst);
            for (int i = 0; i < 40 && !procura<MessWindow>(jogo); ++i)
                env.clock.advance(500);
            break;
        }
        case Tesouro::Enredo::C: {
            const Quadricula *pista = onde([](Quadricula *q) { return q->pista->isVisible(); });
            const int d = pista->texto->plain().toInt();
            for (Quadricula *q : todas())
                if (distancia(sitio(q), sitio(pista)) == d && bem)
                    prime(q->but);
            if (!bem)
                prime(onde([&](Quadricula *q) { return q != pista && distancia(sitio(q), sitio(pista)) != d; })->but);
            prime(jogo->okButInst);
            break;
        }
        case Tesouro::Enredo::D: {
            QList<std::pair<QPoint, int>> pistas;
            for (Quadricula *q : todas())
                if (q->pista->isVisible())
                    pistas << std::pair{sitio(q), q->texto->plain().toInt()};
            Quadricula *aqui = onde([&](Quadricula *q) {
                for (auto [p, d] : pistas)
                    if (distancia(sitio(q), p) != d)
                        return false;
                return true;
            });
            if (!bem)
                aqui = onde([&](Quadricula *q) { return q != aqui && !q->pista->isVisible(); });
            prime(aqui->but);
            prime(jogo->okButInst);
            break;
        }
        }
        env.clock.advance(500);
    }

};

} // namespace

class TestProcurarTesouro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A child who counts well wins every level through the screen, never reading the hidden
    // treasure: five right answers each, and the record holds 4.
    void aChildWinsEveryLevel()
    {
        Fixture f;
        QVERIFY(f.jogo);
        for (int nivel = 1; nivel <= 10; ++nivel) {
            f.comeca(nivel);
            for (int problema = 0; problema < 5; ++problema) {
                f.resolve();
                QVERIFY2(f.jogo->problemaJulgado(), qPrintable(QStringLiteral("level %1").arg(nivel)));
                f.seguinte();
            }
            QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
            f.toca(procura<ResultadoMovie>(f.jogo)->avancarBut);
            f.rota().espera(Rota::kAssenta);
            QCOMPARE(f.pontos(nivel), 4);
        }
    }

    // A wrong answer of each kind counts as wrong, and the level goes on with a new problem.
    void aWrongAnswerOfEachKind_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("texto");
        QTest::newRow("A: a detour") << 1 << 15;
        QTest::newRow("B: one too many") << 2 << 7;
        QTest::newRow("C: a star out of place") << 3 << 16;
        QTest::newRow("D: digging elsewhere") << 5 << 22;
    }
    void aWrongAnswerOfEachKind()
    {
        QFETCH(int, nivel);
        QFETCH(int, texto);
        Fixture f;
        f.comeca(nivel);
        f.resolve(false);
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        const auto *m = procura<MessWindow>(f.jogo);
        QVERIFY(m);
        QVERIFY(m->texto->plain().startsWith(Textos::txtsTesouro.value(texto).left(12)));
        const QList<QPoint> antes = f.jogo->jogadasDoNivel;
        f.seguinte();
        QCOMPARE(f.jogo->jogadasDoNivel.size(), antes.size() + 1);
    }

    // A child with a keyboard and no pointer wins a level of each kind: the ring on the arrows,
    // the answer box (the distance typed in its window), the squares and OK, the messages closed
    // and next pressed with keys.
    void aLevelOfEachKindPlayedWithKeysOnly_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::newRow("A: the pirate led") << 1;
        QTest::newRow("B: the distance typed") << 2;
        QTest::newRow("C: the stars found") << 3;
        QTest::newRow("D: the treasure dug") << 4;
    }
    void aLevelOfEachKindPlayedWithKeysOnly()
    {
        QFETCH(int, nivel);
        Fixture f;
        f.comTeclas = true;
        QVERIFY(f.rota().escolheNivel(f.jogo, nivel));
        f.env.clock.advance(800);
        f.fechaComTeclas();
        for (int problema = 0; problema < 5; ++problema) {
            f.resolve();
            QVERIFY(f.jogo->problemaJulgado());
            f.fechaComTeclas();
            f.carrega(f.jogo->avancarBut);
            f.env.clock.advance(1200);
            f.fechaComTeclas();
        }
        f.saiDoResultadoComTeclas();
        QCOMPARE(f.pontos(nivel), 4);
    }

    // Back with the number window open: the window goes with the level, and nothing chosen in it
    // later reaches the pieces gone.
    void backWithTheNumberWindowOpen()
    {
        Fixture f;
        f.comeca(2);
        f.toca(f.jogo->Resposta->but);
        f.env.clock.advance(400);
        QPointer<NumbOpWind> janela = procura<NumbOpWind>(f.jogo);
        QVERIFY(janela);
        QTest::keyClick(f.stage.get(), Qt::Key_Escape);
        f.rota().espera(Rota::kAssenta);
        QVERIFY(!janela);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(!f.jogo->child(QStringLiteral("cortina")));
    }

    // Back while the pirate walks: nothing of his walk happens afterwards.
    void backWhileThePirateWalks()
    {
        Fixture f;
        f.comeca(2);
        f.toca(f.jogo->Resposta->but);
        f.env.clock.advance(400);
        f.toca(f.numero(f.jogo->distMin + 1));
        f.toca(f.jogo->okButInst);
        f.env.clock.advance(1500);
        QVERIFY(f.jogo->nSteps >= 1);
        f.toca(TopBar::backBut);
        const QStringList antes = f.env.sound.files();
        f.rota().espera(20000);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(!f.env.sound.files().mid(antes.size()).contains(Sons::pegaSinal.ficheiro));
        QVERIFY(!procura<MessWindow>(f.jogo));
    }

    // Help during the first instruction of a timed level: its clock still starts once the help
    // is closed, and a time-out judges the problem once.
    void helpOverTheFirstInstructionStillStartsTheClock()
    {
        Fixture f;
        f.jogo->guardaPontuacao(7, 4);
        f.jogo->gotoAndStop(QStringLiteral("inicio")); // the chooser again, level 8 open
        QVERIFY(f.rota().escolheNivel(f.jogo, 8));
        f.env.clock.advance(800);
        QVERIFY(procura<MessWindow>(f.jogo));
        QVERIFY(TopBar::helpBut->isVisible());
        f.toca(TopBar::helpBut);
        f.env.clock.advance(400);
        QVERIFY(!f.jogo->relogio->aContar());
        f.fechaJanelas();
        QVERIFY(f.jogo->relogio->aContar());
        f.toca(TopBar::helpBut); // and left open while the clock runs out
        f.env.clock.advance(31000);
        QVERIFY(f.jogo->problemaJulgado());
        int janelas = 0;
        for (QGraphicsItem *item : f.stage->scene()->items())
            janelas += bool(dynamic_cast<MessWindow *>(item));
        QCOMPARE(janelas, 1);
        QCOMPARE(f.jogo->tentativasJulgadas(), QList<int>{1});
        QCOMPARE(procura<MessWindow>(f.jogo)->texto->plain().left(12), Textos::txtsTesouro.value(23).left(12));
        f.env.clock.advance(60000);
        QCOMPARE(f.jogo->tentativasJulgadas(), QList<int>{1});
    }

    // On the level that helps with clues, holding a clue paints the squares at its distance
    // until it is let go; with keys, Enter on the clue shows its ring and Enter again hides it.
    void holdingAClueShowsItsRing()
    {
        Fixture f;
        f.comeca(4);
        Quadricula *pista = f.onde([](Quadricula *q) { return q->pista->isVisible(); });
        const int d = pista->texto->plain().toInt();
        const QList<Quadricula *> todas = f.todas();
        const auto anelMostrado = [&] {
            for (Quadricula *q : todas)
                if ((q->nPaint() > 0) != (distancia(Fixture::sitio(q), Fixture::sitio(pista)) == d))
                    return false;
            return true;
        };
        const auto nadaPintado = [&] {
            return std::all_of(todas.begin(), todas.end(), [](const Quadricula *q) { return q->nPaint() == 0; });
        };
        Toque::press(f.stage.get(), Toque::centre(pista));
        QVERIFY(anelMostrado());
        Toque::release(f.stage.get(), Toque::centre(pista));
        QVERIFY(nadaPintado());

        f.carrega(pista->but);
        QVERIFY(anelMostrado());
        QVERIFY(!f.jogo->problemaJulgado());
        QTest::keyClick(f.stage.get(), Qt::Key_Space);
        QVERIFY(nadaPintado());
    }

    // The help animation of the stars plays through and shows the replay button at its end.
    void theHelpAnimationPlaysThrough()
    {
        Fixture f;
        f.rota().escolheNivel(f.jogo, 3);
        f.env.clock.advance(800);
        f.toca(procura<MessWindow>(f.jogo)->closeBut);
        f.env.clock.advance(400);
        auto *ajuda = procura<HelpMovieWindow>(f.jogo);
        QVERIFY(ajuda);
        f.toca(ajuda->reiniciarBut);
        f.env.clock.advance(HelpAnim3::kFrames * Scheduler::kFrameMs + 500);
        QVERIFY(ajuda->reiniciarBut->isVisible());
        auto *anim = procura<HelpAnim3>(ajuda);
        int estrelas = 0;
        for (const QList<Quadricula *> &coluna : anim->quadriculas)
            for (Quadricula *q : coluna)
                estrelas += q->star->isVisible();
        QCOMPARE(estrelas, 6);
    }
};

QTEST_MAIN(TestProcurarTesouro)
#include "tst_procurartesouro.moc"
