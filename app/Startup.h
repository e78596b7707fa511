#pragma once

#include "Stage.h"
#include "Store.h"

#include <memory>

class Main;

// The whole app on a stage, with whatever services are installed: the real ones in main(),
// the manual clock and the recorder in tests and in the gallery.
struct Numbix {
    explicit Numbix(const QString &dataDir);
    ~Numbix();

    Store store;
    Stage stage;
    Main *main;

    // Raises the pixmap cache so that cached pieces pay off, and embeds the app's font.
    static void prepareApplication();
};
