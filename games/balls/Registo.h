#pragma once

#include "kit/Registo.h"

namespace balls {

// The ball game's facts: twelve untimed levels, all open, each scored by its run.
Descritor descritor();
ModuloDeJogo modulo();

} // namespace balls
