#include "platform/Art.h"

#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

Q_LOGGING_CATEGORY(lcArt, "numbix.art")

namespace {

QStringList &missingIds()
{
    static QStringList ids;
    return ids;
}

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

struct Parsed {
    std::unique_ptr<QSvgRenderer> renderer;
    qsizetype sourceKiB = 0;
    quint64 used = 0;
};

std::map<QString, Parsed> &parsedFiles()
{
    static std::map<QString, Parsed> all;
    return all;
}

std::vector<std::pair<quint64, QString>> byLastUse()
{
    std::vector<std::pair<quint64, QString>> files;
    for (const auto &[file, parsed] : parsedFiles())
        files.emplace_back(parsed.used, file);
    std::sort(files.begin(), files.end(), std::greater<>());
    return files;
}

// Forgets the files used longest ago beyond the room; the one used last always stays.
void forgetParsedBeyondRoom()
{
    static qsizetype forgottenKiB = 0;
    const auto files = byLastUse();
    qsizetype room = Art::kParsedKiB;
    for (size_t i = 0; i < files.size(); ++i) {
        const qsizetype size = parsedFiles().at(files[i].second).sourceKiB;
        room -= size;
        if (room < 0 && i > 0) {
            parsedFiles().erase(files[i].second);
            forgottenKiB += size;
        }
    }
#ifdef __GLIBC__
    // A parsed file is thousands of small blocks, and glibc keeps the pages they leave free
    // among the blocks still in use: once a few files have gone (some megabytes of blocks), the
    // pages go back to the system, which takes about a millisecond.
    constexpr qsizetype kTrimAfterKiB = 64;
    if (forgottenKiB >= kTrimAfterKiB) {
        malloc_trim(0);
        forgottenKiB = 0;
    }
#endif
}

// An element's bounds by "file#id", kept once asked whether or not its file stays parsed: pieces
// ask for them at every change of look.
QHash<QString, QRectF> &boundsById()
{
    static QHash<QString, QRectF> all;
    return all;
}

// Forgets the pictures no piece holds, least recently taken first, beyond the spare room.
void forgetUnheld()
{
    std::vector<std::pair<quint64, QString>> unheld;
    qsizetype held = 0;
    for (auto it = pictures().cbegin(); it != pictures().cend(); ++it) {
        if (it->pixmap.isDetached())
            unheld.emplace_back(it->used, it.key());
        else
            held += kib(it->pixmap);
    }
    std::sort(unheld.begin(), unheld.end(), std::greater<>());
    qsizetype room = std::clamp<qsizetype>(Art::kPicturesKiB - held, 0, Art::kSpareKiB);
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
    QImage picture(qCeil(exact.width()), qCeil(exact.height()), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // A painter's engine stays with the image it painted, holding the buffers of the largest
        // path it drew: it paints a view of the picture's pixels, which goes once it is done.
        QImage view(picture.bits(), picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
        QPainter p(&view);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        Art::renderer(file)->render(&p, id, QRectF(Art::kMargem * sx, Art::kMargem * sy, bounds.width() * sx, bounds.height() * sy));
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(picture));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace

QSvgRenderer *Art::renderer(const QString &file)
{
    static quint64 used = 0;
    if (const auto found = parsedFiles().find(file); found != parsedFiles().end()) {
        found->second.used = ++used;
        return found->second.renderer.get();
    }
    const QString path = QStringLiteral(":/art/%1.svg").arg(file);
    auto parsed = std::make_unique<QSvgRenderer>(path);
    if (!parsed->isValid())
        qCWarning(lcArt) << "No artwork" << file;
    QSvgRenderer *r = parsed.get();
    parsedFiles()[file] = {std::move(parsed), (QFileInfo(path).size() + 1023) / 1024, ++used};
    forgetParsedBeyondRoom();
    return r;
}

bool Art::has(const QString &file, const QString &id) { return renderer(file)->elementExists(id); }

QRectF Art::bounds(const QString &file, const QString &id)
{
    const QString name = file + QLatin1Char('#') + id;
    if (const auto known = boundsById().constFind(name); known != boundsById().cend())
        return *known;
    QSvgRenderer *r = renderer(file);
    if (r->elementExists(id))
        return *boundsById().insert(name, r->boundsOnElement(id));
    if (!missingIds().contains(name)) {
        qCWarning(lcArt) << "No artwork" << name;
        missingIds().append(name);
    }
    return {};
}

QStringList Art::missing() { return missingIds(); }

QStringList Art::parsed()
{
    QStringList files;
    for (const auto &[used, file] : byLastUse())
        files << file;
    return files;
}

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
