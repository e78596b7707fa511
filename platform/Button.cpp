#include "platform/Button.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>

Button::Button(QGraphicsItem *parent) : Clip(parent)
{
    setInputEnabled(true);
}

Button::Button(const QString &file, const QString &id, QGraphicsItem *parent) : Button(parent)
{
    setLook(file, id);
}

void Button::setInputEnabled(bool on)
{
    m_inputEnabled = on;
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(on);
    setAcceptTouchEvents(false);
    if (on)
        setCursor(Qt::PointingHandCursor);
    else {
        unsetCursor();
        solta();
    }
}

void Button::setHitArea(const QRectF &area)
{
    prepareGeometryChange();
    m_hitArea = area;
}

QRectF Button::boundingRect() const { return Clip::boundingRect() | m_hitArea; }

QPainterPath Button::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void Button::click()
{
    if (m_inputEnabled && accao)
        accao();
}

// The feedback scale lives in the item's own transform, about the centre of its look, so that
// the scale and position that layouts give a button stay theirs.
void Button::setLookScale(qreal s)
{
    const QPointF c = boundingRect().center();
    setTransform(QTransform::fromTranslate(c.x(), c.y()).scale(s, s).translate(-c.x(), -c.y()));
}

void Button::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = true;
    setLookScale(0.93);
    event->accept();
    if (segura)
        segura(true);
}

void Button::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_pressed)
        setLookScale(sobreOBotao(event->pos()) ? 0.93 : 1.0);
}

// Whether the finger is on the button as it is laid out: the dip of a press and the growth under
// the pointer move its edges, and a finger near an edge would otherwise slip off without moving.
bool Button::sobreOBotao(QPointF p) const { return contains(transform().map(p)); }

void Button::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool inside = sobreOBotao(event->pos());
    const bool wasPressed = m_pressed;
    solta();
    if (wasPressed && inside)
        click();
}

void Button::solta()
{
    const bool estavaPreso = m_pressed;
    m_pressed = false;
    setLookScale(1.0);
    if (estavaPreso && segura)
        segura(false);
}

void Button::hoverEnterEvent(QGraphicsSceneHoverEvent *) { if (!m_pressed) setLookScale(1.05); }

void Button::hoverLeaveEvent(QGraphicsSceneHoverEvent *) { if (!m_pressed) setLookScale(1.0); }

bool Button::sceneEvent(QEvent *event)
{
    // Another piece took the finger (a strip being dragged): this press is over without a click.
    if (event->type() == QEvent::UngrabMouse)
        solta();
    return Clip::sceneEvent(event);
}
