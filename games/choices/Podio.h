#pragma once

#include "choices/Regras.h"
#include "platform/Clip.h"

namespace choices {

// A place on the stage or podium where one character stands.
class ToyPlace : public Clip {
    Q_OBJECT
public:
    // Where a finger lets a character go onto it, about its origin, where the character's centre
    // then stands.
    static inline const QRectF kArea{-36, -42, 72, 84};

    explicit ToyPlace(QGraphicsItem *parent);

    int bonecoValor = -1; // the character on it, or -1

    void recebe(int boneco);
    void liberta() { recebe(-1); }
    bool recebeEm(QPointF scenePos) const;

private:
    Clip *m_marca;
};

// The flat stage, where the order of the places does not matter, or the podium of three numbered
// steps, where it does.
class PodioAll : public Clip {
    Q_OBJECT
public:
    explicit PodioAll(QGraphicsItem *parent);

    // place1 to place6; on the podium place1, place5 and place6 stand on the first, second and
    // third steps, on the stage place1 to place4 stand on its floor.
    QList<ToyPlace *> todos;
    QList<ToyPlace *> places; // the places in use, in order

    void setOrdem(bool ordem, int nPlaces);
    bool cheio() const;
    // The first place in use that a finger at this point lets a character onto, or -1.
    int lugarEm(QPointF scenePos) const;
    // Who stands on each place in use, in order.
    Escolhas::Foto nosLugares() const;
};

} // namespace choices
