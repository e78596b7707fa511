#pragma once

#include "platform/Clip.h"

// A ring that pulses over a control for 40 frames to draw the child's eye, then goes away.
// Touches pass through it to the control.
class ChamarAtencao : public Clip {
    Q_OBJECT
public:
    static constexpr int kFrames = 40;
    explicit ChamarAtencao(QGraphicsItem *parent = nullptr);

private:
    void poeFrame(int frame);
    Clip *m_anel;
    Clip *m_brilho;
    Clip *m_mao;
};
