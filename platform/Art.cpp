#include "Art.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSvgRenderer>

Q_LOGGING_CATEGORY(lcArt, "numbix.art")

QSvgRenderer *Art::renderer(const QString &file)
{
    static QHash<QString, QSvgRenderer *> renderers;
    auto it = renderers.find(file);
    if (it == renderers.end()) {
        auto *r = new QSvgRenderer(QStringLiteral(":/art/%1.svg").arg(file));
        if (!r->isValid())
            qCWarning(lcArt) << "No artwork" << file;
        it = renderers.insert(file, r);
    }
    return *it;
}

bool Art::has(const QString &file, const QString &id) { return renderer(file)->elementExists(id); }

QRectF Art::bounds(const QString &file, const QString &id)
{
    QSvgRenderer *r = renderer(file);
    return r->elementExists(id) ? r->boundsOnElement(id) : QRectF();
}
