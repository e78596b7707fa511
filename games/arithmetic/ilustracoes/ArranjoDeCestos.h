#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace arithmetic {

// Baskets of oranges laid out so that a child can count both: the baskets stand apart in a grid
// and each basket holds its oranges in rows of five, the way the balls of a number stand. Every
// measure of a basket is in oranges' places (one place holds one orange), taken from the middle
// of its front rim; the layout then picks the size of a place that lets everything fit the box.
namespace Cestos {

// A basket's outline around the middle of its front rim, in oranges' places.
struct Forma {
    qreal largura = 0; // of the rim
    qreal asa = 0;     // how high the handle rises above the rim
    qreal fundo = 0;   // how deep the wall reaches below the rim

    // Everything the basket draws, its strokes included.
    QRectF limites() const;
};

// How far a stroke of the basket's drawing reaches beyond the outline, in oranges' places.
inline constexpr qreal kTraco = 0.06;

// The basket that holds `laranjas` in rows of `porLinha` (a multiple of five, or the whole
// number when it is less than five). An empty basket is shaped for one row of five.
Forma forma(int laranjas, int porLinha);

// Where the oranges stand: rows of `porLinha` filled from the bottom, the groups of five of a row
// a little apart, and the bottom row sunk behind the rim.
QList<QPointF> lugares(int laranjas, int porLinha);

struct Arranjo {
    qreal passo = 0;         // an orange's place, in the box's units
    int porLinha = 5;        // oranges in a full row of every basket
    Forma forma;             // every basket's, in places
    QList<QPointF> cestos;   // the middle of each basket's front rim, around the box's centre
};

// The largest place at which `nCestos` baskets of `laranjas` oranges fit a box centred on the
// origin: the baskets in rows, a shorter last row in the middle, the grid centred in the box.
Arranjo arranja(int nCestos, int laranjas, const QSizeF &caixa);

} // namespace Cestos

} // namespace arithmetic
