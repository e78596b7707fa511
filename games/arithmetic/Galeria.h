#pragma once

#include "arithmetic/Regras.h"

class Galeria;

namespace arithmetic {

// The game of `op` in the gallery: the help of its first level and a level with boards; the
// division also with its boards taken off, its remainder and the choice window.
void fotos(Aritmetica::Operacao op, Galeria &galeria);

} // namespace arithmetic
