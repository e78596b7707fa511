#pragma once

#include "kit/Registo.h"

namespace compare {

// The comparison game's facts, from its level table.
Descritor descritor();
ModuloDeJogo modulo();

} // namespace compare
