#include "money/Nota.h"

#include "kit/Arrasto.h"
#include "pieces/Textos.h"
#include "platform/Art.h"
#include "platform/Button.h"

namespace money {

namespace {
const QString kArt = QStringLiteral("dinheiro");
// Where a finger finds a piece whose picture is not drawn yet: a coin's disc, a note's paper.
constexpr Dinheiro::Centimos kMaiorMoeda = 200;
const QRectF kMoeda(-28, -28, 56, 56);
const QRectF kNota(-49.5, -27, 99, 54);

// How a screen reader says a piece ("5 euros", "1 cent"), from the game's texts.
QString nomeDe(Dinheiro::Centimos valor)
{
    enum { Euros = 2, UmEuro, Centimos, UmCentimo };
    const bool emEuros = valor >= 100;
    const int quantos = int(emEuros ? valor / 100 : valor);
    if (quantos == 1)
        return Textos::txtsDinheiro.value(emEuros ? UmEuro : UmCentimo);
    return Textos::txtsDinheiro.value(emEuros ? Euros : Centimos).arg(quantos);
}
} // namespace

Nota::Nota(const QString &especie_, int grupo_, QGraphicsItem *parent)
    : Clip(parent), but(new Button(kArt, especie_, this)), especie(especie_), valor(Dinheiro::valorDe(especie_)), grupo(grupo_)
{
    but->nome = nomeDe(valor);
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
