#pragma once

#include "platform/Clip.h"

#include <QList>
#include <QPointF>

namespace arithmetic {

// A number as balls the child can count: rows of five, five rows to a block of 25, blocks side
// by side. Crosses laid over the balls take some of them away. The group is centred on the
// origin and shrunk, never enlarged, to fit its box.
class IlustracaoDeNumero : public Clip {
    Q_OBJECT
public:
    // A ball drawn at scale 1 is this many units across, and so is a cross.
    static constexpr qreal kLado = 100;

    explicit IlustracaoDeNumero(QGraphicsItem *parent = nullptr);

    void config(int n, int cor, qreal largura, qreal altura);
    void mudaValor(int n);
    void subtrai(int n);

    // Where ball i stands, before the group is centred and fitted.
    static QPointF posicao(int i);
    // A ball in one of the colour states "1" to "6", or "laranja" (an orange).
    static Clip *novaBola(const QString &estado, QGraphicsItem *parent);

    int nBolas = 0;
    int nCor = 1;
    qreal w = 0;
    qreal h = 0;
    qreal escalaBola = 0.4;
    QList<QPointF> pos;
    Clip *camadaBolas = nullptr;
    Clip *camadaCruzes = nullptr; // above the balls

private:
    void ajusta();
};

} // namespace arithmetic
