#pragma once

#include "platform/Clip.h"

#include <array>

// The star gauge of a game: five stars, each lit for a fifth of the game's medals and half lit
// for a tenth, so that a star only shines once it has been earned in full. Frame 1 is no star
// lit, frame 11 all five.
class Estrelas : public Clip {
    Q_OBJECT
public:
    static constexpr int kEstrelas = 5;

    explicit Estrelas(QGraphicsItem *parent = nullptr);

    void setPercent(int percent);
    // Half stars lit by a percentage, 0 to 10.
    static int meias(int percent);

private:
    std::array<Clip *, kEstrelas> m_estrelas{};
};
