#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>

namespace treasure {

// The square grid of n by n squares. A square is (column, row), column 0 at the left and row 0
// at the top; distances are counted in squares walked up, down, left or right, never
// diagonally, which with no obstacles is the difference of the columns plus that of the rows.
// Where a list's order is given it is kept, because the game paints and judges in that order.
namespace Grelha {

// A square's picture is drawn at this size and scaled to the cell.
inline constexpr int kLadoQuadricula = 46;
// The grid takes at most this width on the board, whatever its side.
inline constexpr int kLarguraMaxima = 400;

int getDistancia(QPoint a, QPoint b);
bool estaDentro(int k, int n);
bool estaDentro(QPoint q, int n);
// Every point at distance d from p, off the grid too: for i from -d to d, (p0 + i, p1 + d - |i|)
// and, but at the two ends, (p0 + i, p1 - d + |i|). Just p for d = 0.
QList<QPoint> getPointsAtDist(QPoint p, int d);
// The grid squares at distance d from c, side by side round the diamond, each once; none for
// d = 0.
QList<QPoint> getQuadsFromDist(QPoint c, int d, int n);
// The elements of a, in a's order, that b also holds.
QList<QPoint> intersectArray(const QList<QPoint> &a, const QList<QPoint> &b);
// Every square of the grid, column by column and down each column.
QList<QPoint> quadriculas(int n);

// The cell's side in whole units, so that 6 squares make 396, not 400.
int celula(int n);
// Where a square's middle stands on the board, whose origin is the grid's middle.
QPointF centro(QPoint q, int n);
// The side of the paint layer at place k on a square (0 the oldest): each newer layer is 8
// units smaller, nested inside the one before.
int ladoDaCamada(int k);

} // namespace Grelha

} // namespace treasure
