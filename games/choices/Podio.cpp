/*
 * Keeps which character stands on which place, for a flat stage or a stepped podium. PodioAll
 * builds its places once; setOrdem() then picks, positions and empties those in use, and has to
 * run before the other methods mean anything. A drop point goes through lugarEm() to find its
 * place, and nosLugares() reads the arrangement off. A place holds just a character's number;
 * moving the figure is the caller's work.
 */
#include "choices/Podio.h"

#include <algorithm>

namespace choices {

namespace {
const QString kArt = QStringLiteral("escolhas");
// The steps' tops on the podium: first in the middle, second on the left, third on the right.
const QList<QPointF> kDegraus{{134, 62}, {54, 84}, {214, 98}};
// One row per number of places, starting at two: setOrdem() picks row nPlaces - 2, so a stage
// takes 2 or 3 places.
const QList<QList<QPointF>> kPalco{{{110, 99}, {190, 122}}, {{90, 89}, {154, 126}, {225, 99}}};
}

ToyPlace::ToyPlace(QGraphicsItem *parent) : Clip(parent), m_marca(new Clip(this))
{
    m_marca->setLook(kArt, QStringLiteral("toyplace"));
    setAcceptedMouseButtons(Qt::NoButton);
    m_marca->setAcceptedMouseButtons(Qt::NoButton);
}

// An empty place shows where a character may go; a character standing there covers it whole.
void ToyPlace::recebe(int boneco)
{
    bonecoValor = boneco;
    m_marca->setVisible(boneco < 0);
}

bool ToyPlace::recebeEm(QPointF scenePos) const { return isVisible() && kArea.contains(mapFromScene(scenePos)); }

PodioAll::PodioAll(QGraphicsItem *parent) : Clip(parent)
{
    setLook(kArt, QStringList{QStringLiteral("podio_noOrdem"), QStringLiteral("podio_yesOrdem")});
    addLabel(QStringLiteral("noOrdem"), 1);
    addLabel(QStringLiteral("yesOrdem"), 2);
    setAcceptedMouseButtons(Qt::NoButton);
    for (int i = 1; i <= 6; ++i) {
        auto *place = new ToyPlace(this);
        setName(place, QStringLiteral("place%1").arg(i));
        todos << place;
    }
}

void PodioAll::setOrdem(bool ordem, int nPlaces)
{
    gotoAndStop(ordem ? QStringLiteral("yesOrdem") : QStringLiteral("noOrdem"));
    places.clear();
    if (ordem) {
        ToyPlace *const noPodio[] = {todos[0], todos[4], todos[5]};
        for (int i = 0; i < nPlaces; ++i) {
            places << noPodio[i];
            places.back()->setPos(kDegraus[i]);
        }
    } else {
        for (int i = 0; i < nPlaces; ++i) {
            places << todos[i];
            places.back()->setPos(kPalco[nPlaces - 2][i]);
        }
    }
    // Places out of use are emptied as well as hidden, so no old number comes back when they are
    // used again.
    for (ToyPlace *p : std::as_const(todos)) {
        p->liberta();
        p->setVisible(places.contains(p));
    }
}

bool PodioAll::cheio() const
{
    return std::all_of(places.begin(), places.end(), [](const ToyPlace *p) { return p->bonecoValor >= 0; });
}

int PodioAll::lugarEm(QPointF scenePos) const
{
    // Areas can overlap, and the lower index wins: with three on the stage, (120, 100) lies in
    // those around (90, 89) and (154, 126), and 0 is returned.
    for (int i = 0; i < places.size(); ++i)
        if (places[i]->recebeEm(scenePos))
            return i;
    return -1;
}

Escolhas::Foto PodioAll::nosLugares() const
{
    // An empty place gives -1, so the list is a real photo only while cheio() is true.
    Escolhas::Foto f;
    for (const ToyPlace *p : places)
        f << p->bonecoValor;
    return f;
}

} // namespace choices
