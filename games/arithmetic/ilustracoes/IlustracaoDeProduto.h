#pragma once

#include "Clip.h"

#include <QList>
#include <QPointF>

class CestoDeFruta;

// A product as baskets that each hold the same number of oranges, spread over a box centred on
// the origin: up to eight on a balanced pattern, any more at random places.
class IlustracaoDeProduto : public Clip {
    Q_OBJECT
public:
    static constexpr int kPosicoes = 200;

    explicit IlustracaoDeProduto(QGraphicsItem *parent = nullptr);

    void config(int a, int b, qreal largura, qreal altura);
    void mudaValorB(int b);

    // The pattern's places, as fractions of the half box.
    static const QList<QPointF> base;

    qreal w = 0;
    qreal h = 0;
    int nLaranjas = 0;
    QList<CestoDeFruta *> cestos;
    QList<QPointF> posicoes;
};
