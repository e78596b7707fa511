/*
 * Turns a percentage into a frame, and each frame's handler into looks for the row of stars.
 */
#include "pieces/Estrelas.h"

#include <algorithm>

namespace {
constexpr qreal kPasso = 24;
}

Estrelas::Estrelas(QGraphicsItem *parent) : Clip(parent)
{
    setFrameCount(2 * kEstrelas + 1);
    setAcceptedMouseButtons(Qt::NoButton);
    for (int j = 0; j < kEstrelas; ++j) {
        m_estrelas[j] = new Clip(this);
        m_estrelas[j]->setAcceptedMouseButtons(Qt::NoButton);
        // Centred on the origin: x runs from -48 to 48 in steps of 24.
        m_estrelas[j]->setPos((j - (kEstrelas - 1) / 2.0) * kPasso, 0);
    }
    for (int f = 1; f <= totalFrames(); ++f)
        onEnter(f, [this, f] {
            const int acesas = f - 1;
            for (int j = 0; j < kEstrelas; ++j) {
                // For 70 %, acesas is 7: stars 0 to 2 are full, star 3 is half and star 4 empty.
                const char *id = 2 * j + 2 <= acesas ? "estrela_cheia" : 2 * j + 1 == acesas ? "estrela_meia" : "estrela_vazia";
                m_estrelas[j]->setLook(QStringLiteral("estrelas"), QString::fromLatin1(id));
            }
        });
    gotoAndStop(1);
}

void Estrelas::setPercent(int percent) { gotoAndStop(meias(percent) + 1); }

// Rounds down, so 79 still gives 7.
int Estrelas::meias(int percent) { return std::clamp(percent, 0, 100) / 10; }
