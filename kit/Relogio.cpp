/*
 * Counts down with a repeating one-second task and draws the time left as a sector of a disc.
 * `iniciarCronometro` starts the task, and `tique` redraws the disc until nothing is left, then
 * stops and calls the action. The task captures `this`, so restarting, leaving the scene and
 * destruction each cancel it through `m_interval`.
 */
#include "kit/Relogio.h"

#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "platform/Services.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QGraphicsPathItem>
#include <QPen>
#include <cmath>

Relogio::Relogio(QGraphicsItem *parent) : Clip(parent), interior(new QGraphicsPathItem(this))
{
    setLook(QStringLiteral("pontuacao"), QStringLiteral("relogio_moldura"));
    setAcceptedMouseButtons(Qt::NoButton);
    interior->setBrush(Paleta::laranja);
    interior->setPen(Qt::NoPen);
}

Relogio::~Relogio() { Services::scheduler().cancel(m_interval); }

void Relogio::iniciarCronometro(int seconds, std::function<void()> action)
{
    tempo = seconds;
    m_restante = seconds;
    accaoFinal = std::move(action);
    Services::scheduler().cancel(m_interval);
    m_interval = Services::scheduler().every(1000, 0, [this] { tique(); });
}

void Relogio::stopCrono() { Services::scheduler().cancel(std::exchange(m_interval, 0)); }

void Relogio::tique()
{
    if (m_restante > 0) {
        // Drawn before the decrement, so the first tick shows the full disc: from 3 seconds the
        // ticks draw 3/3, 2/3 and 1/3, and the fourth clears it. A start at 0 never reaches this
        // division.
        interior->setPath(disco(2 * M_PI * m_restante / tempo));
        Sons::somRelogio.play();
        --m_restante;
        return;
    }
    interior->setPath({});
    // Stopped first, so the action already finds `aContar()` false.
    stopCrono();
    if (accaoFinal)
        accaoFinal();
}

QPainterPath Relogio::disco(double angle, int radius)
{
    QPainterPath path(QPointF(0, 0));
    // Ten chords stand in for the arc. Starting at -π/2 puts the first point at the top, and as y
    // grows downwards, larger angles turn clockwise.
    for (int i = 0; i <= 10; ++i) {
        const double a = -M_PI / 2 + i * angle / 10;
        path.lineTo(radius * std::cos(a), radius * std::sin(a));
    }
    path.lineTo(0, 0);
    return path;
}

QVariant Relogio::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // A clock taken off the screen with its game's state stops, as the child can no longer see it.
    if (change == ItemSceneHasChanged && !value.value<QGraphicsScene *>())
        stopCrono();
    return Clip::itemChange(change, value);
}
