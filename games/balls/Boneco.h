#pragma once

#include "balls/Campo.h"
#include "platform/Clip.h"

namespace balls {

// The robot: a still picture for each facing, a quarter turn to either side of each (its middle
// picture, then the new facing), and a happy and a sad end for each facing. The field shows
// the state its run has reached.
class Boneco : public Clip {
    Q_OBJECT
public:
    explicit Boneco(Campo::Facing facing, QGraphicsItem *parent = nullptr);

    Campo::Facing estado;

    void mostra(Campo::Facing facing);
    // Tick `tique` (from 1) of the turn from the current facing: "1" a left turn, "2" a right one.
    void roda(Comando volta, int tique);
    void alegre(bool contente);
};

} // namespace balls
