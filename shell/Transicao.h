#pragma once

#include "platform/Clip.h"

// The screen-change wipe: a striped band that covers the screen the moment the change is
// made and lifts away in 0.4 s. It takes no input, so it never holds up a touch.
class Transicao : public Clip {
    Q_OBJECT
public:
    static constexpr int kFrames = 13; // frame 1 rests, 2 to 13 lift the band

    explicit Transicao(QGraphicsItem *parent = nullptr);

private:
    Clip *m_onda;
};
