#pragma once

#include <QStringList>

// Registers every game module under its name in the games table. A module whose facts disagree
// with the games table or the player record is left out; what disagrees is returned.
QStringList registaJogos();
