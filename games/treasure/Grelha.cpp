/*
 * Computes distances, rings of squares and board positions from its arguments alone, keeping no
 * state. Of the two ring functions, getPointsAtDist() ignores the grid's edges while
 * getQuadsFromDist() drops what lies outside them.
 */
#include "treasure/Grelha.h"

#include <algorithm>
#include <cstdlib>

namespace treasure::Grelha {

namespace {
constexpr int kPassoDaCamada = 8;
// From the seventh layer on, 46 - 8k would leave nothing to see: a pirate who walks over a
// square that often still leaves a small square there, the newest layer on top.
constexpr int kCamadaMinima = 6;
} // namespace

int getDistancia(QPoint a, QPoint b) { return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()); }

bool estaDentro(int k, int n) { return k >= 0 && k < n; }

bool estaDentro(QPoint q, int n) { return estaDentro(q.x(), n) && estaDentro(q.y(), n); }

QList<QPoint> getPointsAtDist(QPoint p, int d)
{
    QList<QPoint> anel;
    for (int i = -d; i <= d; ++i) {
        anel << QPoint(p.x() + i, p.y() + d - std::abs(i));
        // At both ends the two formulas give the same point, so it is added once.
        if (std::abs(i) != d)
            anel << QPoint(p.x() + i, p.y() - d + std::abs(i));
    }
    return anel;
}

QList<QPoint> getQuadsFromDist(QPoint c, int d, int n)
{
    QList<QPoint> anel;
    const int x0 = c.x();
    const int y0 = c.y();
    // Each turn takes one square from each of the four sides, starting at the corners; stopping
    // short of d keeps a corner from coming twice. Around (1,1) with d = 2 and n = 4, six of the
    // eight remain.
    for (int i = 0; i < d; ++i) {
        for (QPoint q : {QPoint(x0 - d + i, y0 - i), QPoint(x0 + d - i, y0 + i), QPoint(x0 + i, y0 - d + i),
                         QPoint(x0 - i, y0 + d - i)})
            if (estaDentro(q, n))
                anel << q;
    }
    return anel;
}

QList<QPoint> intersectArray(const QList<QPoint> &a, const QList<QPoint> &b)
{
    QList<QPoint> comum;
    for (QPoint q : a)
        if (b.contains(q))
            comum << q;
    return comum;
}

QList<QPoint> quadriculas(int n)
{
    QList<QPoint> todas;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            todas << QPoint(i, j);
    return todas;
}

int celula(int n) { return kLarguraMaxima / n; }

QPointF centro(QPoint q, int n)
{
    const qreal w = celula(n);
    // For n = 6 the cell is 66, so this is -198 and column 0 has its middle at -165.
    const qreal o = -w * n / 2;
    return {o + (q.x() + 0.5) * w, o + (q.y() + 0.5) * w};
}

int ladoDaCamada(int k) { return std::max(kLadoQuadricula - kPassoDaCamada * k, kCamadaMinima); }

} // namespace treasure::Grelha
