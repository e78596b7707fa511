#include "Startup.h"

#include "Main.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QPixmapCache>

Numbix::Numbix(const QString &dataDir) : store(dataDir.isEmpty() ? Store::defaultDir() : dataDir)
{
    main = new Main(&store, &stage);
}

Numbix::~Numbix() { delete main; }

void Numbix::prepareApplication()
{
    QPixmapCache::setCacheLimit(64 * 1024);
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}
