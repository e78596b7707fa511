/*
 * Stops on its last frame before calling accaoFinal, which may be empty, and rewinds on request.
 */
#include "pieces/AnimacaoAjuda.h"

AnimacaoAjuda::AnimacaoAjuda(int frames, QGraphicsItem *parent) : Clip(parent)
{
    // At least two frames, because play starts from the second.
    setFrameCount(qMax(2, frames));
    onEnter(totalFrames(), [this] {
        stop();
        if (accaoFinal)
            accaoFinal();
    });
}

void AnimacaoAjuda::reinicia()
{
    if (auto *inner = dynamic_cast<Clip *>(child(QStringLiteral("anim"))))
        inner->gotoAndStop(1);
    gotoAndStop(1);
}
