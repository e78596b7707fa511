#pragma once

#include "platform/Clip.h"

class Button;

// A window that opens with a short pop over its curtain. Touches on the panel stay on it, so
// that only touches outside reach the curtain. Its buttons work from its second frame on, while it
// is still growing: a child who presses close at once is not ignored.
class Janela : public Clip {
    Q_OBJECT
public:
    static constexpr int kAberta = 6; // the frame where the window has opened and waits
    static constexpr int kLigada = 2; // the frame where its buttons start to work

    Janela(const QString &look, QGraphicsItem *parent = nullptr);

protected:
    virtual void aberta() = 0;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    // Takes the curtain that holds this window off the screen.
    void fecha();
};
