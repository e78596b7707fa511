#include "shell/Transicao.h"

Transicao::Transicao(QGraphicsItem *parent) : Clip(parent), m_onda(new Clip(this))
{
    m_onda->setLook(QStringLiteral("transicao"), QStringLiteral("transicao_onda"));
    setAcceptedMouseButtons(Qt::NoButton);
    m_onda->setAcceptedMouseButtons(Qt::NoButton);
    setFrameCount(kFrames);
    onEnter(1, [this] {
        stop();
        setVisible(false);
    });
    for (int f = 2; f <= kFrames; ++f)
        onEnter(f, [this, f] {
            setVisible(true);
            // Eases in: the band starts slowly over the new screen and speeds away upwards.
            const qreal t = (f - 2) / qreal(kFrames - 2);
            m_onda->setPos(0, -100 - 1000 * t * t);
        });
    onEnter(kFrames, [this] { gotoAndStop(1); });
    setVisible(false);
}
