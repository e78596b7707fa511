/*
 * Sorts a scene event by its type, handing the finger's scene position to the press and move
 * callbacks.
 */
#include "platform/Dedo.h"

#include <QGraphicsSceneMouseEvent>

void Dedo::observa(const QEvent *event, const std::function<void(QPointF)> &carrega,
                   const std::function<void(QPointF)> &arrasta, const std::function<void()> &larga)
{
    // Called only under the press and move cases, where the type guarantees this cast.
    const auto onde = [event] { return static_cast<const QGraphicsSceneMouseEvent *>(event)->scenePos(); };
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        carrega(onde());
        break;
    case QEvent::GraphicsSceneMouseMove:
        arrasta(onde());
        break;
    case QEvent::GraphicsSceneMouseRelease:
        larga();
        break;
    default:
        break;
    }
}
