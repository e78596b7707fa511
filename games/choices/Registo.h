#pragma once

#include "kit/Registo.h"

namespace choices {

// The choices game's facts, from its level table.
Descritor descritor();
ModuloDeJogo modulo();

} // namespace choices
