#pragma once

#include <QStringList>

// Registers every game module under its name in the games table, and the grown-ups' corner that
// reads them. A module whose facts disagree with the games table or the player record is left
// out; what disagrees is returned.
QStringList registaJogos();
