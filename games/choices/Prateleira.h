#pragma once

#include "platform/Clip.h"

namespace choices {

class Boneco;
class PodioAll;

// The shelf of the level's characters, each at its home with a faint copy of itself behind it
// that shows where it goes back to. The characters are dragged from here onto the places of
// the podium below it.
class Prateleira : public Clip {
    Q_OBJECT
public:
    // Where a held character's centre may go, in the shelf: the shelf and the podium.
    static inline const QRectF kLimites{10, 0, 420, 300};

    Prateleira(int nBonecos, PodioAll *podio, QGraphicsItem *parent);

    static QPointF casa(int i) { return {35 + 75.0 * i, 45}; }

    QList<Boneco *> toys;

    void resetAllToys();
    // Home, off the place it stood on.
    void resetToy(Boneco *boneco);
    // Onto a place in use of the podium; whoever stood there goes home.
    void poeNoLugar(Boneco *boneco, int lugar);
    // Picked up off the place it stood on, if any.
    void tiraDoLugar(Boneco *boneco);
    // The characters stop reacting to the finger.
    void removeEventos();
    // The characters standing on places, for the photo.
    QList<Boneco *> nosLugares() const;

private:
    PodioAll *m_podio;
};

} // namespace choices
