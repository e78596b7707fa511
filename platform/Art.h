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
    // Draws the element over its bounds (and their margin) through the painter's transform,
    // from the picture `held` for the piece. With `stretch`, a piece whose size has changed
    // stretches the picture it holds rather than having a new one rendered.
    static void paint(QPainter *painter, const QString &file, const QString &id, const QRectF &bounds, Picture &held,
                      bool stretch = false);
    // Every "file#id" asked for and not found so far: the gallery fails on any.
    static QStringList missing();
};
