/*
 * Picks balloons or confetti at random and launches the pieces one by one on a repeating timer.
 * Each launch goes through lanca, which records the piece and makes sure that one frame callback
 * is running; voa then moves every piece and drops those that have left the screen. Both timers
 * call into this object, so they are cancelled when it leaves its scene or is destroyed.
 */
#include "kit/CelebracaoMovie.h"

#include "pieces/Funcoes.h"
#include "platform/Services.h"
#include "shell/Main.h"

#include <QGraphicsScene>
#include <cmath>

namespace {
const QString kArt = QStringLiteral("festa");
constexpr int kLooksBalao = 7;
constexpr int kLooksConfeti = 6;
}

// One balloon or confetti piece: where it drifts, in units per second.
struct CelebracaoMovie::Peca {
    // The launches fill these fields by position, so their order matters.
    Clip *clip = nullptr;
    qreal x0 = 0;
    // Negative rises and positive falls; the sign also decides at which edge the piece counts as
    // gone.
    qreal vy = 0;
    qreal balanco = 0; // sideways sway, in units
    qreal fase = 0;
    qreal rodar = 0; // degrees per second
    qreal idade = 0; // seconds
};

CelebracaoMovie::CelebracaoMovie(int nivel_, QGraphicsItem *parent) : Clip(parent), nivel(nivel_)
{
    setFrameCount(kConfetis);
    setAcceptedMouseButtons(Qt::NoButton);
    onEnter(kBaloes, [this] {
        Services::scheduler().cancel(m_repeat);
        // The lower bound gives level 0 one balloon too.
        m_repeat = Services::scheduler().every(1500, qMax(1, nivel), [this] {
            ++lancados;
            auto *balao = new Clip(this);
            QStringList ids;
            for (int i = 1; i <= kLooksBalao; ++i)
                ids << QStringLiteral("balao_%1").arg(i);
            balao->setLook(kArt, ids);
            balao->setFrameCount(kLooksBalao);
            balao->gotoAndStop(Funcoes::sorteiaNum(kLooksBalao) + 1);
            const qreal x = Services::random().real() * Main::largura;
            balao->setPos(x, Main::altura + 60);
            // A draw of 0.5 gives -(70 + 20), a rise of 90 units per second.
            lanca({balao, x, -(70 + 40 * Services::random().real()), 14, Services::random().real() * 6, 0, 0});
        });
    });
    onEnter(kConfetis, [this] {
        // Level 4 gets 60 pieces, which at 80 ms apart take about 4.8 s to launch; from level 10
        // on the cap of 150 holds.
        const int total = qMin(15 * nivel, kMaxConfetis);
        Services::scheduler().cancel(m_repeat);
        m_repeat = Services::scheduler().every(80, qMax(1, total), [this] {
            ++lancados;
            auto *confeti = new Clip(this);
            confeti->setLook(kArt, QStringLiteral("confeti_%1").arg(Funcoes::sorteiaNum(kLooksConfeti) + 1));
            confeti->setScale(0.5 + Services::random().real() * 0.7);
            const qreal x = Services::random().real() * Main::largura;
            confeti->setPos(x, -20);
            // Spins either way: a draw of 0.75 gives 180 degrees per second, one of 0.25 gives
            // -180.
            const qreal rodar = (Services::random().real() - 0.5) * 720;
            lanca({confeti, x, 120 + 120 * Services::random().real(), 20, Services::random().real() * 6, rodar, 0});
        });
    });
    onEnter(kConfetis, [this] { stop(); });
    onEnter(kBaloes, [this] { stop(); });
    gotoAndStop(kBaloes + Funcoes::sorteiaNum(totalFrames() - 1));
}

CelebracaoMovie::~CelebracaoMovie()
{
    para();
    // Frees the records only; the clips are children of this item and go with it.
    qDeleteAll(m_pecas);
}

void CelebracaoMovie::lanca(Peca peca)
{
    peca.clip->setAcceptedMouseButtons(Qt::NoButton);
    m_pecas << new Peca(peca);
    if (!m_frame)
        m_frame = Services::scheduler().onFrame([this](int dt) { voa(dt); });
}

void CelebracaoMovie::voa(int dtMs)
{
    const qreal dt = dtMs / 1000.0;
    // Backwards, so that taking a piece out does not shift those still to be visited.
    for (int i = m_pecas.size() - 1; i >= 0; --i) {
        Peca &p = *m_pecas[i];
        p.idade += dt;
        // The sway is worked out afresh around x0 from the age, so it never drifts, while the
        // height adds up frame by frame.
        p.clip->setPos(p.x0 + p.balanco * std::sin(p.fase + 2.5 * p.idade), p.clip->y() + p.vy * dt);
        p.clip->setRotation(p.clip->rotation() + p.rodar * dt);
        // Balloons start 60 below the bottom edge, already past the confetti's limit of 30, so
        // each direction needs its own test.
        const bool fora = p.vy < 0 ? p.clip->y() < -120 : p.clip->y() > Main::altura + 30;
        if (fora) {
            discard(p.clip);
            delete m_pecas.takeAt(i);
        }
    }
    // The id goes back to 0 so that the next launch, if one is still due, starts the frames again.
    if (m_pecas.isEmpty())
        Services::scheduler().cancel(std::exchange(m_frame, 0));
}

void CelebracaoMovie::para()
{
    Services::scheduler().cancel(std::exchange(m_repeat, 0));
    Services::scheduler().cancel(std::exchange(m_frame, 0));
}

QVariant CelebracaoMovie::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneHasChanged && !value.value<QGraphicsScene *>())
        para();
    return Clip::itemChange(change, value);
}
