#include "kit/Arrasto.h"

#include "platform/Button.h"

#include <QGraphicsSceneMouseEvent>
#include <utility>

Arrasto::Arrasto(QGraphicsItem *peca, QGraphicsItem *pega, const QRectF &limites)
    : QGraphicsItem(peca), m_peca(peca), m_limites(limites)
{
    setFlag(ItemHasNoContents);
    pega->installSceneEventFilter(this);
    if (auto *botao = dynamic_cast<Button *>(pega))
        botao->teclado = [this](int t) { return tecla(t); };
}

bool Arrasto::tecla(int t)
{
    const bool pousar = t == Qt::Key_Return || t == Qt::Key_Enter || t == Qt::Key_Space;
    if (!m_aArrastar) {
        if (!pousar)
            return false;
        m_aArrastar = true;
        segue(m_peca->sceneBoundingRect().center());
        if (pegou)
            pegou();
        return true;
    }
    if (pousar) {
        termina(m_ultimo, false);
        return true;
    }
    const QPointF passo = t == Qt::Key_Left    ? QPointF(-kPassoDeTecla, 0)
                          : t == Qt::Key_Right ? QPointF(kPassoDeTecla, 0)
                          : t == Qt::Key_Up    ? QPointF(0, -kPassoDeTecla)
                          : t == Qt::Key_Down  ? QPointF(0, kPassoDeTecla)
                                               : QPointF();
    if (passo.isNull())
        return false;
    segue(m_ultimo + passo);
    return true;
}

QPointF Arrasto::limita(QPointF p, const QRectF &r)
{
    // With a left edge at 0 and a right edge at 100, an x of 130 becomes 100.
    return {qBound(r.left(), p.x(), r.right()), qBound(r.top(), p.y(), r.bottom())};
}

void Arrasto::segue(QPointF scenePos)
{
    const QGraphicsItem *pai = m_peca->parentItem();
    const QPointF local = limita(pai ? pai->mapFromScene(scenePos) : scenePos, m_limites);
    m_peca->setPos(local);
    // Where the piece stands, held inside its limits: a key's step from there, a drop there if
    // the finger is taken away.
    m_ultimo = pai ? pai->mapToScene(local) : local;
}

void Arrasto::termina(QPointF scenePos, bool interrompido)
{
    if (!m_aArrastar)
        return;
    // Lowered before the callback: the ungrab that follows a release then finds nothing to end,
    // and largou runs once per drag.
    m_aArrastar = false;
    if (largou)
        largou(scenePos, interrompido);
}

bool Arrasto::sceneEventFilter(QGraphicsItem *, QEvent *event)
{
    switch (event->type()) {
    // A second tap soon after the first comes as a double click after its press; a press can
    // also come with the piece still in the finger, when the window never had the release
    // (let go outside it). Either way the piece is picked up once and put down once: the game
    // counts what it takes from where.
    case QEvent::GraphicsSceneMouseDoubleClick:
    case QEvent::GraphicsSceneMousePress: {
        // The handle takes the press (and with it the finger); the piece follows from here on.
        const bool jaPegada = std::exchange(m_aArrastar, true);
        segue(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        if (!jaPegada && pegou)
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
