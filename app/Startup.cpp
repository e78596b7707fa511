#include "app/Startup.h"

#include "shell/Main.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QPixmapCache>
#include <malloc.h>

Q_DECLARE_LOGGING_CATEGORY(lcMain)

Numbix::Numbix(const QString &dataDir) : store(dataDir.isEmpty() ? Store::defaultDir() : dataDir)
{
    main = new Main(&store, &stage);
}

Numbix::~Numbix() { delete main; }

void Numbix::prepareApplication()
{
#ifdef __GLIBC__
    // The pieces' pixmaps come and go with every screen. Once a few have been freed, glibc
    // would serve the next ones from a heap that never shrinks: a fixed threshold keeps every
    // large buffer mapped on its own and handed back when it goes (4 MiB less at the peak).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QPixmapCache::setCacheLimit(64 * 1024);
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}

void Numbix::logStartup(QElapsedTimer started)
{
    ::logStartup(stage, started, [this] { return main->currentLabel() == QStringLiteral("Home"); });
}

void logStartup(Stage &stage, QElapsedTimer started, std::function<bool()> ready)
{
    enum class Awaiting { FirstFrame, Ready, Nothing };
    stage.onPainted = [started, ready = std::move(ready), awaiting = Awaiting::FirstFrame]() mutable {
        if (awaiting == Awaiting::FirstFrame) {
            qCDebug(lcMain).noquote() << "First frame painted after" << started.elapsed() << "ms";
            awaiting = Awaiting::Ready;
        }
        if (awaiting == Awaiting::Ready && ready()) {
            qCDebug(lcMain).noquote() << "Ready for input after" << started.elapsed() << "ms";
            awaiting = Awaiting::Nothing;
        }
    };
}
