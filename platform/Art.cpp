#include "platform/Art.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

Q_LOGGING_CATEGORY(lcArt, "numbix.art")

namespace {

QStringList &missingIds()
{
    static QStringList ids;
    return ids;
}

// Pictures that no piece holds any more, kept in case their screen comes back, in KiB.
constexpr qsizetype kSpareKiB = 2 * 1024;

struct Kept {
    QPixmap pixmap;
    quint64 used = 0;
};

// Every rendered picture by element, size in device pixels and pixel ratio: a hundred oranges
// are rendered once, a spinning confetto keeps its picture while it turns.
QHash<QString, Kept> &pictures()
{
    static QHash<QString, Kept> all;
    return all;
}

qsizetype kib(const QPixmap &p) { return qsizetype(p.width()) * p.height() * p.depth() / 8 / 1024; }

// Forgets the pictures no piece holds, least recently taken first, beyond the spare room.
void forgetUnheld()
{
    std::vector<std::pair<quint64, QString>> unheld;
    for (auto it = pictures().cbegin(); it != pictures().cend(); ++it)
        if (it->pixmap.isDetached())
            unheld.emplace_back(it->used, it.key());
    std::sort(unheld.begin(), unheld.end(), std::greater<>());
    qsizetype room = kSpareKiB;
    for (const auto &[used, key] : unheld) {
        room -= kib(pictures().value(key).pixmap);
        if (room < 0)
            pictures().remove(key);
    }
}

// The picture kept for `key`, rendered now if there is none.
QPixmap take(const QString &key, const std::function<QPixmap()> &render)
{
    static quint64 taken = 0;
    auto found = pictures().find(key);
    if (found == pictures().end()) {
        forgetUnheld();
        found = pictures().insert(key, {render(), 0});
    }
    found->used = ++taken;
    return found->pixmap;
}

QPixmap renderLook(const QString &file, const QString &id, const QRectF &bounds, qreal sx, qreal sy, qreal dpr)
{
    const QSizeF exact((bounds.width() + 2 * Art::kMargem) * sx, (bounds.height() + 2 * Art::kMargem) * sy);
    QPixmap pixmap(qCeil(exact.width()), qCeil(exact.height()));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Art::renderer(file)->render(&p, id, QRectF(Art::kMargem * sx, Art::kMargem * sy, bounds.width() * sx, bounds.height() * sy));
    p.end();
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace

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

void Art::paint(QPainter *painter, const QString &file, const QString &id, const QRectF &bounds, Picture &held, bool stretch)
{
    const QTransform t = painter->worldTransform();
    const qreal dpr = painter->device()->devicePixelRatio();
    const qreal sx = std::hypot(t.m11(), t.m12()) * dpr;
    const qreal sy = std::hypot(t.m21(), t.m22()) * dpr;
    const QRectF area = bounds.adjusted(-kMargem, -kMargem, kMargem, kMargem);
    const QSize size(qCeil(area.width() * sx), qCeil(area.height() * sy));
    // Drawn directly: a piece that turns or is mirrored (its picture would need resampling, which
    // costs more than rendering it), and one as large as the screen (its picture would take as
    // much memory as the window, and copying it costs about what drawing it does).
    const QSize screen(qRound(painter->device()->width() * dpr), qRound(painter->device()->height() * dpr));
    const bool upright = t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
    if (!upright || size.isEmpty() || (size.width() >= screen.width() && size.height() >= screen.height())) {
        renderer(file)->render(painter, id, bounds);
        return;
    }
    const QString element = file + QLatin1Char('#') + id;
    const QString key = QStringLiteral("%1@%2x%3@%4").arg(element).arg(size.width()).arg(size.height()).arg(dpr);
    if (held.key != key && stretch && held.element == element) {
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF drawn(held.pixmap.width() / held.scale.width(), held.pixmap.height() / held.scale.height());
        painter->drawPixmap(QRectF(area.topLeft(), drawn), held.pixmap, QRectF(held.pixmap.rect()));
        painter->restore();
        return;
    }
    if (held.key != key)
        held = {key, element, QSizeF(sx, sy), take(key, [&] { return renderLook(file, id, bounds, sx, sy, dpr); })};
    // Copied pixel for pixel at a whole device pixel, as sharp as rendering it there.
    const QPointF at = t.map(area.topLeft()) * dpr;
    painter->save();
    painter->resetTransform();
    painter->drawPixmap(QPointF(std::round(at.x()), std::round(at.y())) / dpr, held.pixmap);
    painter->restore();
}
