#include "arithmetic/Tabuas.h"

#include "pieces/Sons.h"

#include <QtMath>
#include <cmath>

namespace arithmetic {

namespace {
const QString kArt = QStringLiteral("aritmetica");
constexpr qreal kFaceTabua = 66; // the board's face, top to bottom, as drawn
constexpr qreal kLarguraTabua = 460;
// Degrees each board lies askew, as nailed by hand.
constexpr qreal kInclinacao = 1.5;
// The least overlap of two neighbouring boards.
constexpr qreal kSobreposicao = 2;
}

Tabuas::Tabuas(int golpes_, qreal largura, qreal altura, QGraphicsItem *parent)
    : Clip(parent), golpes(golpes_), m_martelo(new Clip)
{
    setAcceptedMouseButtons(Qt::NoButton);
    const int n = qMax(1, golpes / 2);
    // Neighbours lean opposite ways, which opens a wedge at one end between them, and an outer
    // board's raised end would bare a strip of the picture: the boards are tall enough, and
    // overlap enough, that nothing of the picture shows.
    const qreal subida = largura / 2 * std::tan(qDegreesToRadians(kInclinacao));
    const qreal passo = (altura - kSobreposicao) / n;
    const qreal alturaTabua = passo + 2 * subida + kSobreposicao;
    for (int i = 0; i < n; ++i) {
        auto *tabua = new Clip(this);
        tabua->setLook(kArt, QStringLiteral("tabua_%1").arg(i % 3 + 1));
        tabua->setTransform(QTransform::fromScale(largura / kLarguraTabua, alturaTabua / kFaceTabua));
        const QPointF sitio(0, -altura / 2 + kSobreposicao / 2 + passo * (i + 0.5));
        m_sitios << sitio;
        m_tabuas << tabua;
        for (int lado : {-1, 1}) {
            auto *prego = new Clip(this);
            prego->setLook(kArt, QStringLiteral("prego"));
            prego->setPos(sitio + QPointF(lado * largura * 0.43, 0));
            m_pregos << prego;
        }
    }
    m_martelo->setParentItem(this);
    m_martelo->setLook(kArt, QStringLiteral("martelo"));

    const int fimPoe = 1 + kQueda + kPorGolpe * golpes;
    setFrameCount(fimPoe + kArranque);
    addLabel(QStringLiteral("poeTabuasINI"), 2);
    addLabel(QStringLiteral("poeTabuas"), 2);
    addLabel(QStringLiteral("tiraTabuas"), fimPoe + 1);
    onEnter(1, [this] {
        stop();
        for (QGraphicsItem *item : childItems())
            item->setVisible(false);
    });
    for (int f = 2; f <= fimPoe; ++f)
        onEnter(f, [this, f] { poe(f - 1); });
    onEnter(fimPoe, [this] {
        stop();
        m_martelo->setVisible(false);
    });
    for (int f = fimPoe + 1; f <= totalFrames(); ++f)
        onEnter(f, [this, f, fimPoe] { tira(f - fimPoe); });
    onEnter(totalFrames(), [this] {
        stop();
        for (QGraphicsItem *item : childItems())
            item->setVisible(false);
        if (accaoFim)
            accaoFim();
    });
    gotoAndStop(1);
}

bool Tabuas::pregadas() const { return !m_tabuas.isEmpty() && m_tabuas.front()->isVisible() && !isPlaying(); }

// Frame f of nailing: the boards drop in one after the other, then the hammer drives each nail.
void Tabuas::poe(int f)
{
    for (int i = 0; i < m_tabuas.size(); ++i) {
        const qreal t = qBound(0.0, (f - i * 1.5) / (kQueda - 2.0), 1.0);
        const qreal queda = (1 - t) * (1 - t) * -420;
        m_tabuas[i]->setVisible(true);
        m_tabuas[i]->setOpacity(t > 0 ? 1 : 0);
        m_tabuas[i]->setPos(m_sitios[i] + QPointF(0, queda));
        m_tabuas[i]->setRotation((i % 2 ? 1 : -1) * kInclinacao);
    }
    const int g = f - kQueda - 1; // frames into the strokes
    for (int k = 0; k < m_pregos.size(); ++k)
        m_pregos[k]->setVisible(g >= 0 && k < g / kPorGolpe + (g % kPorGolpe >= 1));
    if (g < 0) {
        m_martelo->setVisible(false);
        return;
    }
    const int golpe = g / kPorGolpe;
    const int fase = g % kPorGolpe;
    if (golpe >= m_pregos.size())
        return;
    m_martelo->setVisible(true);
    m_martelo->setPos(m_pregos[golpe]->pos() + QPointF(38, 44));
    static constexpr qreal kAngulos[kPorGolpe] = {-35, 0, -8, -20};
    m_martelo->setRotation(kAngulos[fase]);
    if (fase == 1)
        Sons::somMartelo.play();
}

// Frame f of tearing off: nails pop, boards fly away upwards, turning.
void Tabuas::tira(int f)
{
    m_martelo->setVisible(false);
    for (Clip *prego : std::as_const(m_pregos))
        prego->setVisible(false);
    const qreal t = qreal(f) / kArranque;
    for (int i = 0; i < m_tabuas.size(); ++i) {
        const qreal lado = i % 2 ? 1 : -1;
        m_tabuas[i]->setPos(m_sitios[i] + QPointF(lado * 300 * t * t, -500 * t * t));
        m_tabuas[i]->setRotation(lado * 40 * t);
        m_tabuas[i]->setOpacity(1 - t);
    }
}

} // namespace arithmetic
