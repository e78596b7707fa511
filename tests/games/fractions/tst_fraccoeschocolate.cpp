#include "app/Jogos.h"
#include "fractions/Bolo.h"
#include "fractions/Caixas.h"
#include "fractions/Cartoes.h"
#include "fractions/FraccaoMovie.h"
#include "fractions/FraccesChocolate.h"
#include "fractions/PainelDeFraccoes.h"
#include "fractions/Tapador.h"
#include "kit/NumbOpWind.h"
#include "kit/NumberMovie.h"
#include "kit/Registo.h"
#include "kit/Relogio.h"
#include "kit/ResultadoMovie.h"
#include "kit/ScoreMovie.h"
#include "pieces/ChamarAtencao.h"
#include "pieces/MessWindow.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "support/ShellFixture.h"

#include <QTest>

using namespace fractions;

namespace {

constexpr int kJogo = 9;

// A child who reads the cakes: the slices, the chocolate, the cards' values.
struct Fixture : ShellFixture {
    explicit Fixture(quint64 seed = 7) : ShellFixture(seed)
    {
        registaJogos();
        start();
        UserDados eva(QStringLiteral("Eva"), QStringLiteral("4"));
        Main::listaUsers.push_back(eva);
        toHome();
        jogo = static_cast<FraccesChocolate *>(rota().abre(1, kJogo));
    }
    ~Fixture() { Registo::limpa(); }

    void toca(const QGraphicsItem *item) { Toque::click(stage.get(), item); }
    PainelDeFraccoes *conta() const { return jogo->conta; }
    void fechaJanelas() { rota().fechaJanelas(jogo); }
    void comeca(int nivel)
    {
        QVERIFY(rota().escolheNivel(jogo, nivel));
        env.clock.advance(800);
        fechaJanelas();
        env.clock.advance(1500); // the cakes cut and spread
    }
    NumbOpWind *janela() const { return procura<NumbOpWind>(jogo); }
    // Taps a box or a button, then the value in the window it opens.
    void escolhe(const QGraphicsItem *abre, double v)
    {
        toca(abre);
        env.clock.advance(300);
        NumbOpWind *w = janela();
        QVERIFY2(w, "no window of values");
        NumberMovie *alvo = nullptr;
        for (NumberMovie *n : w->numeros)
            if (mesmoValor(n->valor, v))
                alvo = n;
        QVERIFY2(alvo, qPrintable(QStringLiteral("%1 is not offered").arg(v)));
        toca(alvo->but);
        env.clock.advance(300);
    }
    void escolhe(NumChooser *caixa, double v) { escolhe(caixa->interior, v); }
    // Any offered value but `v`.
    double outro(const QGraphicsItem *abre, double v)
    {
        toca(abre);
        env.clock.advance(300);
        double out = -1;
        for (NumberMovie *n : janela()->numeros)
            if (!mesmoValor(n->valor, v))
                out = n->valor;
        toca(janela()->painel); // keeps the window; the curtain beside it closes it
        toca(QPointF(20, 760));
        env.clock.advance(300);
        return out;
    }
    void toca(QPointF p) { Toque::click(stage.get(), p); }
    void arrasta(FrMovel *c, QPointF para)
    {
        const QPointF de = Toque::centre(c->but);
        Toque::press(stage.get(), de);
        for (int i = 1; i <= 6; ++i)
            Toque::move(stage.get(), de + (para - de) * i / 6);
        Toque::release(stage.get(), para);
        env.clock.advance(100);
    }
    FrMovel *cartaoDe(Fraccao f) const
    {
        for (FrMovel *c : conta()->listaObjs)
            if (mesmoValor(c->valor, f.valor()) && !c->lugar)
                return c;
        return nullptr;
    }
    FrMovel *cartaoDeNenhum() const
    {
        for (FrMovel *c : conta()->listaObjs) {
            bool serve = false;
            for (Fraccao f : conta()->correspondencia->bolos)
                serve = serve || mesmoValor(c->valor, f.valor());
            if (!serve)
                return c;
        }
        return nullptr;
    }
    // Answers the problem on the screen, right or wrong, and presses OK.
    void resolve(bool bem = true)
    {
        PainelDeFraccoes *p = conta();
        switch (jogo->nivel.enredo) {
        case Enredo::A: {
            const Fraccao f = p->definicao->bolo;
            escolhe(p->frA->DenBox, f.den);
            escolhe(p->frA->NumBox, bem ? f.num : outro(p->frA->NumBox->interior, f.num));
            break;
        }
        case Enredo::B:
        case Enredo::C: {
            const ProblemaEquivalencia &e = *p->equivalencia;
            escolhe(p->frA->aux->but, bem ? e.k : outro(p->frA->aux->but, e.k));
            if (jogo->nivel.enredo == Enredo::C)
                escolhe(p->frB->NumBox, e.direita.num);
            break;
        }
        case Enredo::D: {
            const ProblemaTudo &t = *p->tudo;
            const Widgets v = visiveis(jogo->nivel.dificuldade);
            if (v.fraccao) {
                escolhe(p->frA->NumBox, t.bolo.num);
                escolhe(p->frB->NumBox, t.p);
            }
            if (v.decimal)
                escolhe(p->NumDec->NumBox, bem ? t.p / 100.0 : outro(p->NumDec->NumBox->interior, t.p / 100.0));
            if (v.percentagem)
                escolhe(p->Perc->NumBox, bem || v.decimal ? t.p : outro(p->Perc->NumBox->interior, t.p));
            break;
        }
        case Enredo::E: {
            const QList<Fraccao> bolos = p->correspondencia->bolos;
            for (int i = 0; i < bolos.size(); ++i) {
                FrMovel *c = bem || i > 0 ? cartaoDe(bolos[i]) : cartaoDeNenhum();
                arrasta(c, Toque::centre(p->listaPlaces[i]));
            }
            break;
        }
        }
        QVERIFY2(jogo->okButInst->inputEnabled(), "OK is off with every value chosen");
        toca(jogo->okButInst);
        env.clock.advance(500);
    }
    void seguinte()
    {
        fechaJanelas();
        toca(jogo->avancarBut);
        env.clock.advance(1200);
        fechaJanelas();
        env.clock.advance(1500);
    }
    int pontos(int nivel) const
    {
        return int((*Main::listaUsers[1].getDadosAll())[kJogo].list()->at(0).list()->at(size_t(nivel - 1)).toDouble());
    }
    QList<QGraphicsItem *> errados() const
    {
        QGraphicsItem *camada = jogo->child(QStringLiteral("errados"));
        return camada ? camada->childItems() : QList<QGraphicsItem *>{};
    }

    FraccesChocolate *jogo = nullptr;
};

} // namespace

class TestFraccoesChocolate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A child who reads the cakes wins every level through the screen: values chosen in the
    // boxes, cakes cut with the knife, cards dragged onto the places; the record holds 4 each,
    // level 8 (the percent alone) included.
    void aChildWinsEveryLevel()
    {
        Fixture f;
        QVERIFY(f.jogo);
        for (int nivel = 1; nivel <= 12; ++nivel) {
            f.comeca(nivel);
            for (int problema = 0; problema < 5; ++problema) {
                f.resolve();
                QVERIFY2(f.jogo->problemaJulgado(), qPrintable(QStringLiteral("level %1").arg(nivel)));
                QVERIFY(f.errados().isEmpty());
                f.seguinte();
            }
            QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
            f.toca(procura<ResultadoMovie>(f.jogo)->avancarBut);
            f.rota().espera(Rota::kAssenta);
            QCOMPARE(f.pontos(nivel), 4);
        }
    }
};

QTEST_MAIN(TestFraccoesChocolate)
#include "tst_fraccoeschocolate.moc"
