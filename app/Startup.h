#pragma once

#include "platform/Stage.h"
#include "platform/Store.h"

#include <QElapsedTimer>
#include <functional>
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

    // Raises the pixmap cache so that cached pieces pay off, keeps large buffers out of the
    // heap, and embeds the app's font.
    static void prepareApplication();
    // Logs the start-up as `logStartup` below: ready once the maker's logo has handed over
    // to the home screen, which takes touches from then on.
    void logStartup(QElapsedTimer started);
};

// Tells the debug log when `stage` has painted its first frame and then its first frame once
// `ready` holds, in milliseconds since `started`: how long a child waits to see the app and to
// touch it. The start-up benchmark reads these lines.
void logStartup(Stage &stage, QElapsedTimer started, std::function<bool()> ready);
