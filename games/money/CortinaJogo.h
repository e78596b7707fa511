#pragma once

#include "platform/Clip.h"

class Button;

namespace money {

// The veil over the shop while the wallet or the till is open: a touch on it closes the open one.
class CortinaJogo : public Clip {
    Q_OBJECT
public:
    explicit CortinaJogo(QGraphicsItem *parent);

    Button *but;
};

} // namespace money
