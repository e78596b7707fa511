/*
 * Builds the wallet's button as a clip of three states, where entering a state shows the picture
 * of the same number and updates aberta.
 */
#include "money/OpenMoney.h"

#include "pieces/Textos.h"
#include "platform/Button.h"

namespace money {

namespace {
constexpr int kNomeDaCarteira = 6; // in the game's texts, as a screen reader says it
}

OpenMoney::OpenMoney(QGraphicsItem *parent) : Clip(parent), but(new Button(this))
{
    but->nome = Textos::txtsDinheiro.value(kNomeDaCarteira);
    const QString fechada = QStringLiteral("carteira_fechada");
    // One picture per state: 1 and 2 share the closed wallet.
    but->setLook(QStringLiteral("loja"), {fechada, fechada, QStringLiteral("carteira_aberta")});
    setFrameCount(3);
    for (int frame = 1; frame <= 3; ++frame)
        onEnter(frame, [this, frame] {
            but->gotoAndStop(frame);
            aberta = frame == 3;
        });
    // Comes after the handlers are set, so that they apply to this first state.
    gotoAndStop(2);
}

} // namespace money
