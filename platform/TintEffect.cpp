/*
 * Tints a graphics item by repainting its rendered pixels: draw() takes the source pixmap, passes
 * it through tinted() and paints the result in the same place.
 */
#include "platform/TintEffect.h"

#include <QPainter>

TintEffect::TintEffect(QRgb tint, qreal amount, QObject *parent)
    : QGraphicsEffect(parent), m_tint(tint), m_amount(qBound(0.0, amount, 1.0))
{
}

QImage TintEffect::tinted(const QImage &source, QRgb tint, qreal amount)
{
    // This format is not premultiplied, so the colours mix independently of opacity.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int tr = qRed(tint), tg = qGreen(tint), tb = qBlue(tint);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // A channel of 200 mixed towards 100 by 0.25 becomes 175.
            auto mix = [amount](int c, int t) { return qBound(0, qRound(c * (1 - amount) + t * amount), 255); };
            line[x] = qRgba(mix(qRed(p), tr), mix(qGreen(p), tg), mix(qBlue(p), tb), qAlpha(p));
        }
    }
    return image;
}

void TintEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    const QImage image = tinted(source.toImage(), m_tint, m_amount);
    const QTransform saved = painter->worldTransform();
    // The pixmap is already in device pixels; the painter's transform would otherwise apply twice.
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, image);
    painter->setWorldTransform(saved);
}
