#pragma once

#include "kit/Registo.h"

namespace treasure {

// The treasure hunt's facts, from its level table.
Descritor descritor();
ModuloDeJogo modulo();

} // namespace treasure
