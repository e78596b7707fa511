#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>

class QGraphicsItem;

namespace choices {

// What a photo shows of the screen, in units: the stage or podium.
inline constexpr QSizeF kTamanhoDaFoto{268, 175};

// A photo of a part of the screen: the pieces given, and the visible pieces inside them, drawn as
// the view draws them, on a plain background; `pixelsPorUnidade` pixels to a unit of the screen.
QPixmap fotografia(const QRectF &cena, const QList<QGraphicsItem *> &pecas, const QColor &fundo, qreal pixelsPorUnidade);

} // namespace choices
