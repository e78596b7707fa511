#pragma once

#include "platform/Clip.h"

namespace money {

// A surface that takes the touches on it and does nothing with them: a touch on a money panel
// or on the counter is no touch on the curtain behind them, which would close the wallet.
class Superficie : public Clip {
    Q_OBJECT
public:
    explicit Superficie(const QRectF &area, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF m_area;
};

} // namespace money
