#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

class QSvgRenderer;

// The SVG artwork by name: assets/art/<file>.svg, one shared renderer per file. A picture
// or a clip state is a top-level element id, drawn in the file's own units, whose origin
// is the piece's registration point.
class Art {
public:
    static QSvgRenderer *renderer(const QString &file);
    static bool has(const QString &file, const QString &id);
    // Empty for an id the file lacks; such a request is remembered and warned about once.
    static QRectF bounds(const QString &file, const QString &id);
    // Every "file#id" asked for and not found so far: the gallery fails on any.
    static QStringList missing();
};
