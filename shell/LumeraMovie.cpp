/*
 * Plays the opening logo as a clip in which each frame's look is computed from its number alone.
 * The constructor hooks poeFrame to every frame and an ending to the last one, which stops the
 * clip and hands over. A press jumps to that same last frame, so skipping and watching to the end
 * finish the same way.
 */
#include "shell/LumeraMovie.h"

#include <QGraphicsSceneMouseEvent>
#include <QtMath>

namespace {
const QString kArt = QStringLiteral("lumera");
constexpr QPointF kMascote(240, 330);
constexpr QPointF kNome(240, 520);
constexpr QPointF kEstrelas[] = {{130, 230}, {350, 250}, {110, 420}, {370, 440}};

qreal clamp01(qreal x) { return qBound(0.0, x, 1.0); }

// An overshooting ease, for a bouncy pop.
qreal easeOutBack(qreal t)
{
    const qreal c = 1.7;
    const qreal u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}
} // namespace

LumeraMovie::LumeraMovie(std::function<void()> accaoFim, QGraphicsItem *parent)
    : Clip(parent), m_accaoFim(std::move(accaoFim)), m_mascote(new Clip(this)), m_nome(new Clip(this))
{
    setLook(kArt, QStringLiteral("LumeraMovie_fundo"));
    m_mascote->setLook(kArt, QStringLiteral("LumeraMovie_mascote"));
    m_mascote->setPos(kMascote);
    m_nome->setLook(kArt, QStringLiteral("LumeraMovie_nome"));
    for (size_t i = 0; i < m_estrelas.size(); ++i) {
        m_estrelas[i] = new Clip(this);
        m_estrelas[i]->setLook(kArt, QStringLiteral("LumeraMovie_estrela"));
        m_estrelas[i]->setPos(kEstrelas[i]);
    }
    setFrameCount(kFrames);
    for (int f = 1; f <= kFrames; ++f)
        onEnter(f, [this, f] { poeFrame(f); });
    onEnter(kFrames, [this] {
        stop();
        // The callback is moved out before it runs, so a second arrival at the last frame finds
        // none.
        if (auto fim = std::exchange(m_accaoFim, nullptr))
            fim();
    });
    poeFrame(1);
}

void LumeraMovie::poeFrame(int f)
{
    m_mascote->setScale(easeOutBack(clamp01((f - 1) / 18.0)));
    // At frame 21 this is 0.5: the name is half opaque and 30 * 0.25 = 7.5 units below its final
    // place.
    const qreal nome = clamp01((f - 14) / 14.0);
    m_nome->setOpacity(nome);
    m_nome->setPos(kNome + QPointF(0, 30 * (1 - nome) * (1 - nome)));
    for (size_t i = 0; i < m_estrelas.size(); ++i) {
        // Each star starts 6 frames after the one before: star 2 runs from frame 36 to 48 and
        // peaks at scale 1.2 on frame 42.
        const qreal t = clamp01((f - 24 - 6 * int(i)) / 12.0);
        m_estrelas[i]->setScale(std::sin(t * M_PI) * 1.2);
        m_estrelas[i]->setRotation(t * 90);
    }
    // The whole logo fades out over the last frames, onto the app's own screens.
    setOpacity(clamp01((kFrames - f) / 8.0));
}

void LumeraMovie::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    gotoAndStop(kFrames);
}
