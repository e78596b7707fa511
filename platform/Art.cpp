#include "Art.h"

#include <QLoggingCategory>
#include <QSvgRenderer>
#include <map>
#include <memory>

Q_LOGGING_CATEGORY(lcArt, "numbix.art")

namespace {
QStringList &missingIds()
{
    static QStringList ids;
    return ids;
}
}

QSvgRenderer *Art::renderer(const QString &file)
{
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    auto &r = renderers[file];
    if (!r) {
        r = std::make_unique<QSvgRenderer>(QStringLiteral(":/art/%1.svg").arg(file));
        if (!r->isValid())
            qCWarning(lcArt) << "No artwork" << file;
    }
    return r.get();
}

bool Art::has(const QString &file, const QString &id) { return renderer(file)->elementExists(id); }

QRectF Art::bounds(const QString &file, const QString &id)
{
    QSvgRenderer *r = renderer(file);
    if (r->elementExists(id))
        return r->boundsOnElement(id);
    const QString name = file + QLatin1Char('#') + id;
    if (!missingIds().contains(name)) {
        qCWarning(lcArt) << "No artwork" << name;
        missingIds().append(name);
    }
    return {};
}

QStringList Art::missing() { return missingIds(); }
