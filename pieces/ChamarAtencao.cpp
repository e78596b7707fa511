/*
 * Builds a short attention effect from three child clips and starts it at once. Each frame's
 * handler works out the whole pose from the frame number alone, so no state passes between frames.
 * The last frame stops the clip and discards it.
 */
#include "pieces/ChamarAtencao.h"

#include <QtMath>

ChamarAtencao::ChamarAtencao(QGraphicsItem *parent)
    : Clip(parent), m_anel(new Clip(this)), m_brilho(new Clip(this)), m_mao(new Clip(this))
{
    const QString art = QStringLiteral("atencao");
    m_anel->setLook(art, QStringLiteral("ChamarAtencao_anel"));
    m_brilho->setLook(art, QStringLiteral("ChamarAtencao_brilho"));
    m_mao->setLook(art, QStringLiteral("ChamarAtencao_mao"));
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(this), static_cast<QGraphicsItem *>(m_anel),
                                static_cast<QGraphicsItem *>(m_brilho), static_cast<QGraphicsItem *>(m_mao)})
        item->setAcceptedMouseButtons(Qt::NoButton);
    setFrameCount(kFrames);
    for (int f = 1; f <= kFrames; ++f)
        onEnter(f, [this, f] { poeFrame(f); });
    onEnter(kFrames, [this] {
        stop();
        discard(this);
    });
    gotoAndPlay(1);
}

void ChamarAtencao::poeFrame(int frame)
{
    // Three pulses of the ring, a sparkle circling it and the hand tapping towards the centre.
    const qreal t = (frame - 1) / qreal(kFrames - 1);
    // Three half-waves of the sine: with the absolute value below, the ring's scale swings between
    // 0.8 and 1.05.
    const qreal pulse = std::sin(t * 3 * M_PI);
    m_anel->setScale(0.8 + 0.25 * std::abs(pulse));
    // Fades over the last six frames: frame 35 gives 5/6, frame 40 gives 0.
    m_anel->setOpacity(frame > kFrames - 6 ? (kFrames - frame) / 6.0 : 1.0);
    // Starts straight above the centre, at (0, -48), and makes one full turn.
    const qreal angle = t * 2 * M_PI - M_PI / 2;
    m_brilho->setPos(48 * std::cos(angle), 48 * std::sin(angle));
    m_brilho->setRotation(t * 360);
    m_brilho->setOpacity(m_anel->opacity());
    m_mao->setPos(QPointF(22, 22) + QPointF(10, 10) * std::abs(pulse));
    m_mao->setOpacity(m_anel->opacity());
}
