#pragma once

#include "platform/Clip.h"

namespace fractions {

// The lid that hides a cake until its answer is judged. "tapa" brings it down and leaves the
// cake covered; "destapa" lifts it off and leaves the cake in sight.
class Tapador : public Clip {
    Q_OBJECT
public:
    static constexpr int kPassos = 10;

    explicit Tapador(QGraphicsItem *parent = nullptr);

    bool tapado = false;

    // As a cake is drawn: covered at once when it is to be hidden, otherwise out of the way.
    void comeca();

protected:
    void enterFrame(int frame) override;
};

} // namespace fractions
