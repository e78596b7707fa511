#pragma once

#include "platform/Clip.h"

class Arrasto;
class Button;

namespace choices {

// One of the characters of the shelf, picked up by the finger and set on a place.
class Boneco : public Clip {
    Q_OBJECT
public:
    // The character `k` (0 to 5), at home at `casa` in its shelf. Made draggable once on a scene.
    Boneco(int k, QPointF casa, QGraphicsItem *parent);

    static QString look(int k) { return QStringLiteral("boneco%1").arg(k); }

    Button *but;
    const int k;
    const QPointF P0;
    int podioPlace = -1; // the place it stands on, or -1
    Arrasto *arrasto = nullptr;

    void tornaArrastavel(const QRectF &limites);
};

} // namespace choices
