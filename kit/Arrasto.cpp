#include "kit/Arrasto.h"

#include <QGraphicsSceneMouseEvent>

Arrasto::Arrasto(QGraphicsItem *peca, QGraphicsItem *pega, const QRectF &limites)
    : QGraphicsItem(peca), m_peca(peca), m_limites(limites)
{
    setFlag(ItemHasNoContents);
    pega->installSceneEventFilter(this);
}

QPointF Arrasto::limita(QPointF p, const QRectF &r)
{
    return {qBound(r.left(), p.x(), r.right()), qBound(r.top(), p.y(), r.bottom())};
}

void Arrasto::segue(QPointF scenePos)
{
    m_ultimo = scenePos;
    const QPointF local = m_peca->parentItem() ? m_peca->parentItem()->mapFromScene(scenePos) : scenePos;
    m_peca->setPos(limita(local, m_limites));
}

void Arrasto::termina(QPointF scenePos, bool interrompido)
{
    if (!m_aArrastar)
        return;
    m_aArrastar = false;
    if (largou)
        largou(scenePos, interrompido);
}

bool Arrasto::sceneEventFilter(QGraphicsItem *, QEvent *event)
{
    switch (event->type()) {
    // A second tap soon after the first comes as a double click after its press: a piece already
    // in the finger stays there, one that is not is picked up as a press picks it up.
    case QEvent::GraphicsSceneMouseDoubleClick:
        if (m_aArrastar)
            return false;
        [[fallthrough]];
    case QEvent::GraphicsSceneMousePress: {
        // The handle takes the press (and with it the finger); the piece follows from here on.
        m_aArrastar = true;
        segue(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        if (pegou)
            pegou();
        return false;
    }
    case QEvent::GraphicsSceneMouseMove:
        if (!m_aArrastar)
            return false;
        segue(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        return true;
    case QEvent::GraphicsSceneMouseRelease:
        if (!m_aArrastar)
            return false;
        termina(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos(), false);
        return true;
    case QEvent::UngrabMouse:
        termina(m_ultimo, true);
        return false;
    default:
        return false;
    }
}
