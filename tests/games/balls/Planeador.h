#pragma once

#include "balls/Corrida.h"
#include "balls/Programa.h"

#include <QList>

// Winning programs for the ball game's levels, to drive the rules and the panel in tests.
namespace balls {

// A program that wins level `nivel` (1 to 12) on `layout`, as a child could write it: lines of
// items in the order they are pressed, a repeat n standing for n - 1 presses of repeat (the first
// makes it 2, each further one raises it). At most five lines, none empty, none full, and no more
// forward items than the level allows. Empty when no such program was found.
QList<QList<Item>> planeia(int nivel, const Layout &layout);

// The forward items of a program: the presses of forward it costs, however often they repeat.
int frentes(const QList<QList<Item>> &programa);

// Writes the program on a Programa by the panel's edits (change line between lines), failing the
// current test at the first edit refused, and runs the expansion on the layout to its end.
// Correndo when the program could not be written.
Corrida::Fim corre(const Layout &layout, const QList<QList<Item>> &programa);

} // namespace balls
