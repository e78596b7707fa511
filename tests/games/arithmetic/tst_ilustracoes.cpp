/*
 * Checks the pictures that go with arithmetic sentences: balls and crosses for numbers, baskets of
 * oranges for products and divisions. The tests read counts, positions, scales and labels from the
 * scene items instead of comparing images. A picture is first given its numbers and hidden flags
 * through setNewIlustracao, then a choice through mudaNumero, whose second argument is the place
 * of the number in the sentence. Most tests build a picture alone under TestEnv; those about
 * legibility use NoEcra, because the size on the screen depends on how the game shows the picture.
 */
#include "app/Jogos.h"
#include "arithmetic/ilustracoes/ArranjoDeCestos.h"
#include "arithmetic/ilustracoes/CestoDeFruta.h"
#include "arithmetic/ilustracoes/IlustracaoDeDivisao.h"
#include "arithmetic/ilustracoes/IlustracaoDeNumero.h"
#include "arithmetic/ilustracoes/IlustracaoDeProduto.h"
#include "arithmetic/ilustracoes/IlustracaoDiv.h"
#include "arithmetic/ilustracoes/IlustracaoMult.h"
#include "arithmetic/ilustracoes/IlustracaoSoma.h"
#include "arithmetic/ilustracoes/IlustracaoSubt.h"
#include "arithmetic/ilustracoes/ParteDeCesto.h"
#include "arithmetic/ilustracoes/Sinal.h"
#include "arithmetic/JogoAritmetico.h"
#include "kit/Registo.h"
#include "platform/Art.h"
#include "platform/Button.h"
#include "shell/Modulos.h"
#include "support/ShellFixture.h"

#include <QTest>
#include <algorithm>
#include <memory>

using namespace arithmetic;

namespace {

// These three count the child items of a layer, so the tests see what is in the scene and not a
// number stored beside it.
int bolas(const IlustracaoDeNumero *n) { return int(n->camadaBolas->childItems().size()); }
int cruzes(const IlustracaoDeNumero *n) { return int(n->camadaCruzes->childItems().size()); }
int laranjas(const CestoDeFruta *c) { return int(c->laranjas->childItems().size()); }
// The cast is unchecked, so the layer may hold nothing but Clips, and the index must be below its
// number of children; callers compare the count first where it can vary.
Clip *peca(const QGraphicsItem *camada, int i) { return static_cast<Clip *>(camada->childItems().at(i)); }

// The ball indices the crosses lie on, in cross order.
void comparaCruzes(const IlustracaoDeNumero *n, const QList<int> &lugares)
{
    // The count is compared first so that peca is not asked for a missing cross. A failed QCOMPARE
    // leaves only this helper: the failure is recorded, but the calling test carries on.
    QCOMPARE(cruzes(n), int(lugares.size()));
    for (int i = 0; i < lugares.size(); ++i)
        QCOMPARE(peca(n->camadaCruzes, i)->pos(), IlustracaoDeNumero::posicao(lugares[i]));
}

// Where the pieces of a layer reach, in their owner's units, from the pieces' nominal size.
QRectF alcance(const Clip *camada, QSizeF lado)
{
    // A union ignores a null rectangle, so the first piece sets the box, and an empty layer adds
    // nothing when the caller joins it with another.
    QRectF caixa;
    // A piece's position is its centre: one at x = 10 with a side of 8 covers 6 to 14. The nominal
    // side is used because a Clip's own bounds include a margin.
    for (const QGraphicsItem *p : camada->childItems())
        caixa |= QRectF(p->pos() - QPointF(lado.width(), lado.height()) / 2, lado);
    return camada->mapRectToParent(caixa);
}

// A piece's own drawing on the screen, without the room left around it for outlines.
QRectF desenho(const QGraphicsItem *peca)
{
    const qreal m = Art::kMargem;
    return peca->mapRectToScene(peca->boundingRect().adjusted(m, m, -m, -m));
}

// The box `w` by `h` that a part of a picture keeps to, centred on it, in the picture's units.
QRectF caixaDe(const QGraphicsItem *parte, qreal w, qreal h) { return parte->mapRectToParent(QRectF(-w / 2, -h / 2, w, h)); }

// A basket's own drawing, without the fruit it holds, on the screen.
QRectF desenhoDoCesto(const CestoDeFruta *c) { return c->tras->sceneBoundingRect() | c->frente->sceneBoundingRect(); }

// What a child needs to count the baskets and the oranges in each: the baskets apart and inside
// their box, each holding `porCesto` oranges inside its drawing and apart from one another, each
// orange drawn at least `minimo` across on the screen.
void contaveis(const QList<CestoDeFruta *> &cestos, const QRectF &caixa, int porCesto, qreal minimo)
{
    // A layout may fill its box exactly, so an edge can land a rounding error outside; the slack
    // absorbs that and nothing visible.
    const QRectF dentro = caixa.adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    for (int i = 0; i < cestos.size(); ++i) {
        const QRectF cesto = desenhoDoCesto(cestos[i]);
        QVERIFY2(dentro.contains(cesto), qPrintable(QStringLiteral("basket %1 leaves its box").arg(i)));
        // Starting at i + 1 looks at each pair once. QRectF::intersects is false for rectangles
        // that only share an edge, so neighbours may touch.
        for (int j = i + 1; j < cestos.size(); ++j)
            QVERIFY2(!cesto.intersects(desenhoDoCesto(cestos[j])), qPrintable(QStringLiteral("baskets %1 and %2").arg(i).arg(j)));
        const QList<QGraphicsItem *> fruta = cestos[i]->laranjas->childItems();
        QCOMPARE(int(fruta.size()), porCesto);
        for (int k = 0; k < fruta.size(); ++k) {
            // This rectangle includes the margin around the drawing, which makes the tests for
            // sticking out and overlapping stricter than the eye needs. The width further down is
            // measured without the margin, so that the margin cannot make a small orange pass as
            // legible.
            const QRectF laranja = fruta[k]->sceneBoundingRect();
            QVERIFY2(cesto.contains(laranja), qPrintable(QStringLiteral("orange %1 of basket %2 sticks out").arg(k).arg(i)));
            for (int m = k + 1; m < fruta.size(); ++m)
                QVERIFY2(!laranja.intersects(fruta[m]->sceneBoundingRect()), qPrintable(QStringLiteral("oranges %1 and %2").arg(k).arg(m)));
            const qreal largura = desenho(fruta[k]).width();
            // Callers that measure a picture away from the real screen pass a minimum of 0, which
            // turns this check off.
            QVERIFY2(largura >= minimo, qPrintable(QStringLiteral("an orange %1 across").arg(largura)));
        }
    }
}

// The box the baskets of a product must keep to, on the screen.
QRectF caixaDosCestos(const IlustracaoDeProduto *p) { return p->mapRectToScene(QRectF(-p->w / 2, -p->h / 2, p->w, p->h)); }
QRectF caixaDosCestos(const IlustracaoDeDivisao *d)
{
    // The baskets have half the picture's height, centred on their own layer: with h = 250 the box
    // runs from -62.5 to 62.5. The other half belongs to the heap.
    return d->camadaCestos->mapRectToScene(QRectF(-d->w / 2, -d->h / 4, d->w, d->h / 2));
}

// The smallest an orange may be drawn, across, on the logical screen. The games show their
// pictures shrunk (the multiplication's to 0.72), so the fullest ones, nine baskets of 25 in
// 400 by 200 and fifteen of seven in 450 by 125, leave a little over 9 for each orange.
constexpr qreal kLegivel = 9;

// An arithmetic game on the real screen at its first level, played with the picture showing.
struct NoEcra : ShellFixture {
    explicit NoEcra(const QString &nome)
    {
        registaJogos();
        start();
        toHome();
        // The place of the name in this list is the game's number, so "Mult" opens game 2. A name
        // outside the list would give -1, and the cast is unchecked, so callers must pass one of
        // these four.
        jogo = static_cast<JogoAritmetico *>(rota().abre(0, int(QStringList{"Soma", "Subt", "Mult", "Div"}.indexOf(nome)), 1));
        // Moves the test clock on by hand, so that what the opening has scheduled within that time
        // is over before anything is measured.
        env.clock.advance(1500);
    }
    // Registo is static and would outlast the fixture. This body runs before the base fixture is
    // torn down.
    ~NoEcra() { Registo::limpa(); }

    JogoAritmetico *jogo = nullptr;
};

// A name other than the first three gives the division picture, so a misspelt one would not be
// noticed here.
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
        // Thirty balls fill a first block of 25 and one row of a second, so the balls drawn cross
        // both a row break and a block break.
        n.config(30, 3, 1000, 1000);
        QCOMPARE(bolas(&n), 30);
        // The table has places beyond the balls drawn, which crosses can use when they outnumber
        // the balls. The loop below checks all 80 places, not just the 30 in use.
        QCOMPARE(n.pos.size(), 80);
        // Evenly spaced, no closer than a ball is wide; each block beside the last, its top on
        // the same line, and further from it than a ball from the next.
        const qreal lado = IlustracaoDeNumero::kLado * n.escalaBola;
        const qreal passo = n.pos[1].x() - n.pos[0].x();
        const qreal entreLinhas = n.pos[5].y() - n.pos[0].y();
        QVERIFY(passo >= lado && entreLinhas >= lado);
        // Place 1 is compared with place 0 along the row, and place 5 with place 0 above it. Place
        // 25 opens a block and is compared with place 25 - 21 = 4, the right end of the previous
        // block's top row, from which it must stand further than one step. The test for 5 comes
        // before the one for 25 because a multiple of 25 is also a multiple of 5.
        for (int i = 1; i < n.pos.size(); ++i) {
            const QString qual = QStringLiteral("ball %1").arg(i);
            if (i % 5 != 0)
                QVERIFY2(n.pos[i] == n.pos[i - 1] + QPointF(passo, 0), qPrintable(qual));
            else if (i % 25 != 0)
                QVERIFY2(n.pos[i] == n.pos[i - 5] + QPointF(0, entreLinhas), qPrintable(qual));
            else
                QVERIFY2(n.pos[i].y() == n.pos[0].y() && n.pos[i].x() - n.pos[i - 21].x() > passo, qPrintable(qual));
        }
        for (int i = 0; i < 30; ++i) {
            Clip *bola = peca(n.camadaBolas, i);
            QCOMPARE(bola->pos(), n.pos[i]);
            QCOMPARE(bola->scale(), n.escalaBola);
            QCOMPARE(bola->currentLabel(), QStringLiteral("3"));
        }
    }

    void crossesTakeBallsFromTheEnd_data()
    {
        QTest::addColumn<int>("nBolas");
        QTest::addColumn<int>("nCruzes");
        QTest::addColumn<QList<int>>("lugares");
        // With fewer crosses than balls, the crosses run back from the last ball: 9 balls and 4
        // crosses give 8, 7, 6, 5. From equal numbers on they run forward from place 0, which is
        // why 3 and 3 expect 0, 1, 2 in that order and not the reverse.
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
        // Asking for cross 0 needs no guard, since each row of the table has at least two crosses.
        QCOMPARE(peca(n.camadaCruzes, 0)->scale(), n.escalaBola);
        // The crosses keep to their balls when the number of balls changes.
        n.mudaValor(nBolas);
        comparaCruzes(&n, lugares);
        // Balls and crosses sit in separate layers with positions in layer units, so a cross
        // covers its ball on the screen only if both layers share the same place and scale.
        QCOMPARE(n.camadaCruzes->pos(), n.camadaBolas->pos());
        QCOMPARE(n.camadaCruzes->scale(), n.camadaBolas->scale());
    }

    void theGroupShrinksToItsBoxAndNeverGrows_data()
    {
        QTest::addColumn<int>("nBolas");
        QTest::addColumn<int>("nCruzes");
        QTest::addColumn<qreal>("escala");
        QTest::addColumn<QSizeF>("caixa");
        QTest::addColumn<bool>("encolhe");
        QTest::newRow("thirty balls") << 30 << 0 << 0.4 << QSizeF(400, 140) << true;
        QTest::newRow("a tall block in a term's box") << 25 << 0 << 0.4 << QSizeF(160, 140) << true;
        QTest::newRow("a few balls are not enlarged") << 5 << 0 << 0.4 << QSizeF(400, 140) << false;
        // Thirty crosses on two balls reach place 29, so the group to fit is as large as thirty
        // balls and must shrink like the first row. Measuring the balls alone would leave the
        // crosses outside the box.
        QTest::newRow("crosses past the balls count") << 2 << 30 << 0.4 << QSizeF(400, 140) << true;
        QTest::newRow("small balls of a product") << 100 << 0 << 0.3 << QSizeF(400, 110) << true;
        QTest::newRow("empty") << 0 << 0 << 0.4 << QSizeF(400, 140) << false;
    }
    void theGroupShrinksToItsBoxAndNeverGrows()
    {
        QFETCH(int, nBolas);
        QFETCH(int, nCruzes);
        QFETCH(qreal, escala);
        QFETCH(QSizeF, caixa);
        QFETCH(bool, encolhe);
        TestEnv env;
        IlustracaoDeNumero n;
        // Set before config, because the balls are given this scale when they are made.
        n.escalaBola = escala;
        n.config(nBolas, 2, caixa.width(), caixa.height());
        n.subtrai(nCruzes);
        const qreal s = n.camadaBolas->scale();
        QCOMPARE(n.camadaCruzes->scale(), s);
        QCOMPARE(s < 1, encolhe);
        QVERIFY(s <= 1);
        // With nothing drawn there is no extent to centre or to fit; only the scale of 1 matters,
        // and that has been checked.
        if (nBolas + nCruzes == 0)
            return;
        const qreal lado = IlustracaoDeNumero::kLado * escala;
        // alcance maps through each layer's transform, so the joined rectangle is in the picture's
        // own units, with the shrinking applied, and can be compared directly with the box.
        const QRectF grupo = alcance(n.camadaBolas, {lado, lado}) | alcance(n.camadaCruzes, {lado, lado});
        QVERIFY(qAbs(grupo.center().x()) < 1e-9);
        QVERIFY(qAbs(grupo.center().y()) < 1e-9);
        QVERIFY(grupo.width() <= caixa.width() + 1e-9);
        QVERIFY(grupo.height() <= caixa.height() + 1e-9);
        // Shrunk no further than it must: it fills its box one way.
        if (encolhe)
            QVERIFY(qAbs(grupo.width() - caixa.width()) < 1e-9 || qAbs(grupo.height() - caixa.height()) < 1e-9);
    }

    void additionShowsTheGivenTermsAndTheChosenNumber_data()
    {
        // A true flag hides that number, and indice is the place of the hidden one. With 2 + 7 = 9
        // and the first term hidden, the parts start with 0, 7 and 9 balls; choosing 3 at place 0
        // makes them 3, 7 and 9, even though the sentence is then wrong.
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("escolha");
        QTest::addColumn<QList<int>>("antes");
        QTest::addColumn<QList<int>>("depois");
        QTest::newRow("sum hidden, a wrong sum chosen")
            << QList<bool>{false, false, true} << 2 << 7 << QList<int>{2, 7, 0} << QList<int>{2, 7, 7};
        QTest::newRow("first term hidden")
            << QList<bool>{true, false, false} << 0 << 3 << QList<int>{0, 7, 9} << QList<int>{3, 7, 9};
        // Choosing zero is a valid choice that leaves the hidden term without balls, so before and
        // after are the same.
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
        soma.mudaNumero(escolha, indice);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bolas(partes[i]), depois[i]);
        // One colour, drawn from the first five, for every ball of the sentence.
        const int cor = soma.A->nCor;
        // The colour is not fixed in advance, so the test reads it from the first part, checks its
        // range and holds the other parts to it.
        QVERIFY(cor >= 1 && cor <= 5);
        for (IlustracaoDeNumero *p : partes) {
            QCOMPARE(p->nCor, cor);
            // nCor is the stored number and the label is what a ball actually shows, so both are
            // compared.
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
        // With the minuend hidden there are no balls, and the four crosses lie on places 0 to 3.
        // Choosing 2 keeps them there, as there are still fewer balls than crosses; choosing 9, in
        // the next row, moves them to the last four balls, 8, 7, 6, 5.
        QTest::newRow("minuend hidden, a smaller one chosen") << QList<bool>{true, false, false} << 0 << 2
                                                              << QList<int>{0, 4, 5} << QList<int>{0, 1, 2, 3}
                                                              << QList<int>{2, 4, 5} << QList<int>{0, 1, 2, 3};
        QTest::newRow("minuend hidden, the right one chosen") << QList<bool>{true, false, false} << 0 << 9
                                                              << QList<int>{0, 4, 5} << QList<int>{0, 1, 2, 3}
                                                              << QList<int>{9, 4, 5} << QList<int>{8, 7, 6, 5};
        // A hidden subtrahend shows no crosses at first, hence the empty list; choosing 3 then
        // crosses out the last three of the nine balls.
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
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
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
        // The second sentence hides its subtrahend, so it draws no crosses of its own, and any
        // cross counted below would be one of the four left by the first.
        subt.setNewIlustracao({8, 5, 3}, {false, true, false});
        QCOMPARE(bolas(subt.AmenosB), 8);
        QCOMPARE(cruzes(subt.AmenosB), 0);
    }

    void multiplicationShowsBasketsAndTheProduct()
    {
        TestEnv env;
        IlustracaoMult mult;
        // The numbers are the baskets, the oranges in each, and the product. Only the product is
        // hidden, so the baskets come filled and the ball part stays empty until a choice.
        mult.setNewIlustracao({9, 3, 27}, {false, false, true});
        IlustracaoDeProduto *p = mult.AvezesB;
        QCOMPARE(p->cestos.size(), 9);
        QList<QPointF> sitios;
        for (CestoDeFruta *c : p->cestos) {
            QCOMPARE(laranjas(c), 3);
            QCOMPARE(peca(c->laranjas, 0)->currentLabel(), QStringLiteral("laranja"));
            // A basket is drawn in units of one orange place, so its scale is the layout's passo,
            // the size of such a place in the picture.
            QCOMPARE(c->scale(), p->arranjo.passo);
            sitios << c->pos();
        }
        QCOMPARE(sitios, p->arranjo.cestos);
        QCOMPARE(bolas(mult.C), 0);
        // 26 is deliberately not 9 x 3: the balls show the number chosen, right or wrong, while
        // the baskets stay as they are.
        mult.mudaNumero(26, 2);
        QCOMPARE(bolas(mult.C), 26);
        QCOMPARE(peca(mult.C->camadaBolas, 0)->currentLabel(), QStringLiteral("6"));
        // The same sentence again looks the same: nothing in the picture is left to chance.
        mult.setNewIlustracao({9, 3, 27}, {false, false, true});
        for (int i = 0; i < 9; ++i)
            QCOMPARE(p->cestos[i]->pos(), sitios[i]);
    }

    void multiplicationFillsEmptyBasketsWithTheChosenFactor()
    {
        TestEnv env;
        IlustracaoMult mult;
        // With the second factor hidden, the number of baskets is known but not what they hold, so
        // four empty baskets stand beside the 20 balls of the product.
        mult.setNewIlustracao({4, 5, 20}, {false, true, false});
        QCOMPARE(mult.AvezesB->cestos.size(), 4);
        for (CestoDeFruta *c : mult.AvezesB->cestos)
            QCOMPARE(laranjas(c), 0);
        QCOMPARE(bolas(mult.C), 20);
        // Place 1 is the hidden factor, so 6 goes into each of the four baskets, although 4 x 6 is
        // not the 20 shown.
        mult.mudaNumero(6, 1);
        QCOMPARE(mult.AvezesB->nLaranjas, 6);
        for (CestoDeFruta *c : mult.AvezesB->cestos)
            QCOMPARE(laranjas(c), 6);
        // A new sentence clears the baskets of the last one.
        mult.setNewIlustracao({2, 3, 6}, {false, false, true});
        // Counts the items really under the part instead of the cestos list, so a basket dropped
        // from the list but left in the scene would show up as a third child.
        QCOMPARE(mult.AvezesB->childItems().size(), 2);
    }

    void orangesStandInRowsOfFiveFromTheBottom_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("porLinha");
        QTest::newRow("fewer than five") << 3 << 5;
        QTest::newRow("a second row begun") << 7 << 5;
        QTest::newRow("two fives to a row") << 12 << 10;
        QTest::newRow("empty") << 0 << 5;
    }
    void orangesStandInRowsOfFiveFromTheBottom()
    {
        QFETCH(int, n);
        QFETCH(int, porLinha);
        // In places, one to an orange: the first row centred and sunk behind the rim, each next
        // row a place higher over the same columns, the fives of a row a little apart.
        const QList<QPointF> dados = Cestos::lugares(n, porLinha);
        QCOMPARE(dados.size(), n);
        // From the second row on, an orange is compared with the one a row length earlier, with y
        // growing downwards, so one place higher is -1. With 12 oranges in rows of 10, orange 10
        // stands above orange 0, and orange 5, which begins the second five of the bottom row,
        // must be more than one place from orange 4.
        for (int i = 0; i < n; ++i) {
            const QString qual = QString::number(i);
            if (i >= porLinha)
                QVERIFY2((dados[i] - dados[i - porLinha] - QPointF(0, -1)).manhattanLength() < 1e-9, qPrintable(qual));
            else if (i % 5 != 0)
                QVERIFY2((dados[i] - dados[i - 1] - QPointF(1, 0)).manhattanLength() < 1e-9, qPrintable(qual));
            else if (i > 0)
                QVERIFY2(dados[i].y() == dados[i - 1].y() && dados[i].x() - dados[i - 1].x() > 1, qPrintable(qual));
        }
        // The bottom row is centred when its ends mirror each other: for 3 oranges these are
        // places 0 and 2, as the row is not full. Centres less than half a place above zero leave
        // the lower part of the oranges below the line. An empty heap has no first orange to ask
        // for.
        if (n > 0) {
            QVERIFY(qAbs(dados.first().x() + dados[qMin(n, porLinha) - 1].x()) < 1e-9);
            QVERIFY(dados.first().y() < 0 && dados.first().y() > -0.5);
        }

        TestEnv env;
        CestoDeFruta cesto(CestoDeFruta::Fruta::Bola);
        QCOMPARE(cesto.child(QStringLiteral("laranjas")), cesto.laranjas);
        cesto.poeLaranjas(n, porLinha);
        QCOMPARE(laranjas(&cesto), n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(peca(cesto.laranjas, i)->pos(), dados[i]);
        // The box here is the outline that the basket's shape claims for itself, so this holds the
        // drawing to that outline and the oranges to the drawing.
        contaveis({&cesto}, cesto.mapRectToScene(cesto.forma.limites()), n, 0);
    }

    void aRefilledBasketTakesTheShapeOfItsNewHeap()
    {
        TestEnv env;
        CestoDeFruta cesto;
        // The larger heap goes in first, so that oranges or an outline left over from it would
        // show once the basket is refilled with fewer.
        cesto.poeLaranjas(15);
        const QRectF alta = desenhoDoCesto(&cesto);
        cesto.poeLaranjas(4);
        QCOMPARE(laranjas(&cesto), 4);
        Clip *laranja = peca(cesto.laranjas, 0);
        QCOMPARE(laranja->lookId(), QStringLiteral("laranja"));
        QCOMPARE(laranja->currentFrame(), 1);
        // One row of four needs a lower handle and a narrower rim than three rows of five.
        const QRectF baixa = desenhoDoCesto(&cesto);
        // The call gave no row length, yet the outline equals that of a heap in rows of five, so
        // five is what a basket uses by default.
        QCOMPARE(baixa, Cestos::forma(4, 5).limites());
        QVERIFY(baixa.height() < alta.height());
        QVERIFY(baixa.width() < alta.width());
        contaveis({&cesto}, baixa, 4, 0);
    }

    void theLayoutGivesTheOrangesTheLargestPlace_data()
    {
        QTest::addColumn<int>("nCestos");
        QTest::addColumn<int>("n");
        QTest::addColumn<QSizeF>("caixa");
        QTest::addColumn<int>("porLinha");
        QTest::addColumn<QList<int>>("filas"); // baskets in each row, top first
        // The layout weighs the height of the heap against the number of basket rows. In fives, 25
        // oranges stand five rows high and the nine baskets fit best in two rows; 11 oranges stand
        // only three high, and three rows of baskets leave them larger.
        QTest::newRow("nine baskets of 25") << 9 << 25 << QSizeF(400, 200) << 5 << QList<int>{5, 4};
        QTest::newRow("nine baskets of 11") << 9 << 11 << QSizeF(400, 200) << 5 << QList<int>{3, 3, 3};
        QTest::newRow("two baskets of 25") << 2 << 25 << QSizeF(400, 200) << 5 << QList<int>{2};
        QTest::newRow("five baskets of 10") << 5 << 10 << QSizeF(400, 200) << 5 << QList<int>{3, 2};
        // A box this low favours a wide heap: 100 oranges in rows of 20 are five rows high, where
        // rows of five would make twenty.
        QTest::newRow("a hundred in one low basket") << 1 << 100 << QSizeF(450, 125) << 20 << QList<int>{1};
        // With no baskets both lists stay empty, and the check on the last row asks for more than
        // one row before it looks at either end.
        QTest::newRow("no baskets") << 0 << 5 << QSizeF(400, 200) << 5 << QList<int>{};
    }
    void theLayoutGivesTheOrangesTheLargestPlace()
    {
        QFETCH(int, nCestos);
        QFETCH(int, n);
        QFETCH(QSizeF, caixa);
        QFETCH(int, porLinha);
        QFETCH(QList<int>, filas);
        const Cestos::Arranjo a = Cestos::arranja(nCestos, n, caixa);
        QCOMPARE(a.porLinha, porLinha);
        QCOMPARE(a.cestos.size(), nCestos);
        QList<int> contadas;
        // Counts the baskets of each row by opening a new count when y changes, which relies on
        // the layout listing them row by row from the top. The comparison is exact, so the baskets
        // of a row must share the very same y.
        for (int i = 0; i < a.cestos.size(); ++i) {
            if (i == 0 || a.cestos[i].y() != a.cestos[i - 1].y())
                contadas << 0;
            ++contadas.back();
        }
        // In the check that follows, the ends of the last row must mirror each other: five baskets
        // in rows of 3 and 2 have that row's ends at 5 - 2 = 3 and at 4.
        QCOMPARE(contadas, filas);
        // A shorter last row stands in the middle.
        if (filas.size() > 1 && filas.back() < filas.front())
            QCOMPARE(a.cestos.back().x() + a.cestos[nCestos - filas.back()].x(), 0.0);
    }

    void divisionLaysTheHeapAboveTheBaskets_data()
    {
        QTest::addColumn<int>("dividendo");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("porLinha");
        QTest::newRow("short heap") << 17 << 5 << 15;
        // 45 oranges fill three rows of 15 exactly. The change to rows of 20 falls between this
        // heap and the next row's 46, so the two together pin the limit.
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
        // The heap in rows of that many, evenly spaced and no closer than an orange is wide.
        const qreal lado = IlustracaoDeDivisao::kLadoLaranja * d->escalaLaranja;
        const qreal passo = d->laranjas[1]->x() - d->laranjas[0]->x();
        const qreal entreLinhas = d->laranjas[porLinha]->y() - d->laranjas[0]->y(); // every heap here has a second row
        QVERIFY(passo >= lado && entreLinhas >= lado);
        // Inside a row an orange is compared with the one before it, and at the start of a row
        // with the one a row length back. In a heap of 17 in rows of 15, orange 15 is measured
        // from orange 0 and orange 16 from orange 15.
        for (int i = 1; i < dividendo; ++i) {
            const QPointF antes = d->laranjas[i % porLinha ? i - 1 : i - porLinha]->pos();
            const QPointF esperado = antes + (i % porLinha ? QPointF(passo, 0) : QPointF(0, entreLinhas));
            QVERIFY2(d->laranjas[i]->pos() == esperado, qPrintable(QStringLiteral("orange %1").arg(i)));
            QCOMPARE(d->laranjas[i]->scale(), d->laranjas[0]->scale());
        }
        for (int i = 0; i < divisor; ++i) {
            QCOMPARE(d->cestos[i]->pos(), d->arranjo.cestos[i]);
            QCOMPARE(d->cestos[i]->scale(), d->arranjo.passo);
        }
        // The heap in the middle of the upper half of the picture's box, the empty baskets in the lower half.
        const QRectF caixa(-d->w / 2, -d->h / 2, d->w, d->h);
        const QRectF cima = caixa.adjusted(0, 0, 0, -d->h / 2);
        const QRectF monte = alcance(d->camadaLaranjas, {lado, lado});
        QVERIFY(cima.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(monte));
        QVERIFY((monte.center() - cima.center()).manhattanLength() < 1e-9);
        // The baskets hold nothing until a quotient is chosen, hence zero oranges and no minimum
        // size. What is still checked is that they keep to the lower half and stand apart.
        contaveis(d->cestos, d->mapRectToScene(caixa.adjusted(0, d->h / 2, 0, 0)), 0, 0);
    }

    void divisionSharesTheHeapIntoTheBaskets_data()
    {
        // The dividend is 17 with 5 baskets. A quotient of 3 takes 15 oranges and fades the first
        // 15 of the heap; 4 would need 20, so all 17 fade and the oranges numbered 17, 18 and 19
        // across the baskets, which the heap cannot supply, are crossed out.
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
        // Writes down the opacity of the heap's oranges and the label and position of those in the
        // baskets, in a fixed order, so that two moments can be compared whole.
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
        // Runs on from basket to basket without restarting, which is the numbering the table uses:
        // with four in each, number 17 is the second orange of the fifth basket.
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
        // Place 3 is the remainder, which this picture does not draw, so choosing it, and then
        // changing the choice, must leave the heap and the baskets untouched.
        div.mudaNumero(1, 3);
        div.mudaNumero(2, 3);
        QCOMPARE(quadro(), antes);
    }

    // Seen playing: the baskets overlapped and their oranges lay heaped, too many to count.
    void everyBasketAndEveryOrangeCanBeCounted_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("escolhido"); // b is the child's choice for empty baskets
        QTest::newRow("1 x 1") << 1 << 1 << false;
        QTest::newRow("5 x 10") << 5 << 10 << false;
        QTest::newRow("9 x 10") << 9 << 10 << false;
        QTest::newRow("9 x 11") << 9 << 11 << false;
        QTest::newRow("9 x 25, chosen") << 9 << 25 << true;
        QTest::newRow("2 x 25") << 2 << 25 << false;
        QTest::newRow("4 x 20, chosen") << 4 << 20 << true;
        QTest::newRow("4 x 25") << 4 << 25 << false;
        // With no baskets the counting loops have nothing to visit, and the number of baskets is
        // what this row checks.
        QTest::newRow("no baskets") << 0 << 7 << false;
        QTest::newRow("empty baskets") << 6 << 0 << false;
        QTest::newRow("none chosen yet") << 9 << 0 << true;
    }
    void everyBasketAndEveryOrangeCanBeCounted()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, escolhido);
        NoEcra f(QStringLiteral("Mult"));
        auto *mult = static_cast<IlustracaoMult *>(f.jogo->ilustracao);
        // Exactly one number is hidden: the second factor when the child is to choose it,
        // otherwise the product. A chosen row thus starts with empty baskets and fills them
        // through mudaNumero, while the others are filled at once, and both ways must end up
        // equally legible.
        mult->setNewIlustracao({a, b, a * b}, {false, escolhido, !escolhido});
        if (escolhido)
            mult->mudaNumero(b, 1);
        QCOMPARE(mult->AvezesB->cestos.size(), a);
        contaveis(mult->AvezesB->cestos, caixaDosCestos(mult->AvezesB), b, kLegivel);
    }

    void everySentenceOfThePoolsCanBeCounted()
    {
        NoEcra f(QStringLiteral("Mult"));
        auto *mult = static_cast<IlustracaoMult *>(f.jogo->ilustracao);
        for (int dificuldade = 0; dificuldade <= 3; ++dificuldade)
            for (const Aritmetica::Par &par : Aritmetica::jogadasPossiveis(Aritmetica::Operacao::Mult, dificuldade, false)) {
                // The pair is read in reverse here: its second number is the baskets and its first
                // the oranges in each. Swapping them would measure a different picture.
                const int a = par[1], b = par[0];
                mult->setNewIlustracao({a, b, a * b}, {false, false, true});
                contaveis(mult->AvezesB->cestos, caixaDosCestos(mult->AvezesB), b, kLegivel);
                // A failure inside contaveis ends only that helper, so the loop must ask for it;
                // stopping here also puts the product that failed in the report.
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("%1 x %2").arg(a).arg(b)));
            }
    }

    void everyShareOfTheDivisionPoolsCanBeCounted()
    {
        NoEcra f(QStringLiteral("Div"));
        auto *div = static_cast<IlustracaoDiv *>(f.jogo->ilustracao);
        for (int dificuldade = 1; dificuldade <= 2; ++dificuldade)
            for (const Aritmetica::Par &par : Aritmetica::jogadasPossiveis(Aritmetica::Operacao::Div, dificuldade, false)) {
                const int dividendo = par[0], divisor = par[1];
                // The quotient and the remainder are hidden, so zeros can stand in for them; the
                // loop below puts the quotients in by mudaNumero.
                div->setNewIlustracao({dividendo, divisor, 0, 0}, {false, false, true, true});
                // The right quotient, and one too many, whose extra oranges are crossed out.
                for (const int q : {dividendo / divisor, dividendo / divisor + 1}) {
                    div->mudaNumero(q, 2);
                    // The crossed-out oranges are counted too: a quotient one too high must still
                    // leave q oranges in each basket that can be told apart.
                    contaveis(div->AdivB->cestos, caixaDosCestos(div->AdivB), q, kLegivel);
                    if (QTest::currentTestFailed())
                        QFAIL(qPrintable(QStringLiteral("%1 / %2, %3 each").arg(dividendo).arg(divisor).arg(q)));
                }
            }
    }

    // Each part of a picture keeps to a box inside one of its panels, the boxes apart.
    void everyPartKeepsToItsPanel_data()
    {
        QTest::addColumn<QString>("tipo");
        for (const char *tipo : {"soma", "subt", "mult", "div"})
            QTest::newRow(tipo) << QString::fromLatin1(tipo);
    }
    void everyPartKeepsToItsPanel()
    {
        QFETCH(QString, tipo);
        TestEnv env;
        const std::unique_ptr<Ilustracao> ilustracao = nova(tipo);
        // The same four numbers serve the four kinds of picture. They need not make a true
        // sentence, because only boxes, panels and signs are compared.
        ilustracao->setNewIlustracao({12, 3, 4, 0}, {false, false, true, true});
        QList<QRectF> caixas;
        QList<QRectF> paineis;
        QList<QRectF> sinais;
        // Sorts the direct children by their real type. The boxes come from the declared w and h,
        // not from what is drawn, so a part must fit even when full. Hidden signs are left out,
        // since they cannot cover anything.
        for (QGraphicsItem *parte : ilustracao->childItems()) {
            if (const auto *n = dynamic_cast<IlustracaoDeNumero *>(parte))
                caixas << caixaDe(n, n->w, n->h);
            else if (const auto *p = dynamic_cast<IlustracaoDeProduto *>(parte))
                caixas << caixaDe(p, p->w, p->h);
            else if (const auto *d = dynamic_cast<IlustracaoDeDivisao *>(parte))
                caixas << caixaDe(d, d->w, d->h);
            else if (dynamic_cast<Button *>(parte))
                paineis << parte->mapRectToParent(parte->boundingRect());
            else if (dynamic_cast<Sinal *>(parte) && parte->isVisible())
                sinais << parte->mapRectToParent(parte->boundingRect());
        }
        // Without this, a picture whose parts were not recognised would give empty lists, and the
        // loops below would pass without comparing anything.
        QVERIFY(!caixas.isEmpty() && !paineis.isEmpty());
        // The signs stand between the parts, clear of every ball and orange.
        for (const QRectF &sinal : std::as_const(sinais))
            for (const QRectF &caixa : std::as_const(caixas))
                QVERIFY2(!sinal.intersects(caixa), "a sign over a part");
        // A box must lie wholly inside a single panel; being covered by two panels together is not
        // enough. Each pair of boxes is then compared once.
        for (int i = 0; i < caixas.size(); ++i) {
            QVERIFY2(std::any_of(paineis.begin(), paineis.end(), [&](const QRectF &p) { return p.contains(caixas[i]); }),
                     qPrintable(QStringLiteral("part %1").arg(i)));
            for (int k = i + 1; k < caixas.size(); ++k)
                QVERIFY2(!caixas[i].intersects(caixas[k]), qPrintable(QStringLiteral("parts %1 and %2").arg(i).arg(k)));
        }
    }

    void panelsFadeAndSignsShowAsThePictureShows_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("partes");
        // The part before the colon is the child's name and the part after it the label it must
        // show, so "soma:mais" looks for the child "soma" and expects its label to be "mais".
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
        // An item that accepts no mouse buttons is not given presses, so a click on the picture
        // can go to what lies beneath it.
        QCOMPARE(ilustracao->acceptedMouseButtons(), Qt::NoButton);
        for (const QString &nome : partes)
            QVERIFY2(ilustracao->child(nome), qPrintable(nome));
        // The fade runs on the test clock, so the opacity is read only after time has been moved
        // on; before that it need not have reached its final value.
        env.clock.advance(400);
        // The list mixes number parts and panels, and the cast picks out the panels; the loop
        // before has already shown that the names exist.
        for (const QString &nome : partes)
            if (auto *painel = dynamic_cast<Button *>(ilustracao->child(nome))) {
                QVERIFY(!painel->inputEnabled());
                QCOMPARE(painel->opacity(), 0.2);
                QVERIFY(painel->boundingRect().width() >= 440); // a panel spans its row
            }
        for (const QString &s : sinais) {
            const QStringList par = s.split(QLatin1Char(':'));
            // The cast gives null both for a missing child and for one of another type, so it is
            // verified before its label is read.
            auto *sinal = dynamic_cast<Sinal *>(ilustracao->child(par[0]));
            QVERIFY(sinal);
            QCOMPARE(sinal->currentLabel(), par[1]);
        }
    }
};

QTEST_MAIN(TestIlustracoes)
#include "tst_ilustracoes.moc"
