#pragma once

#include "arithmetic/ilustracoes/ArranjoDeCestos.h"

#include <QGraphicsItem>

namespace arithmetic {

// One half of a wicker basket drawn to its shape, in oranges' places around the middle of the
// front rim: the back (shadow, handle, the dark inside and the back rim) goes behind the oranges,
// the front (the woven wall and its rim) before them, hiding the bottom of the lowest row. A
// basket is drawn to measure because its shape follows the oranges it holds.
class ParteDeCesto : public QGraphicsItem {
public:
    enum class Lado { Tras, Frente };

    ParteDeCesto(Lado lado, QGraphicsItem *parent);

    void molda(const Cestos::Forma &forma);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void pintaTras(QPainter *painter) const;
    void pintaFrente(QPainter *painter) const;

    const Lado m_lado;
    Cestos::Forma m_forma;
};

} // namespace arithmetic
