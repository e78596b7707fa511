#pragma once

#include "arithmetic/ilustracoes/ArranjoDeCestos.h"
#include "platform/Clip.h"

#include <QList>

namespace arithmetic {

class CestoDeFruta;

// A division as a heap of oranges over a row of baskets: sharing fills every basket alike and
// fades the oranges that went into them, so what is left over is the remainder.
class IlustracaoDeDivisao : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kLadoLaranja = 54;
    static constexpr qreal espaco = 35;
    static constexpr qreal kOpacidadeDada = 0.3;

    explicit IlustracaoDeDivisao(QGraphicsItem *parent = nullptr);

    void config(int dividendo, int divisor, qreal largura, qreal altura);
    void mudaValorQ(int q);

    qreal w = 0;
    qreal h = 0;
    int laranjasPorLinha = 15;
    qreal escalaLaranja = 1;
    QList<Clip *> laranjas; // the heap, in order
    QList<CestoDeFruta *> cestos;
    Cestos::Arranjo arranjo; // the baskets' layout in the lower half
    Clip *camadaLaranjas = nullptr;
    Clip *camadaCestos = nullptr;

private:
    void centra(Clip *camada, const QSizeF &lado, qreal centroY);
};

} // namespace arithmetic
