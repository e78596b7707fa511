#pragma once

#include "kit/Registo.h"

namespace fractions {

// The chocolate fractions game's facts, from its level table.
Descritor descritor();
ModuloDeJogo modulo();

} // namespace fractions
