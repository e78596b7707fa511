/*
 * Rebuilds one basket per unit of the first factor, then lets CestoDeFruta::dispoe fill and
 * arrange them; changing the second factor keeps the baskets and repeats only that last step.
 */
#include "arithmetic/ilustracoes/IlustracaoDeProduto.h"

#include "arithmetic/ilustracoes/CestoDeFruta.h"

namespace arithmetic {

IlustracaoDeProduto::IlustracaoDeProduto(QGraphicsItem *parent) : Clip(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void IlustracaoDeProduto::config(int a, int b, qreal largura, qreal altura)
{
    w = largura;
    h = altura;
    const QList<QGraphicsItem *> antigos = childItems();
    for (QGraphicsItem *peca : antigos)
        Clip::discard(peca);
    // These pointers belong to the baskets just discarded.
    cestos.clear();
    for (int i = 0; i < a; ++i)
        cestos << new CestoDeFruta(CestoDeFruta::Fruta::Bola, this);
    mudaValorB(b);
}

void IlustracaoDeProduto::mudaValorB(int b)
{
    nLaranjas = b;
    arranjo = CestoDeFruta::dispoe(cestos, b, QSizeF(w, h));
}

} // namespace arithmetic
