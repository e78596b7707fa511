#pragma once

#include "platform/Clip.h"

class Button;

namespace money {

// The wallet button: state 2 shows the wallet closed, state 3 open.
class OpenMoney : public Clip {
    Q_OBJECT
public:
    explicit OpenMoney(QGraphicsItem *parent);

    Button *but;
    bool aberta = false;
};

} // namespace money
