#pragma once

#include "platform/Clip.h"

class TextField;

namespace money {

// The sale badge: it writes the sale word on reaching its state 2.
class PromocaoMovie : public Clip {
    Q_OBJECT
public:
    explicit PromocaoMovie(QGraphicsItem *parent);

    TextField *texto;
};

} // namespace money
