#include "Jogos.h"

// One line per game module, in games-table order, as `Modulos::regista("Soma", ...)`: an
// explicit list, because a linker may drop self-registering objects from a static library.
// A game without a line here opens an empty host area.
void registaJogos() {}
