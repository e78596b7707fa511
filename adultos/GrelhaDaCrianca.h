#pragma once

#include "adultos/Progresso.h"
#include "platform/Clip.h"

namespace adultos {

// One child's medals: a row per game with its stars as the games list shows them, and a cell
// per level with its medal as the level chooser draws it, a locked level faded as there.
class GrelhaDaCrianca : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kAlturaDaLinha = 56;

    explicit GrelhaDaCrianca(const Crianca &crianca, QGraphicsItem *parent = nullptr);
};

} // namespace adultos
