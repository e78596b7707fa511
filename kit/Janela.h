#pragma once

#include "Clip.h"

class Button;

// A window that opens with a short pop over its curtain. Touches on the panel stay on it, so
// that only touches outside reach the curtain. Its buttons work once it has opened.
class Janela : public Clip {
    Q_OBJECT
public:
    static constexpr int kAberta = 6; // the frame where the window has opened and waits

    Janela(const QString &look, QGraphicsItem *parent = nullptr);

protected:
    virtual void aberta() = 0;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    // Takes the curtain that holds this window off the screen.
    void fecha();
};
