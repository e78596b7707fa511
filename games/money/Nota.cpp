#include "money/Nota.h"

#include "kit/Arrasto.h"
#include "platform/Art.h"
#include "platform/Button.h"

namespace money {

namespace {
const QString kArt = QStringLiteral("dinheiro");
// Where a finger finds a piece whose picture is not drawn yet: a coin's disc, a note's paper.
constexpr Dinheiro::Centimos kMaiorMoeda = 200;
const QRectF kMoeda(-28, -28, 56, 56);
const QRectF kNota(-49.5, -27, 99, 54);
}

Nota::Nota(const QString &especie_, int grupo_, QGraphicsItem *parent)
    : Clip(parent), but(new Button(kArt, especie_, this)), especie(especie_), valor(Dinheiro::valorDe(especie_)), grupo(grupo_)
{
    const QRectF desenho = Art::bounds(kArt, especie);
    if (desenho.isEmpty())
        but->setHitArea(valor <= kMaiorMoeda ? kMoeda : kNota);
    else
        but->setPos(-desenho.center());
    if (desenho.width() > kLarguraMaxima)
        setScale(kLarguraMaxima / desenho.width());
}

void Nota::tornaArrastavel(const QRectF &limites) { arrasto = new Arrasto(this, but, limites); }

void Nota::podePegar(bool pode)
{
    if (but->inputEnabled() != pode)
        but->setInputEnabled(pode);
}

} // namespace money
