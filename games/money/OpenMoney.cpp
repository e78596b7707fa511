/*
 * Passes its own frame on to the button and sets aberta from it, true in frame 3 alone. The
 * handlers are registered before the first jump to frame 2.
 */
#include "money/OpenMoney.h"

#include "platform/Button.h"

namespace money {

OpenMoney::OpenMoney(QGraphicsItem *parent) : Clip(parent), but(new Button(this))
{
    const QString fechada = QStringLiteral("carteira_fechada");
    but->setLook(QStringLiteral("loja"), {fechada, fechada, QStringLiteral("carteira_aberta")});
    setFrameCount(3);
    for (int frame = 1; frame <= 3; ++frame)
        onEnter(frame, [this, frame] {
            but->gotoAndStop(frame);
            aberta = frame == 3;
        });
    gotoAndStop(2);
}

} // namespace money
