#pragma once

#include <QColor>
#include <QGraphicsEffect>

// Paints a piece towards one colour: every channel becomes channel × (1 − amount) +
// tint × amount; the opacity of each pixel is kept.
class TintEffect : public QGraphicsEffect {
public:
    TintEffect(QRgb tint, qreal amount, QObject *parent = nullptr);
    QRgb tint() const { return m_tint; }
    qreal amount() const { return m_amount; }

    static QImage tinted(const QImage &image, QRgb tint, qreal amount);

protected:
    void draw(QPainter *painter) override;

private:
    QRgb m_tint;
    qreal m_amount;
};
