/*
 * Drives the opening pop through frame handlers, then lets the derived class wire its buttons. The
 * constructor only registers the handlers: derived constructors start the play themselves, since
 * aberta() is pure virtual here.
 */
#include "pieces/Janela.h"

#include "pieces/Cortina.h"

#include <QGraphicsSceneMouseEvent>
#include <QtMath>

namespace {
// Grows from 70 % with a small overshoot: friendly, and over in a fifth of a second.
constexpr qreal kEscalas[Janela::kAberta] = {0.7, 0.86, 1.0, 1.06, 1.02, 1.0};
}

Janela::Janela(const QString &look, QGraphicsItem *parent) : Clip(parent)
{
    setLook(QStringLiteral("janelas"), look);
    setFrameCount(kAberta);
    for (int f = 1; f <= kAberta; ++f)
        onEnter(f, [this, f] {
            setScale(kEscalas[f - 1]);
            // Opacity goes 0.6, 0.8, then full from frame 3.
            setOpacity(qMin(1.0, 0.4 + 0.2 * f));
        });
    onEnter(kLigada, [this] { aberta(); });
    onEnter(kAberta, [this] { stop(); });
}

void Janela::mousePressEvent(QGraphicsSceneMouseEvent *event) { event->accept(); }

void Janela::fecha()
{
    // Without a curtain among its ancestors the window discards only itself.
    if (Cortina *c = Cortina::de(this))
        c->recolheCortina();
    else
        discard(this);
}
