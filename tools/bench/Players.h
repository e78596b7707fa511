#pragma once

#include <QString>

// Writes DIR/NumbixData.json through Main::saveData, as the app itself saves it: the guest and
// `count` players, each well on the way through some of the games.
void writePlayers(const QString &dir, int count, bool music = true);
