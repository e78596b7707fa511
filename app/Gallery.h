#pragma once

#include <QString>

// Renders every screen and window into PNG files at 960 × 1600, driving the app with the
// manual clock, for looking at the art without clicking through the app.
namespace Gallery {
int run(const QString &dir, quint64 seed);
}
