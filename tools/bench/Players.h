#pragma once

#include "shell/UserDados.h"

#include <QString>
#include <vector>

// The guest and `count` players, each well on the way through some of the games: the same for
// every run.
std::vector<UserDados> makePlayers(int count);

// "1 player", "10,000 players".
QString playersText(int count);

// Writes DIR/NumbixData.json through Main::saveData, as the app itself saves it: the players of
// makePlayers.
void writePlayers(const QString &dir, int count, bool music = true);
