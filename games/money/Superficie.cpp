/*
 * An accepted left press goes no further to the items beneath; the bounds join the given area to
 * the clip's own.
 */
#include "money/Superficie.h"

#include <QGraphicsSceneMouseEvent>

namespace money {

Superficie::Superficie(const QRectF &area, QGraphicsItem *parent) : Clip(parent), m_area(area)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

QRectF Superficie::boundingRect() const { return Clip::boundingRect() | m_area; }

void Superficie::mousePressEvent(QGraphicsSceneMouseEvent *event) { event->accept(); }

} // namespace money
