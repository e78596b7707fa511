#include "Button.h"
#include "CestoDeFruta.h"
#include "IlustracaoDeDivisao.h"
#include "IlustracaoDeNumero.h"
#include "IlustracaoDeProduto.h"
#include "IlustracaoDiv.h"
#include "IlustracaoMult.h"
#include "IlustracaoSoma.h"
#include "IlustracaoSubt.h"
#include "Sinal.h"
#include "TestEnv.h"

#include <QTest>
#include <memory>

namespace {

int bolas(const IlustracaoDeNumero *n) { return int(n->camadaBolas->childItems().size()); }
int cruzes(const IlustracaoDeNumero *n) { return int(n->camadaCruzes->childItems().size()); }
int laranjas(const CestoDeFruta *c) { return int(c->laranjas->childItems().size()); }
Clip *peca(const QGraphicsItem *camada, int i) { return static_cast<Clip *>(camada->childItems().at(i)); }

// The ball indices the crosses lie on, in cross order.
void comparaCruzes(const IlustracaoDeNumero *n, const QList<int> &lugares)
{
    QCOMPARE(cruzes(n), int(lugares.size()));
    for (int i = 0; i < lugares.size(); ++i)
        QCOMPARE(peca(n->camadaCruzes, i)->pos(), IlustracaoDeNumero::posicao(lugares[i]));
}

// Where the pieces of a layer reach, in their owner's units, from the pieces' nominal size.
QRectF alcance(const Clip *camada, QSizeF lado)
{
    QRectF caixa;
    for (const QGraphicsItem *p : camada->childItems())
        caixa |= QRectF(p->pos() - QPointF(lado.width(), lado.height()) / 2, lado);
    return camada->mapRectToParent(caixa);
}

std::unique_ptr<Ilustracao> nova(const QString &tipo)
{
    if (tipo == QLatin1String("soma"))
        return std::make_unique<IlustracaoSoma>();
    if (tipo == QLatin1String("subt"))
        return std::make_unique<IlustracaoSubt>();
    if (tipo == QLatin1String("mult"))
        return std::make_unique<IlustracaoMult>();
    return std::make_unique<IlustracaoDiv>();
}

} // namespace

class TestIlustracoes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ballsStandInRowsOfFiveAndBlocksOfTwentyFive()
    {
        TestEnv env;
        IlustracaoDeNumero n;
        n.config(30, 3, 1000, 1000);
        QCOMPARE(bolas(&n), 30);
        QCOMPARE(n.pos.size(), 80);
        const QList<QPair<int, QPointF>> lugares{
            {0, {0, 0}}, {4, {160, 0}}, {5, {0, 40}}, {7, {80, 40}}, {24, {160, 160}},
            {25, {240, 0}}, {29, {400, 0}}, {74, {640, 160}},
        };
        for (const auto &[i, p] : lugares)
            QCOMPARE(n.pos[i], p);
        for (int i = 0; i < 30; ++i) {
            Clip *bola = peca(n.camadaBolas, i);
            QCOMPARE(bola->pos(), n.pos[i]);
            QCOMPARE(bola->scale(), 0.4);
            QCOMPARE(bola->currentLabel(), QStringLiteral("3"));
        }
        // One full block and a second one with a single row of five.
        for (int i = 25; i < 30; ++i)
            QCOMPARE(peca(n.camadaBolas, i)->y(), 0.0);
    }

    void crossesTakeBallsFromTheEnd_data()
    {
        QTest::addColumn<int>("nBolas");
        QTest::addColumn<int>("nCruzes");
        QTest::addColumn<QList<int>>("lugares");
        QTest::newRow("fewer crosses than balls") << 9 << 4 << QList<int>{8, 7, 6, 5};
        QTest::newRow("across a block") << 27 << 3 << QList<int>{26, 25, 24};
        QTest::newRow("as many crosses as balls") << 3 << 3 << QList<int>{0, 1, 2};
        QTest::newRow("extra crosses on empty places") << 2 << 5 << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("crosses only") << 0 << 2 << QList<int>{0, 1};
    }
    void crossesTakeBallsFromTheEnd()
    {
        QFETCH(int, nBolas);
        QFETCH(int, nCruzes);
        QFETCH(QList<int>, lugares);
        TestEnv env;
        IlustracaoDeNumero n;
        n.config(nBolas, 1, 400, 140);
        n.subtrai(nCruzes);
        comparaCruzes(&n, lugares);
        QCOMPARE(peca(n.camadaCruzes, 0)->scale(), n.escalaBola);
        // The crosses keep to their balls when the number of balls changes.
        n.mudaValor(nBolas);
        comparaCruzes(&n, lugares);
        QCOMPARE(n.camadaCruzes->pos(), n.camadaBolas->pos());
        QCOMPARE(n.camadaCruzes->scale(), n.camadaBolas->scale());
    }

    void theGroupShrinksToItsBoxAndNeverGrows_data()
    {
        QTest::addColumn<int>("nBolas");
        QTest::addColumn<int>("nCruzes");
        QTest::addColumn<qreal>("escala");
        QTest::addColumn<QSizeF>("caixa");
        QTest::addColumn<qreal>("s");
        QTest::newRow("thirty balls") << 30 << 0 << 0.4 << QSizeF(400, 140) << 0.7;
        QTest::newRow("a tall block in a term's box") << 25 << 0 << 0.4 << QSizeF(160, 140) << 0.7;
        QTest::newRow("a few balls are not enlarged") << 5 << 0 << 0.4 << QSizeF(400, 140) << 1.0;
        QTest::newRow("crosses past the balls count") << 2 << 30 << 0.4 << QSizeF(400, 140) << 0.7;
        QTest::newRow("small balls of a product") << 100 << 0 << 0.3 << QSizeF(400, 110) << 400.0 / 910;
        QTest::newRow("empty") << 0 << 0 << 0.4 << QSizeF(400, 140) << 1.0;
    }
    void theGroupShrinksToItsBoxAndNeverGrows()
    {
        QFETCH(int, nBolas);
        QFETCH(int, nCruzes);
        QFETCH(qreal, escala);
        QFETCH(QSizeF, caixa);
        QFETCH(qreal, s);
        TestEnv env;
        IlustracaoDeNumero n;
        n.escalaBola = escala;
        n.config(nBolas, 2, caixa.width(), caixa.height());
        n.subtrai(nCruzes);
        QCOMPARE(n.camadaBolas->scale(), s);
        QCOMPARE(n.camadaCruzes->scale(), s);
        if (nBolas + nCruzes == 0)
            return;
        const qreal lado = IlustracaoDeNumero::kLado * escala;
        const QRectF grupo = alcance(n.camadaBolas, {lado, lado}) | alcance(n.camadaCruzes, {lado, lado});
        QVERIFY(qAbs(grupo.center().x()) < 1e-9);
        QVERIFY(qAbs(grupo.center().y()) < 1e-9);
        QVERIFY(grupo.width() <= caixa.width() + 1e-9);
        QVERIFY(grupo.height() <= caixa.height() + 1e-9);
    }

    void additionShowsTheGivenTermsAndTheChosenNumber_data()
    {
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("escolha");
        QTest::addColumn<QList<int>>("antes");
        QTest::addColumn<QList<int>>("depois");
        QTest::newRow("sum hidden, a wrong sum chosen")
            << QList<bool>{false, false, true} << 2 << 7 << QList<int>{2, 7, 0} << QList<int>{2, 7, 7};
        QTest::newRow("first term hidden")
            << QList<bool>{true, false, false} << 0 << 3 << QList<int>{0, 7, 9} << QList<int>{3, 7, 9};
        QTest::newRow("second term hidden")
            << QList<bool>{false, true, false} << 1 << 0 << QList<int>{2, 0, 9} << QList<int>{2, 0, 9};
    }
    void additionShowsTheGivenTermsAndTheChosenNumber()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(int, indice);
        QFETCH(int, escolha);
        QFETCH(QList<int>, antes);
        QFETCH(QList<int>, depois);
        TestEnv env;
        IlustracaoSoma soma;
        const QList<IlustracaoDeNumero *> partes{soma.A, soma.B, soma.C};
        soma.setNewIlustracao({2, 7, 9}, flags);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bolas(partes[i]), antes[i]);
        QCOMPARE(QSizeF(soma.A->w, soma.A->h), QSizeF(160, 140));
        QCOMPARE(QSizeF(soma.C->w, soma.C->h), QSizeF(400, 140));
        soma.mudaNumero(escolha, indice);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bolas(partes[i]), depois[i]);
        // One colour, drawn from the first five, for every ball of the sentence.
        const int cor = soma.A->nCor;
        QVERIFY(cor >= 1 && cor <= 5);
        for (IlustracaoDeNumero *p : partes) {
            QCOMPARE(p->nCor, cor);
            for (QGraphicsItem *b : p->camadaBolas->childItems())
                QCOMPARE(static_cast<Clip *>(b)->currentLabel(), QString::number(cor));
        }
    }

    void subtractionCrossesTheSubtrahendOut_data()
    {
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("escolha");
        QTest::addColumn<QList<int>>("antes"); // balls, crosses, difference
        QTest::addColumn<QList<int>>("lugaresAntes");
        QTest::addColumn<QList<int>>("depois");
        QTest::addColumn<QList<int>>("lugaresDepois");
        QTest::newRow("difference hidden") << QList<bool>{false, false, true} << 2 << 6
                                           << QList<int>{9, 4, 0} << QList<int>{8, 7, 6, 5}
                                           << QList<int>{9, 4, 6} << QList<int>{8, 7, 6, 5};
        QTest::newRow("minuend hidden, a smaller one chosen") << QList<bool>{true, false, false} << 0 << 2
                                                              << QList<int>{0, 4, 5} << QList<int>{0, 1, 2, 3}
                                                              << QList<int>{2, 4, 5} << QList<int>{0, 1, 2, 3};
        QTest::newRow("minuend hidden, the right one chosen") << QList<bool>{true, false, false} << 0 << 9
                                                              << QList<int>{0, 4, 5} << QList<int>{0, 1, 2, 3}
                                                              << QList<int>{9, 4, 5} << QList<int>{8, 7, 6, 5};
        QTest::newRow("subtrahend hidden") << QList<bool>{false, true, false} << 1 << 3
                                           << QList<int>{9, 0, 5} << QList<int>{}
                                           << QList<int>{9, 3, 5} << QList<int>{8, 7, 6};
    }
    void subtractionCrossesTheSubtrahendOut()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(int, indice);
        QFETCH(int, escolha);
        QFETCH(QList<int>, antes);
        QFETCH(QList<int>, lugaresAntes);
        QFETCH(QList<int>, depois);
        QFETCH(QList<int>, lugaresDepois);
        TestEnv env;
        IlustracaoSubt subt;
        subt.setNewIlustracao({9, 4, 5}, flags);
        QCOMPARE((QList<int>{bolas(subt.AmenosB), cruzes(subt.AmenosB), bolas(subt.C)}), antes);
        comparaCruzes(subt.AmenosB, lugaresAntes);
        QCOMPARE(subt.C->nCor, subt.AmenosB->nCor);
        subt.mudaNumero(escolha, indice);
        QCOMPARE((QList<int>{bolas(subt.AmenosB), cruzes(subt.AmenosB), bolas(subt.C)}), depois);
        comparaCruzes(subt.AmenosB, lugaresDepois);
    }

    void aNewSentenceReplacesTheCrossesOfTheLast()
    {
        TestEnv env;
        IlustracaoSubt subt;
        subt.setNewIlustracao({9, 4, 5}, {false, false, true});
        subt.setNewIlustracao({8, 5, 3}, {false, true, false});
        QCOMPARE(bolas(subt.AmenosB), 8);
        QCOMPARE(cruzes(subt.AmenosB), 0);
    }

    void multiplicationSpreadsBasketsOverTheBox()
    {
        TestEnv env;
        IlustracaoMult mult;
        mult.setNewIlustracao({9, 3, 27}, {false, false, true});
        IlustracaoDeProduto *p = mult.AvezesB;
        QCOMPARE(p->cestos.size(), 9);
        QCOMPARE(p->posicoes.size(), IlustracaoDeProduto::kPosicoes);
        QList<QPointF> padrao;
        for (const QPointF &b : IlustracaoDeProduto::base)
            padrao << QPointF(int(b.x() * 200), int(b.y() * 100));
        QList<QPointF> primeiros = p->posicoes.mid(0, 8);
        QVERIFY(primeiros != padrao); // shuffled
        for (const QPointF &b : padrao)
            QVERIFY(primeiros.removeOne(b));
        for (const QPointF &q : p->posicoes.mid(8)) {
            QVERIFY(q.x() >= -200 && q.x() < 200);
            QVERIFY(q.y() >= -100 && q.y() < 100);
        }
        for (int i = 0; i < 9; ++i) {
            CestoDeFruta *c = p->cestos[i];
            QCOMPARE(c->pos(), p->posicoes[i]);
            QCOMPARE(c->scale(), 0.5);
            QCOMPARE(laranjas(c), 3);
            Clip *bola = peca(c->laranjas, 0);
            QCOMPARE(bola->currentLabel(), QStringLiteral("laranja"));
            QCOMPARE(bola->scale(), 0.45);
        }
        QCOMPARE(bolas(mult.C), 0);
        QCOMPARE(mult.C->escalaBola, 0.3);
        mult.mudaNumero(26, 2);
        QCOMPARE(bolas(mult.C), 26);
        QCOMPARE(peca(mult.C->camadaBolas, 0)->currentLabel(), QStringLiteral("6"));
        QCOMPARE(QSizeF(mult.C->w, mult.C->h), QSizeF(400, 110));
    }

    void multiplicationFillsEmptyBasketsWithTheChosenFactor()
    {
        TestEnv env;
        IlustracaoMult mult;
        mult.setNewIlustracao({4, 5, 20}, {false, true, false});
        QCOMPARE(mult.AvezesB->cestos.size(), 4);
        for (CestoDeFruta *c : mult.AvezesB->cestos)
            QCOMPARE(laranjas(c), 0);
        QCOMPARE(bolas(mult.C), 20);
        mult.mudaNumero(6, 1);
        QCOMPARE(mult.AvezesB->nLaranjas, 6);
        for (CestoDeFruta *c : mult.AvezesB->cestos)
            QCOMPARE(laranjas(c), 6);
        // A new sentence clears the baskets of the last one.
        mult.setNewIlustracao({2, 3, 6}, {false, false, true});
        QCOMPARE(mult.AvezesB->childItems().size(), 2);
    }

    void aBasketFillsFixedPlacesThenRandomOnes()
    {
        TestEnv env;
        CestoDeFruta cesto;
        QCOMPARE(cesto.child(QStringLiteral("laranjas")), cesto.laranjas);
        const QList<QPointF> fixos{{0, 0}, {-37, -1}, {35, 7}, {-72, -11}, {72, 2}, {-5, -30},
                                   {-41, -31}, {33, -26}, {67, -37}, {10, -55}, {-30, -55}, {44, -54}};
        QList<QPointF> aleatorios;
        for (int vez = 0; vez < 2; ++vez) {
            cesto.poeLaranjas(15);
            QCOMPARE(laranjas(&cesto), 15);
            for (int i = 0; i < 12; ++i)
                QCOMPARE(peca(cesto.laranjas, i)->pos(), fixos[i]);
            for (int i = 12; i < 15; ++i) {
                const QPointF q = peca(cesto.laranjas, i)->pos();
                QVERIFY(q.x() >= -80 && q.x() < 80);
                QVERIFY(q.y() > -70 && q.y() <= 10);
                QVERIFY(!aleatorios.contains(q)); // drawn anew each time
                aleatorios << q;
            }
        }
        Clip *laranja = peca(cesto.laranjas, 0);
        QCOMPARE(laranja->currentFrame(), 1);
        QCOMPARE(laranja->scale(), 1.0);
        cesto.poeLaranjas(2);
        QCOMPARE(laranjas(&cesto), 2);
    }

    void divisionLaysTheHeapAboveTheBaskets_data()
    {
        QTest::addColumn<int>("dividendo");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("porLinha");
        QTest::newRow("short heap") << 17 << 5 << 15;
        QTest::newRow("45 still in rows of 15") << 45 << 9 << 15;
        QTest::newRow("long heap") << 46 << 7 << 20;
        QTest::newRow("many rows") << 99 << 10 << 20;
    }
    void divisionLaysTheHeapAboveTheBaskets()
    {
        QFETCH(int, dividendo);
        QFETCH(int, divisor);
        QFETCH(int, porLinha);
        TestEnv env;
        IlustracaoDiv div;
        div.setNewIlustracao({dividendo, divisor, dividendo / divisor, dividendo % divisor}, {false, false, true, true});
        IlustracaoDeDivisao *d = div.AdivB;
        QCOMPARE(d->laranjasPorLinha, porLinha);
        QCOMPARE(d->laranjas.size(), dividendo);
        QCOMPARE(d->cestos.size(), divisor);
        const qreal lado = 54 * 450.0 / 700;
        const int ultima = dividendo - 1;
        QCOMPARE(d->laranjas[ultima]->pos(),
                 QPointF(lado / 2 + 35 * (ultima % porLinha), lado / 2 + 35 * (ultima / porLinha)));
        QCOMPARE(d->laranjas[ultima]->scale(), 450.0 / 700);
        QCOMPARE(d->cestos[divisor - 1]->pos(),
                 QPointF(90 / 2.0 + 100 * ((divisor - 1) % 5), 58.5 / 2 + 50 * ((divisor - 1) / 5)));
        QCOMPARE(d->cestos[0]->scale(), 0.45);
        for (CestoDeFruta *c : d->cestos)
            QCOMPARE(laranjas(c), 0);
        const QRectF monte = alcance(d->camadaLaranjas, {lado, lado});
        const QRectF fila = alcance(d->camadaCestos, {90, 58.5});
        QCOMPARE(monte.center(), QPointF(0, -250 / 4.0));
        QCOMPARE(fila.center(), QPointF(0, 250 / 4.0));
        for (const QRectF &r : {monte, fila}) {
            QVERIFY(r.width() <= 450 + 1e-9);
            QVERIFY(r.height() <= 125 + 1e-9);
        }
    }

    void divisionSharesTheHeapIntoTheBaskets_data()
    {
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("esbatidas");
        QTest::addColumn<QList<int>>("riscadas"); // basket oranges crossed out, in basket order
        QTest::newRow("too few each") << 2 << 10 << QList<int>{};
        QTest::newRow("the quotient leaves the remainder") << 3 << 15 << QList<int>{};
        QTest::newRow("one too many each") << 4 << 17 << QList<int>{17, 18, 19};
        QTest::newRow("nothing shared") << 0 << 0 << QList<int>{};
    }
    void divisionSharesTheHeapIntoTheBaskets()
    {
        QFETCH(int, q);
        QFETCH(int, esbatidas);
        QFETCH(QList<int>, riscadas);
        TestEnv env;
        IlustracaoDiv div;
        div.setNewIlustracao({17, 5, 3, 2}, {false, false, true, true});
        div.mudaNumero(4, 2); // a first choice that the next one replaces
        div.mudaNumero(q, 2);
        const auto quadro = [&] {
            QStringList estado;
            for (const Clip *l : div.AdivB->laranjas)
                estado << QString::number(l->opacity());
            for (const CestoDeFruta *c : div.AdivB->cestos)
                for (const QGraphicsItem *l : c->laranjas->childItems())
                    estado << static_cast<const Clip *>(l)->currentLabel() + QLatin1Char('@') +
                                  QString::number(l->x()) + QLatin1Char(',') + QString::number(l->y());
            return estado;
        };
        for (int i = 0; i < 17; ++i)
            QCOMPARE(div.AdivB->laranjas[i]->opacity(), i < esbatidas ? 0.3 : 1.0);
        QList<int> cruzadas;
        int k = 0;
        for (CestoDeFruta *c : div.AdivB->cestos) {
            QCOMPARE(laranjas(c), q);
            for (QGraphicsItem *l : c->laranjas->childItems()) {
                if (static_cast<Clip *>(l)->currentLabel() == QLatin1String("cruz"))
                    cruzadas << k;
                ++k;
            }
        }
        QCOMPARE(cruzadas, riscadas);
        const QStringList antes = quadro();
        div.mudaNumero(1, 3);
        div.mudaNumero(2, 3);
        QCOMPARE(quadro(), antes);
    }

    void panelsFadeAndSignsShowAsThePictureShows_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("partes");
        QTest::addColumn<QStringList>("sinais"); // name:state
        QTest::newRow("addition") << QStringLiteral("soma") << QStringList{"A", "B", "C", "painel1", "painel2"}
                                  << QStringList{"soma:mais", "igual:igual"};
        QTest::newRow("subtraction") << QStringLiteral("subt") << QStringList{"AmenosB", "C", "painel1", "painel2"}
                                     << QStringList{"igual:igual"};
        QTest::newRow("multiplication") << QStringLiteral("mult")
                                        << QStringList{"AvezesB", "C", "painel1", "painel2"}
                                        << QStringList{"igual:igual"};
        QTest::newRow("division") << QStringLiteral("div") << QStringList{"AdivB", "painel1"} << QStringList{};
    }
    void panelsFadeAndSignsShowAsThePictureShows()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, partes);
        QFETCH(QStringList, sinais);
        TestEnv env;
        const std::unique_ptr<Ilustracao> ilustracao = nova(tipo);
        QCOMPARE(ilustracao->acceptedMouseButtons(), Qt::NoButton);
        for (const QString &nome : partes)
            QVERIFY2(ilustracao->child(nome), qPrintable(nome));
        env.clock.advance(400);
        for (const QString &nome : partes)
            if (auto *painel = dynamic_cast<Button *>(ilustracao->child(nome))) {
                QVERIFY(!painel->inputEnabled());
                QCOMPARE(painel->opacity(), 0.2);
                QVERIFY(painel->boundingRect().width() >= 440); // a panel spans its row
            }
        for (const QString &s : sinais) {
            const QStringList par = s.split(QLatin1Char(':'));
            auto *sinal = dynamic_cast<Sinal *>(ilustracao->child(par[0]));
            QVERIFY(sinal);
            QCOMPARE(sinal->currentLabel(), par[1]);
        }
    }
};

QTEST_MAIN(TestIlustracoes)
#include "tst_ilustracoes.moc"
