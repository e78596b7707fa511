#pragma once

#include "platform/Clip.h"

#include <QList>
#include <functional>

namespace arithmetic {

// Wooden boards nailed over the picture while the child works out the answer, and torn off as
// the reward for a right one. "poeTabuasINI" and "poeTabuas" nail them on (one hammer stroke and
// one nail at a time, two nails a board); "tiraTabuas" tears them off and then calls `accaoFim`.
class Tabuas : public Clip {
    Q_OBJECT
public:
    // `golpes` hammer strokes over a picture `largura` by `altura` units, centred on the origin,
    // which the boards cover whole; askew, they stand out a little beyond it.
    Tabuas(int golpes, qreal largura, qreal altura, QGraphicsItem *parent = nullptr);

    std::function<void()> accaoFim;
    int golpes;

    bool pregadas() const;

private:
    static constexpr int kQueda = 8;    // frames of the boards falling into place
    static constexpr int kPorGolpe = 4; // frames of one stroke
    static constexpr int kArranque = 10;

    void poe(int f);
    void tira(int f);

    QList<Clip *> m_tabuas;
    QList<QPointF> m_sitios;
    QList<Clip *> m_pregos;
    Clip *m_martelo;
};

} // namespace arithmetic
