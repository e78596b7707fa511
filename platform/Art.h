#pragma once

#include <QRectF>
#include <QString>

class QSvgRenderer;

// The SVG artwork by name: assets/art/<file>.svg, one shared renderer per file. A picture
// or a clip state is a top-level element id, drawn in the file's own units, whose origin
// is the piece's registration point.
class Art {
public:
    static QSvgRenderer *renderer(const QString &file);
    static bool has(const QString &file, const QString &id);
    static QRectF bounds(const QString &file, const QString &id);
};
