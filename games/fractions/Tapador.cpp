#include "fractions/Tapador.h"

#include "fractions/Caixas.h"

namespace fractions {

namespace {
constexpr qreal kSubida = 40; // how far the lid rises as it lifts off
}

Tapador::Tapador(QGraphicsItem *parent) : Clip(parent)
{
    setFrameCount(2 * kPassos);
    setLook(kArte, QStringList(2 * kPassos, QStringLiteral("tapador")));
    addLabel(QStringLiteral("tapa"), 1);
    addLabel(QStringLiteral("destapa"), kPassos + 1);
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
    stop();
}

void Tapador::comeca()
{
    if (tapado)
        gotoAndStop(kPassos);
    else
        setVisible(false);
}

void Tapador::enterFrame(int frame)
{
    Clip::enterFrame(frame);
    const bool tapando = frame <= kPassos;
    const qreal t = qreal(tapando ? frame : frame - kPassos) / kPassos;
    // Coming down, the lid grows into place from a little above; lifting off, it rises and fades.
    const qreal fora = tapando ? 1 - t : t;
    setVisible(true);
    setOpacity(1 - fora);
    setScale(1 + 0.12 * fora);
    setY(-kSubida * fora);
    setMoving(fora > 0);
    if (frame == kPassos) {
        stop();
        tapado = true;
    } else if (frame == 2 * kPassos) {
        stop();
        tapado = false;
        setVisible(false);
    }
}

} // namespace fractions
