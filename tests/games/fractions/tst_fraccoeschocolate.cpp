#include "fractions/Bolo.h"
#include "fractions/Caixas.h"
#include "fractions/Cartoes.h"
#include "fractions/FraccaoMovie.h"
#include "fractions/FraccesChocolate.h"
#include "fractions/PainelDeFraccoes.h"
#include "fractions/Tapador.h"
#include "kit/NumbOpWind.h"
#include "kit/NumberMovie.h"
#include "kit/Relogio.h"
#include "kit/ResultadoMovie.h"
#include "kit/ScoreMovie.h"
#include "pieces/ChamarAtencao.h"
#include "pieces/MessWindow.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Foco.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/TopBar.h"
#include "support/JogoRegistado.h"

#include <QTest>

using namespace fractions;

namespace {

constexpr int kJogo = 9;

// A child who reads the cakes: the slices, the chocolate, the cards' values.
struct Fixture : JogoRegistado<FraccesChocolate> {
    explicit Fixture(quint64 seed = 7) : JogoRegistado(kJogo, QStringLiteral("Eva"), seed) {}

    PainelDeFraccoes *conta() const { return jogo->conta; }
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
        toca(QPointF(20, 760)); // beside the window: it closes
        env.clock.advance(300);
        return out;
    }
    using JogoRegistado::toca;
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
    // Next, and the next problem's cakes cut and spread.
    void seguinte()
    {
        JogoRegistado::seguinte();
        env.clock.advance(1500);
    }
    QList<QGraphicsItem *> errados() const
    {
        QList<QGraphicsItem *> marcas;
        for (QGraphicsItem *item : stage->scene()->items())
            if (nameOf(item) == QStringLiteral("errados") && item->isVisible())
                marcas << item->childItems();
        return marcas;
    }

    // A value chosen in the window that `abre` opens, whether or not it is among those offered
    // (as an earlier problem's value may not be).
    void escolheNaJanela(const QGraphicsItem *abre, double v)
    {
        toca(abre);
        env.clock.advance(300);
        QVERIFY(janela());
        janela()->accao(v);
        toca(QPointF(20, 760)); // beside the window: it closes
        env.clock.advance(300);
    }
    bool marcadoEm(const QGraphicsItem *controlo) const
    {
        for (QGraphicsItem *item : stage->scene()->items())
            if (dynamic_cast<ChamarAtencao *>(item) && item->isVisible() && item->parentItem() == controlo->parentItem()
                && item->pos() == controlo->pos())
                return true;
        return false;
    }
    void abreNivel(int nivel)
    {
        for (int k = 1; k < nivel; ++k)
            jogo->guardaPontuacao(k, 4);
        jogo->gotoAndStop(QStringLiteral("inicio"));
        comeca(nivel);
    }
    // The window's value typed by its digits, then Enter.
    void escolheComTeclas(const Button *abre, int v)
    {
        carrega(abre);
        QVERIFY(janela());
        teclaNumero(v);
    }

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
        int nenhum = 0;
        int todo = 0;
        for (int nivel = 1; nivel <= 12; ++nivel) {
            f.comeca(nivel);
            for (int problema = 0; problema < 5; ++problema) {
                if (f.jogo->nivel.enredo == Enredo::E)
                    for (const FrMovel *c : f.conta()->listaObjs) {
                        nenhum += c->valor == 0;
                        todo += c->valor == 1;
                    }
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
        // A part of none or all of a cake comes up once at most while the module is loaded.
        QVERIFY(nenhum <= 1 && todo <= 1);
    }

    // The denominator remembered from the last cake is forgotten with it: the same denominator
    // chosen first on the next cake still asks for the numerator, and OK comes once it is given.
    void theLastCakesDenominatorAsksForTheNumeratorAgain()
    {
        Fixture f;
        f.comeca(1);
        const Fraccao primeiro = f.conta()->definicao->bolo;
        f.resolve();
        f.seguinte();
        FraccaoMovie *fr = f.conta()->frA;
        QVERIFY(!fr->NumBox->interior->inputEnabled());
        f.escolheNaJanela(fr->DenBox->interior, primeiro.den);
        QCOMPARE(fr->Den, primeiro.den);
        QVERIFY(fr->NumBox->interior->inputEnabled());
        QCOMPARE(fr->NumBox->Xbox->plain(), QStringLiteral("?"));
        QVERIFY(!f.jogo->okButInst->inputEnabled());
        f.escolheNaJanela(fr->NumBox->interior, 1);
        QVERIFY(f.jogo->okButInst->inputEnabled());
        // A new denominator asks for the numerator again.
        f.escolheNaJanela(fr->DenBox->interior, primeiro.den + 1);
        QCOMPARE(fr->NumBox->Xbox->plain(), QStringLiteral("?"));
        QVERIFY(!f.jogo->okButInst->inputEnabled());
    }

    // Twice the slices and twice the chocolate is the same part, and still not the slices: a
    // message says why, and the marks and the strip's wrong answer come when it is closed.
    void anEquivalentNamingIsExplainedBeforeItIsMarked()
    {
        Fixture f;
        f.comeca(1);
        const Fraccao b = f.conta()->definicao->bolo;
        FraccaoMovie *fr = f.conta()->frA;
        f.escolheNaJanela(fr->DenBox->interior, 2 * b.den);
        QCOMPARE(f.conta()->lista[0]->divisoes(), 2); // the cake cut into as many slices as chosen
        f.escolheNaJanela(fr->NumBox->interior, 2 * b.num);
        f.toca(f.jogo->okButInst);
        f.env.clock.advance(500);
        const auto *m = procura<MessWindow>(f.jogo);
        QVERIFY(m);
        QVERIFY(m->texto->plain().contains(QStringLiteral(" %1%2").arg(2 * b.den).arg(Textos::txtsFracoes.value(4))));
        QVERIFY(m->texto->plain().contains(QStringLiteral(" %1%2").arg(b.den).arg(Textos::txtsFracoes.value(5))));
        QCOMPARE(f.jogo->scoreMovie->errados(), 0);
        QVERIFY(f.errados().isEmpty());
        QVERIFY(!f.jogo->avancarBut->inputEnabled());
        f.fechaJanelas();
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        QCOMPARE(f.errados().size(), 2);
        QVERIFY(f.jogo->avancarBut->inputEnabled());
        QVERIFY(f.marcadoEm(f.jogo->avancarBut));
    }

    // The other wrong answers of each kind: no message where the part itself is wrong, a mark on
    // each wrong value, and in kind C a message for the right cut with the wrong chocolate.
    void wrongAnswersAreMarkedWhereTheyAreWrong_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("mensagem"); // the text that starts the message, -1 for none
        QTest::addColumn<int>("marcas");
        QTest::newRow("A: another numerator") << 1 << -1 << 1;
        QTest::newRow("B: another multiplier") << 2 << 14 << 1;
        QTest::newRow("D: another decimal") << 7 << -1 << 1;
        QTest::newRow("D: another percent") << 8 << -1 << 1;
        QTest::newRow("E: a card that fits no cake") << 10 << -1 << 1;
    }
    void wrongAnswersAreMarkedWhereTheyAreWrong()
    {
        QFETCH(int, nivel);
        QFETCH(int, mensagem);
        QFETCH(int, marcas);
        Fixture f;
        f.abreNivel(nivel);
        f.resolve(false);
        const auto *m = procura<MessWindow>(f.jogo);
        QCOMPARE(bool(m), mensagem >= 0);
        if (m)
            QVERIFY(m->texto->plain().startsWith(Textos::txtsFracoes.value(mensagem)));
        f.fechaJanelas();
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        QCOMPARE(f.errados().size(), marcas);
        f.seguinte();
        QVERIFY(f.errados().isEmpty());
        QCOMPARE(f.conta()->problemas(), 2);
        // Marks left on the screen go with the level.
        f.resolve(false);
        f.fechaJanelas();
        QVERIFY(!f.errados().isEmpty());
        f.rota().atras();
        QVERIFY(f.errados().isEmpty());
    }

    // Kind C: the right cut with the wrong chocolate is explained and marked on the right
    // numerator alone; on level 5 the lids come off once the message is closed.
    void theRightCutWithTheWrongChocolate()
    {
        Fixture f;
        f.abreNivel(5);
        PainelDeFraccoes *p = f.conta();
        QVERIFY(p->lista[0]->tapador->tapado && p->lista[1]->tapador->tapado);
        QVERIFY(!p->lista[0]->texto->isVisible());
        const ProblemaEquivalencia e = *p->equivalencia;
        QCOMPARE(e.direita.den, 100);
        f.escolhe(p->frA->aux->but, e.k);
        QCOMPARE(p->lista[0]->divisoes(), e.k);
        f.escolheNaJanela(p->frB->NumBox->interior, e.direita.num + 1);
        f.toca(f.jogo->okButInst);
        f.env.clock.advance(500);
        const auto *m = procura<MessWindow>(f.jogo);
        QVERIFY(m);
        QCOMPARE(m->texto->plain(), Textos::txtsFracoes.value(19));
        QVERIFY(p->lista[1]->tapador->tapado);
        f.fechaJanelas();
        f.env.clock.advance(1000);
        QVERIFY(!p->lista[0]->tapador->tapado && !p->lista[1]->tapador->tapado);
        QCOMPARE(f.errados().size(), 1);
        const QPointF marca = f.errados().first()->scenePos();
        QVERIFY(QLineF(marca, p->frB->NumBox->scenePos()).length() < QLineF(marca, p->frA->aux->scenePos()).length());
    }

    // Cards: one dropped on a place that holds another sends that one home, one dropped between
    // places goes home, and one picked up frees its place; OK comes with every place filled.
    void cardsFindTheirPlaces()
    {
        Fixture f;
        f.abreNivel(10);
        PainelDeFraccoes *p = f.conta();
        FrMovel *a = p->listaObjs[0];
        FrMovel *b = p->listaObjs[1];
        Estacionamento *lugar = p->listaPlaces[0];
        f.arrasta(a, Toque::centre(lugar));
        QCOMPARE(lugar->frActual, a);
        QCOMPARE(a->lugar, lugar);
        f.arrasta(b, Toque::centre(lugar));
        QCOMPARE(lugar->frActual, b);
        QVERIFY(!a->lugar);
        QCOMPARE(a->pos(), QPointF(a->xx, a->yy));
        f.arrasta(a, QPointF(20, 470)); // beside every place
        QCOMPARE(a->pos(), QPointF(a->xx, a->yy));
        Toque::press(f.stage.get(), Toque::centre(b->but));
        Toque::move(f.stage.get(), Toque::centre(b->but) + QPointF(0, -40));
        QVERIFY(!lugar->frActual);
        Toque::release(f.stage.get(), Toque::centre(lugar));
        QCOMPARE(lugar->frActual, b);
        QVERIFY(!f.jogo->okButInst->inputEnabled());
        f.arrasta(p->listaObjs[2], Toque::centre(p->listaPlaces[1]));
        f.arrasta(p->listaObjs[3], Toque::centre(p->listaPlaces[2]));
        QVERIFY(f.jogo->okButInst->inputEnabled());
    }

    // Level 12's clock runs out with two places filled and a card in the finger: the empty
    // place is marked, the answer is wrong, and the card let go afterwards goes home and judges
    // nothing again.
    void timeRunsOutWithACardInTheFinger()
    {
        Fixture f;
        f.abreNivel(12);
        PainelDeFraccoes *p = f.conta();
        const QList<Fraccao> bolos = p->correspondencia->bolos;
        for (int i = 0; i < 2; ++i)
            f.arrasta(f.cartaoDe(bolos[i]), Toque::centre(p->listaPlaces[i]));
        FrMovel *naMao = f.cartaoDe(bolos[2]);
        Toque::press(f.stage.get(), Toque::centre(naMao->but));
        Toque::move(f.stage.get(), Toque::centre(p->listaPlaces[2]) + QPointF(0, -30));
        f.env.clock.advance(22000);
        QVERIFY(f.jogo->problemaJulgado());
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        QCOMPARE(f.errados().size(), 1);
        QCOMPARE(f.errados().first()->scenePos(), p->listaPlaces[2]->scenePos());
        Toque::release(f.stage.get(), Toque::centre(p->listaPlaces[2]));
        f.env.clock.advance(500);
        QVERIFY(!p->listaPlaces[2]->frActual);
        QCOMPARE(naMao->pos(), QPointF(naMao->xx, naMao->yy));
        QVERIFY(!f.jogo->okButInst->inputEnabled());
        QCOMPARE(f.jogo->tentativasJulgadas(), QList<int>{1});
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        // The next problem has its full time again.
        f.seguinte();
        QVERIFY(f.jogo->relogio->aContar());
        f.env.clock.advance(15000);
        QVERIFY(!f.jogo->problemaJulgado());
    }

    // Judging points at next on the first problem of levels 1 to 9, not on level 10's.
    void nextIsPointedAtOnTheTeachingLevels_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("marcado");
        QTest::newRow("level 9") << 9 << true;
        QTest::newRow("level 10") << 10 << false;
    }
    void nextIsPointedAtOnTheTeachingLevels()
    {
        QFETCH(int, nivel);
        QFETCH(bool, marcado);
        Fixture f;
        f.abreNivel(nivel);
        f.resolve();
        QCOMPARE(f.marcadoEm(f.jogo->avancarBut), marcado);
    }

    // A child with a keyboard and no pointer names five cakes by their slices: the ring over the
    // boxes, the values typed in their windows, OK and next, the message's close button.
    void aLevelPlayedWithKeysOnly()
    {
        Fixture f;
        QVERIFY(f.rota().escolheNivel(f.jogo, 1));
        f.env.clock.advance(800);
        f.fechaComTeclas();
        for (int problema = 0; problema < 5; ++problema) {
            f.env.clock.advance(1500);
            const Fraccao b = f.conta()->definicao->bolo;
            f.escolheComTeclas(f.conta()->frA->DenBox->interior, b.den);
            f.escolheComTeclas(f.conta()->frA->NumBox->interior, b.num);
            f.carrega(f.jogo->okButInst);
            QVERIFY(f.jogo->problemaJulgado());
            f.carrega(f.jogo->avancarBut);
            f.env.clock.advance(1200);
        }
        f.saiDoResultadoComTeclas();
        QCOMPARE(f.pontos(1), 4);
    }

    // The matching level with keys alone: each card picked up with Enter, carried by the arrows
    // onto its cake's place and put down with Enter; then OK and next.
    void aMatchingLevelPlayedWithKeysOnly()
    {
        Fixture f;
        f.abreNivel(9);
        f.fechaComTeclas();
        for (int problema = 0; problema < 5; ++problema) {
            PainelDeFraccoes *p = f.conta();
            const QList<Fraccao> bolos = p->correspondencia->bolos;
            for (int i = 0; i < bolos.size(); ++i) {
                FrMovel *c = f.cartaoDe(bolos[i]);
                QVERIFY(Teclas::arrasta(*f.stage, c->but, Toque::centre(p->listaPlaces[i])));
                QCOMPARE(p->listaPlaces[i]->frActual, c);
            }
            f.carrega(f.jogo->okButInst);
            QVERIFY(f.jogo->problemaJulgado());
            QVERIFY(f.errados().isEmpty());
            f.carrega(f.jogo->avancarBut);
            f.env.clock.advance(1200);
            f.fechaComTeclas();
            f.env.clock.advance(1500);
        }
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
    }

    // Help asked for with a window of values open takes the window away; the box opens again at
    // the next tap, unlit until then.
    void helpOverAWindowOfValues()
    {
        Fixture f;
        f.comeca(1);
        NumChooser *caixa = f.conta()->frA->DenBox;
        f.toca(caixa->interior);
        f.env.clock.advance(300);
        QVERIFY(f.janela());
        QVERIFY(caixa->opcoesOn);
        f.toca(TopBar::helpBut);
        f.rota().espera(300);
        QVERIFY(procura<MessWindow>(f.jogo));
        f.fechaJanelas();
        f.rota().espera(300);
        QVERIFY(!caixa->opcoesOn);
        QCOMPARE(caixa->fundo->currentFrame(), 1);
        f.escolhe(caixa, f.conta()->definicao->bolo.den);
        QCOMPARE(f.conta()->frA->Den, f.conta()->definicao->bolo.den);
    }

    // Back with a window of values open: it goes with the level, and nothing chosen later
    // reaches the boxes gone.
    void backWithAWindowOfValuesOpen()
    {
        Fixture f;
        f.comeca(1);
        f.toca(f.conta()->frA->DenBox->interior);
        f.env.clock.advance(300);
        QPointer<NumbOpWind> janela = f.janela();
        QVERIFY(janela);
        QTest::keyClick(f.stage.get(), Qt::Key_Escape);
        f.rota().espera(Rota::kAssenta);
        QVERIFY(!janela);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        QVERIFY(!f.jogo->child(QStringLiteral("cortina")));
    }
};

QTEST_MAIN(TestFraccoesChocolate)
#include "tst_fraccoeschocolate.moc"
