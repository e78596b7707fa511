/*
 * Shows a number as balls on a fixed grid, with an optional layer of crosses above them. Setting a
 * value rebuilds the balls and setting a subtraction rebuilds the crosses; both end in ajusta,
 * which places the crosses and gives the two layers one common scale and offset, so each cross
 * stays over its ball.
 */
#include "arithmetic/ilustracoes/IlustracaoDeNumero.h"

#include <algorithm>

namespace arithmetic {

namespace {

Clip *novaCamada(QGraphicsItem *parent)
{
    auto *camada = new Clip(parent);
    camada->setAcceptedMouseButtons(Qt::NoButton);
    return camada;
}

void esvazia(Clip *camada)
{
    const QList<QGraphicsItem *> pecas = camada->childItems();
    for (QGraphicsItem *peca : pecas)
        Clip::discard(peca);
}

// The layer's extent at scale 1 from where its pieces stand, so that the fit does not hang on
// how far the artwork's strokes reach.
QSizeF extensao(const Clip *camada, qreal lado)
{
    // Uniting with a null rectangle yields the other one, so the extent starts at the first piece
    // rather than at the origin.
    QRectF caixa;
    for (const QGraphicsItem *peca : camada->childItems())
        caixa |= QRectF(peca->pos() - QPointF(lado, lado) / 2, QSizeF(lado, lado));
    return caixa.size();
}

} // namespace

IlustracaoDeNumero::IlustracaoDeNumero(QGraphicsItem *parent) : Clip(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    camadaBolas = novaCamada(this);
    camadaCruzes = novaCamada(this);
}

// Blocks are 240 apart and five places take 200, which leaves a gap of one place. Ball 37 is in
// block 1, row 2, place 2, so it stands at (320, 80).
QPointF IlustracaoDeNumero::posicao(int i)
{
    const int bloco = i / 25;
    const int linha = (i % 25) / 5;
    const int lugar = i % 5;
    return {bloco * 240.0 + lugar * 40.0, linha * 40.0};
}

Clip *IlustracaoDeNumero::novaBola(const QString &estado, QGraphicsItem *parent)
{
    auto *bola = new Clip(parent);
    QStringList ids;
    for (int cor = 1; cor <= 6; ++cor) {
        ids << QStringLiteral("bolaColorida_%1").arg(cor);
        bola->addLabel(QString::number(cor), cor);
    }
    ids << QStringLiteral("bolaColorida_laranja");
    bola->addLabel(QStringLiteral("laranja"), 7);
    bola->setLook(QStringLiteral("aritmetica"), ids);
    bola->setAcceptedMouseButtons(Qt::NoButton);
    bola->gotoAndStop(estado);
    return bola;
}

void IlustracaoDeNumero::config(int n, int cor, qreal largura, qreal altura)
{
    nCor = cor;
    w = largura;
    h = altura;
    // Colour and box must be stored first, because rebuilding the balls reads them.
    mudaValor(n);
}

void IlustracaoDeNumero::mudaValor(int n)
{
    nBolas = std::max(0, n);
    pos.clear();
    for (int i = 0; i < nBolas + 50; ++i)
        pos << posicao(i);
    // Only the balls are replaced: crosses already set stay and are placed anew against the new
    // count.
    esvazia(camadaBolas);
    const QString estado = QString::number(nCor);
    for (int i = 0; i < nBolas; ++i) {
        Clip *bola = novaBola(estado, camadaBolas);
        bola->setScale(escalaBola);
        bola->setPos(pos[i]);
    }
    ajusta();
}

void IlustracaoDeNumero::subtrai(int n)
{
    esvazia(camadaCruzes);
    for (int i = 0; i < n; ++i) {
        auto *cruz = new Clip(camadaCruzes);
        cruz->setLook(QStringLiteral("aritmetica"), QStringLiteral("deleteSymbol"));
        cruz->setAcceptedMouseButtons(Qt::NoButton);
        cruz->setScale(escalaBola);
    }
    ajusta();
}

void IlustracaoDeNumero::ajusta()
{
    // Crosses take balls away from the end; once every ball is gone the rest fall on empty places.
    const QList<QGraphicsItem *> cruzes = camadaCruzes->childItems();
    const int n = int(cruzes.size());
    // With 7 balls and 3 crosses, places 6, 5 and 4 are crossed; with 3 balls and 5 crosses,
    // places 0 to 4 are.
    for (int i = 0; i < n; ++i)
        cruzes[i]->setPos(posicao(n < nBolas ? nBolas - 1 - i : i));

    const qreal lado = kLado * escalaBola;
    const QSizeF bolas = extensao(camadaBolas, lado);
    const QSizeF riscos = extensao(camadaCruzes, lado);
    const qreal largura = std::max(bolas.width(), riscos.width());
    const qreal altura = std::max(bolas.height(), riscos.height());
    qreal s = 1;
    // With no pieces both extents are zero, and the scale stays 1 instead of dividing by zero.
    if (largura > 0 && altura > 0)
        s = std::min({1.0, w / largura, h / altura});
    // Positions are ball centres, so the first one sits half a ball inside the corner. Thirty
    // balls at scale 0.4 span 440 by 200; their layer starts at -200 times the fit, and the left
    // edge falls at -220 times it.
    const QPointF canto((-largura + lado) * 0.5 * s, (-altura + lado) * 0.5 * s);
    for (Clip *camada : {camadaBolas, camadaCruzes}) {
        camada->setScale(s);
        camada->setPos(canto);
    }
}

} // namespace arithmetic
