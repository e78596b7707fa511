/*
 * Counts a level's seconds and shows them as a shrinking bar in three coloured zones.
 * iniciarCronometro sets the zones and starts a scheduler tick; each tick raises m_tiques, from
 * which both the score and the bar's length are worked out afresh. When the score falls to 1 the
 * bar stops itself and calls accaoFimTempo, if one is set.
 */
#include "choices/BarraDeTempo.h"

#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QGraphicsScene>
#include <QPainter>

namespace choices {

namespace {

const QColor kOuro(0xFF, 0xCC, 0x00);
const QColor kPrata(0xCC, 0xCC, 0xCC);
const QColor kBronze(0xF0, 0xC0, 0x8E);
// What the bar has lost still shows its zones, faintly, so the child sees how far it has come.
constexpr qreal kGasto = 0.3;
constexpr qreal kContorno = 3;

QPainterPath forma()
{
    QPainterPath p;
    p.addRoundedRect(QRectF(0, 0, BarraDeTempo::ww, BarraDeTempo::kAltura), BarraDeTempo::kAltura / 2,
                     BarraDeTempo::kAltura / 2);
    return p;
}

} // namespace

BarraDeTempo::BarraDeTempo(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    for (TextField *&r : rotulos) {
        r = new TextField(20, Paleta::azulEscuro, this);
        r->setBold(true);
    }
}

// The scheduled tick holds a bare pointer to this bar, so it must not outlive it.
BarraDeTempo::~BarraDeTempo() { Services::scheduler().cancel(m_tique); }

void BarraDeTempo::iniciarCronometro(int tempoTotal, const std::array<int, 3> &tempos)
{
    classificacao = 4;
    m_tempoTotal = tempoTotal;
    m_tiques = 0;
    m_zonas = Escolhas::zonas(tempos);
    wPrata = m_zonas.wPrata;
    wOuro = m_zonas.wOuro;
    poeRotulos();
    update();
    // A restart drops the tick still running; two of them would count every second twice.
    Services::scheduler().cancel(m_tique);
    m_tique = Services::scheduler().every(1000, 0, [this] { tique(); });
}

// Setting the id to 0 is what makes aContar() false.
void BarraDeTempo::stopCronometro() { Services::scheduler().cancel(std::exchange(m_tique, 0)); }

// Before the first start there is no total to measure against, so the bar shows full.
double BarraDeTempo::comprimento() const { return comecou() ? Escolhas::comprimento(m_tiques, m_tempoTotal) : ww; }

void BarraDeTempo::tique()
{
    Sons::somRelogio.play();
    ++m_tiques;
    classificacao = Escolhas::classificacao(m_tiques, m_tempoTotal, m_zonas);
    update();
    if (classificacao == 1) {
        // Stopped before the callback, so that the callback finds the bar at rest and a restart
        // made there is not cancelled afterwards.
        stopCronometro();
        if (accaoFimTempo)
            accaoFimTempo();
    }
}

void BarraDeTempo::poeRotulos()
{
    // The middle of each zone, in the labels' order of gold, silver, bronze; wPrata and wOuro must
    // be set by then. Borders at 100 and 300 would put silver's label at 200.
    const qreal meios[] = {(wOuro + ww) / 2.0, (wPrata + wOuro) / 2.0, wPrata / 2.0};
    for (int i = 0; i < 3; ++i) {
        rotulos[size_t(i)]->setPlainText(Textos::txtsQEscolhas.value(i));
        rotulos[size_t(i)]->setAnchor(TextField::Anchor::Centre, QPointF(meios[i], kAltura / 2));
    }
}

QRectF BarraDeTempo::boundingRect() const
{
    return QRectF(0, 0, ww, kAltura).adjusted(-kContorno, -kContorno, kContorno, kContorno);
}

void BarraDeTempo::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPainterPath contorno = forma();
    const double fim = comprimento();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(contorno, QColor(255, 255, 255, 150));
    painter->setClipPath(contorno);
    const std::array<std::tuple<qreal, qreal, QColor>, 3> zonas{
        {{wBronze, qreal(wPrata), kBronze}, {qreal(wPrata), qreal(wOuro), kPrata}, {qreal(wOuro), qreal(ww), kOuro}}};
    for (const auto &[de, ate, cor] : zonas) {
        QColor gasta = cor;
        gasta.setAlphaF(kGasto);
        painter->fillRect(QRectF(de, 0, ate - de, kAltura), gasta);
        // The strong colour covers only what is left of the zone. With silver from 100 to 300 and
        // the bar ending at 180, silver is strong from 100 to 180 and faint beyond, and gold is
        // all faint.
        if (fim > de)
            painter->fillRect(QRectF(de, 0, qMin(ate, fim) - de, kAltura), cor);
    }
    // A shine along the top, as on the app's buttons.
    painter->fillRect(QRectF(0, 5, qMax(0.0, fim), 7), QColor(255, 255, 255, 110));
    painter->setPen(QPen(QColor(Paleta::azulEscuro.red(), Paleta::azulEscuro.green(), Paleta::azulEscuro.blue(), 90), 2));
    for (int borda : {wPrata, wOuro})
        painter->drawLine(QPointF(borda, 0), QPointF(borda, kAltura));
    // The outline is drawn unclipped, as the clip would cut off the outer half of its stroke.
    painter->setClipping(false);
    painter->setPen(QPen(Paleta::azulEscuro, kContorno));
    painter->drawPath(contorno);
    painter->restore();
}

QVariant BarraDeTempo::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Taken off the screen with its level, it stops: no one sees it run.
    if (change == ItemSceneHasChanged && !value.value<QGraphicsScene *>())
        stopCronometro();
    return QGraphicsObject::itemChange(change, value);
}

} // namespace choices
