/*
 * Plays a scripted demonstration on a small grid, driven by the frame number. The constructor
 * lists the squares to star and hooks frame() to each frame; monta() builds the starting board, at
 * construction and again on frame 1, so a replay begins clean. frame() gives each star its own
 * block of frames, then sends the hand to OK. The picture builds up from frame to frame, so they
 * must be entered in order.
 */
#include "treasure/AjudaTesouro.h"

#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "platform/TextField.h"
#include "treasure/Quadricula.h"
#include "treasure/Regras.h"

namespace treasure {

namespace {
const QString kArt = QStringLiteral("tesouro");
constexpr qreal kCelula = 60;
const QPointF kSitioTabuleiro(0, -40);
const QPointF kSitioOk(150, 140);
const QPointF kRepouso(150, 60);
constexpr int kInicio = 12;      // the frame the first star's way starts
constexpr int kPorEstrela = 40;  // frames for each star: its way walked, the hand, the star
constexpr int kPorPasso = 5;     // frames a square of the way takes
constexpr int kMao = 12;         // frames the hand takes to reach its square
} // namespace

HelpAnim3::HelpAnim3(QGraphicsItem *parent)
    : AnimacaoAjuda(kFrames, parent), mao(new Clip(this)), ok(new Clip(this)), m_tabuleiro(new Clip(this))
{
    m_tabuleiro->setPos(kSitioTabuleiro);
    // From (1,1) at distance 2, six squares lie on the grid: (3,1), (1,3), (0,0), (2,2), (2,0) and
    // (0,2), starred in that order.
    for (QPoint p : Grelha::getQuadsFromDist(pista, distancia, kLado))
        m_estrelas << p;
    ok->setLook(QStringLiteral("jogadores"), QStringLiteral("avancarBut"));
    ok->setScale(0.5);
    ok->setPos(kSitioOk);
    mao->setLook(kArt, QStringLiteral("mao"));
    mao->setZValue(10);
    setEnabled(false);
    setAcceptedMouseButtons(Qt::NoButton);
    for (int f = 1; f <= kFrames; ++f)
        onEnter(f, [this, f] { frame(f); });
    monta();
}

void HelpAnim3::monta()
{
    for (QGraphicsItem *c : m_tabuleiro->childItems())
        discard(c);
    quadriculas.clear();
    for (int i = 0; i < kLado; ++i) {
        QList<Quadricula *> coluna;
        for (int j = 0; j < kLado; ++j) {
            auto *q = new Quadricula(m_tabuleiro);
            q->setScale(kCelula / Quadricula::kLado);
            q->setPos((i + 0.5 - kLado / 2.0) * kCelula, (j + 0.5 - kLado / 2.0) * kCelula);
            q->setSitio(i, j);
            coluna << q;
        }
        quadriculas << coluna;
    }
    quadricula(pista)->mostraNumero(distancia, Paleta::azulEscuro);
    mao->setPos(kRepouso);
    ok->setOpacity(1);
}

// The hand is a child of this item but the squares sit inside the board, so their middles are
// mapped before the hand moves there.
QPointF HelpAnim3::sitio(const QGraphicsItem *peca) const { return mapFromItem(peca, QPointF(0, 0)); }

void HelpAnim3::frame(int f)
{
    if (f == 1) {
        monta();
        return;
    }
    // Frames 12 to 51 give star 0, 52 to 91 star 1. Before frame 12 the division also rounds to 0,
    // hence the separate test on f.
    const int k = (f - kInicio) / kPorEstrela;
    if (f >= kInicio && k < m_estrelas.size()) {
        const int t = (f - kInicio) % kPorEstrela;
        const QPoint alvo = m_estrelas[k];
        const QList<QPoint> caminho = Tesouro::caminho(pista, alvo);
        // The way there, square by square, counting up to the clue's number.
        if (t % kPorPasso == 0 && t / kPorPasso < caminho.size()) {
            Quadricula *q = quadricula(caminho[t / kPorPasso]);
            q->addPaint(Paleta::laranja, 0.7);
            q->showLittleNumber(t / kPorPasso + 1);
            Sons::pegaSinal.play();
        }
        // A way of two squares ends at t = 10, the hand lands at 22 and the star appears at 24;
        // more than five squares would not fit in the 40 frames.
        const int chega = int(caminho.size()) * kPorPasso;
        const QPointF de = k == 0 ? kRepouso : sitio(quadricula(m_estrelas[k - 1]));
        if (t >= chega && t <= chega + kMao) {
            const qreal s = qreal(t - chega) / kMao;
            mao->setPos(de + (sitio(quadricula(alvo)) - de) * (s * s * (3 - 2 * s)));
        }
        if (t == chega + kMao + 2) {
            quadricula(alvo)->star->gotoAndStop(1);
            quadricula(alvo)->star->setVisible(true);
            Sons::pim.play();
            for (QPoint p : caminho) {
                quadricula(p)->remPaint(Paleta::laranja);
                quadricula(p)->texto->setVisible(p == alvo);
            }
            quadricula(alvo)->texto->setVisible(false);
        }
        return;
    }
    // Six stars make this 252, with the click at 266 and the shining stars at 270; a seventh would
    // push the end past frame 301.
    const int fim = kInicio + int(m_estrelas.size()) * kPorEstrela;
    if (f > fim && f <= fim + kMao) {
        const QPointF de = sitio(quadricula(m_estrelas.last()));
        const qreal s = qreal(f - fim) / kMao;
        mao->setPos(de + (kSitioOk - de) * (s * s * (3 - 2 * s)));
    } else if (f == fim + kMao + 2) {
        ok->setOpacity(0.7);
        Sons::somClique.play();
    } else if (f == fim + kMao + 6) {
        ok->setOpacity(1);
        for (QPoint p : m_estrelas)
            quadricula(p)->star->gotoAndStop(QStringLiteral("certo"));
        Sons::somCerto.play();
    }
}

} // namespace treasure
