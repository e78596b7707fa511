#pragma once

#include "platform/Clip.h"

#include <functional>

// What the shell asks of a game module: a view it shows in its game area, started again each
// time the child opens the game, and the help its top bar's help button runs.
class Modulo : public Clip {
    Q_OBJECT
public:
    using Clip::Clip;

    // Takes the selected player's progress again and starts again from the first state.
    virtual void init() = 0;

    // The game's help; unset for a game without help.
    std::function<void()> FuncaoAjuda;
};
