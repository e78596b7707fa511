#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;
class QSvgRenderer;

// The SVG artwork by name: <file>.svg from assets/art/ or from a game's own art/ folder, both
// compiled in under :/art/, one shared renderer per file. A picture or a clip state is a
// top-level element id, drawn in the file's own units, whose origin is the piece's
// registration point.
class Art {
public:
    // The file's renderer, parsed now if it is not kept: use it at once, since the next file
    // parsed may let it go.
    static QSvgRenderer *renderer(const QString &file);
    static bool has(const QString &file, const QString &id);
    // Empty for an id the file lacks; such a request is remembered and warned about once.
    static QRectF bounds(const QString &file, const QString &id);
    // Room left around an element's bounds for its outlines, which the bounds leave out.
    static constexpr qreal kMargem = 3;
    // A piece's hold on the rendered picture of its look. Pieces that show the same element at
    // the same size share one picture, which lives while any of them holds it.
    struct Picture {
        QString key;
        QString element;
        QSizeF scale; // device pixels per unit
        QPixmap pixmap;
    };
    // Pictures that no piece holds any more are kept in case their screen comes back, the last
    // let go first, within kSpareKiB, and only while all the pictures together stay within
    // kPicturesKiB (twice a 960 × 1600 screen): the heaviest screens set the peak of the app's
    // memory, and a spare picture there would add to it.
    static constexpr qsizetype kSpareKiB = 2 * 1024;
    static constexpr qsizetype kPicturesKiB = 12 * 1024;
    // A file's renderer holds it parsed and, once drawn, every path in the form the painter
    // takes it: some ten to sixty times the file's size, which is what it is weighed by. The
    // files used lately stay parsed within kParsedKiB of them; the others are parsed again when
    // they are needed, a millisecond or two for the larger ones.
    static constexpr qsizetype kParsedKiB = 128;
    // Draws the element over its bounds (and their margin) through the painter's transform,
    // from the picture `held` for the piece. With `stretch`, a piece whose size has changed
    // stretches the picture it holds rather than having a new one rendered.
    static void paint(QPainter *painter, const QString &file, const QString &id, const QRectF &bounds, Picture &held,
                      bool stretch = false);
    // Every "file#id" asked for and not found so far: the gallery fails on any.
    static QStringList missing();
    // The files kept parsed, the one used last first.
    static QStringList parsed();
};
