#include "choices/Boneco.h"

#include "kit/Arrasto.h"
#include "pieces/Textos.h"
#include "platform/Button.h"

namespace choices {

namespace {
constexpr int kPrimeiroNome = 6; // the figures' names in the game's texts, in their order
}

Boneco::Boneco(int k_, QPointF casa, QGraphicsItem *parent)
    : Clip(parent), but(new Button(QStringLiteral("bonecos"), look(k_), this)), k(k_), P0(casa)
{
    // The whole figure is the finger's target, thin ones too.
    but->setHitArea(QRectF(-32, -38, 64, 76));
    but->nome = Textos::txtsQEscolhas.value(kPrimeiroNome + k);
    setPos(P0);
}

void Boneco::tornaArrastavel(const QRectF &limites) { arrasto = new Arrasto(this, but, limites); }

} // namespace choices
