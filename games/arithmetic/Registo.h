#pragma once

#include "arithmetic/Regras.h"
#include "kit/Registo.h"

namespace arithmetic {

// The facts of one of the four games, from its level table.
Descritor descritor(Aritmetica::Operacao op);
// One module per operation.
ModuloDeJogo modulo(Aritmetica::Operacao op);

} // namespace arithmetic
