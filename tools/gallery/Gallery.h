#pragma once

#include <QString>

// Renders every screen and window into PNG files at 960 × 1600, driving the app with the
// manual clock, for looking at the art without clicking through the app: the shell's screens,
// the kit's on the test game, then each registered game's own shots.
namespace Gallery {
int run(const QString &dir, quint64 seed);
}
