#pragma once

#include "platform/Clip.h"

namespace choices {

// The picture of the podium message: the same two characters on the podium twice, swapped, and
// a sign that the two photos differ. Its origin is its top left corner.
class OrdemDiferenteImg : public Clip {
    Q_OBJECT
public:
    static constexpr QSizeF kTamanho{390, 104};

    explicit OrdemDiferenteImg(QGraphicsItem *parent = nullptr);
};

} // namespace choices
