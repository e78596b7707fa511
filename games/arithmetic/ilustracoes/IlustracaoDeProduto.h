#pragma once

#include "arithmetic/ilustracoes/ArranjoDeCestos.h"
#include "platform/Clip.h"

#include <QList>

namespace arithmetic {

class CestoDeFruta;

// A product as baskets that each hold the same number of oranges, laid out in a box centred on
// the origin so that the child can count the baskets and the oranges in each (Cestos::arranja).
class IlustracaoDeProduto : public Clip {
    Q_OBJECT
public:
    explicit IlustracaoDeProduto(QGraphicsItem *parent = nullptr);

    void config(int a, int b, qreal largura, qreal altura);
    // The baskets are laid out again: how large they can be depends on what they hold.
    void mudaValorB(int b);

    qreal w = 0;
    qreal h = 0;
    int nLaranjas = 0;
    QList<CestoDeFruta *> cestos;
    Cestos::Arranjo arranjo;
};

} // namespace arithmetic
