/*
 * Holds the draggable characters and keeps two records in step: the place index in each character
 * and the character number in each ToyPlace. poeNoLugar() and tiraDoLugar() change both together,
 * and resetToy() goes through the latter; writing one side alone would break the match.
 */
#include "choices/Prateleira.h"

#include "choices/Boneco.h"
#include "choices/Podio.h"
#include "platform/Button.h"

namespace choices {

namespace {
constexpr qreal kOpacidadeDaCasa = 0.25;
}

Prateleira::Prateleira(int nBonecos, PodioAll *podio, QGraphicsItem *parent) : Clip(parent), m_podio(podio)
{
    setLook(QStringLiteral("escolhas"), QStringLiteral("prateleira"));
    setAcceptedMouseButtons(Qt::NoButton);
    // The faint copies are added first so that the characters, siblings added later, are drawn
    // over them.
    for (int i = 0; i < nBonecos; ++i) {
        auto *marca = new Clip(this);
        marca->setLook(QStringLiteral("bonecos"), Boneco::look(i));
        marca->setPos(casa(i));
        marca->setOpacity(kOpacidadeDaCasa);
        marca->setAcceptedMouseButtons(Qt::NoButton);
    }
    for (int i = 0; i < nBonecos; ++i)
        toys << new Boneco(i, casa(i), this);
}

void Prateleira::resetAllToys()
{
    for (Boneco *b : std::as_const(toys))
        resetToy(b);
}

void Prateleira::resetToy(Boneco *boneco)
{
    tiraDoLugar(boneco);
    boneco->setPos(boneco->P0);
}

void Prateleira::poeNoLugar(Boneco *boneco, int lugar)
{
    ToyPlace *place = m_podio->places[lugar];
    // The occupant leaves first, while the place still names it; its number is its index in toys.
    // A character put back on its own place is not sent home.
    if (place->bonecoValor >= 0 && place->bonecoValor != boneco->k)
        resetToy(toys[place->bonecoValor]);
    tiraDoLugar(boneco);
    place->recebe(boneco->k);
    boneco->podioPlace = lugar;
    // Characters are children of the shelf, not of the podium, so the place's origin is converted
    // to shelf coordinates.
    boneco->setPos(mapFromItem(place, QPointF(0, 0)));
}

void Prateleira::tiraDoLugar(Boneco *boneco)
{
    if (boneco->podioPlace >= 0)
        m_podio->places[boneco->podioPlace]->liberta();
    boneco->podioPlace = -1;
}

void Prateleira::removeEventos()
{
    for (Boneco *b : std::as_const(toys))
        b->but->setInputEnabled(false);
}

QList<Boneco *> Prateleira::nosLugares() const
{
    QList<Boneco *> out;
    for (Boneco *b : toys)
        if (b->podioPlace >= 0)
            out << b;
    return out;
}

} // namespace choices
