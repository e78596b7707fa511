#pragma once

#include "kit/Registo.h"

namespace money {

// The money game's facts, from its level table.
Descritor descritor();
ModuloDeJogo modulo();

} // namespace money
