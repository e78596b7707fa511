#pragma once

#include "platform/Clip.h"

#include <functional>

// A game's help animation: it rests on its first frame; played from its second it runs
// once and then calls accaoFinal.
class AnimacaoAjuda : public Clip {
    Q_OBJECT
public:
    explicit AnimacaoAjuda(int frames, QGraphicsItem *parent = nullptr);
    std::function<void()> accaoFinal;
    // Back to the first frame, the inner clip named "anim" too.
    void reinicia();
};
