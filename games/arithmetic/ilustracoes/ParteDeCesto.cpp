#include "arithmetic/ilustracoes/ParteDeCesto.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace arithmetic {

namespace {

const QColor kVimeEscuro(0x8E, 0x5A, 0x2B);
const QColor kVime(0xC9, 0x8A, 0x4B);
const QColor kVimeClaro(0xD9, 0xA0, 0x66);
const QColor kBrilho(0xF2, 0xCF, 0xA0);
const QColor kDentro(0x4A, 0x2A, 0x10);
const QColor kSombra(0x05, 0x4E, 0x8F, 51);

constexpr qreal kCurvaBorda = 0.14; // how far the front rim dips in its middle, seen from above
constexpr qreal kGrossuraBorda = 2 * Cestos::kTraco;
constexpr qreal kPonto = 0.5; // one stitch of the weave, across

QPen traco(const QColor &cor, qreal largura)
{
    return QPen(cor, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The front rim, from the left end to the right one.
QPainterPath borda(const Cestos::Forma &f)
{
    QPainterPath p(QPointF(-f.largura / 2, 0));
    p.quadTo(0, 2 * kCurvaBorda, f.largura / 2, 0);
    return p;
}

// The front wall: narrower at the foot, as a basket tapers.
QPainterPath parede(const Cestos::Forma &f)
{
    const qreal meia = f.largura / 2;
    const qreal recuo = 0.15 * f.fundo;
    QPainterPath p = borda(f);
    p.lineTo(meia - recuo, f.fundo - recuo);
    p.quadTo(meia - recuo, f.fundo, meia - 2 * recuo, f.fundo);
    p.lineTo(-meia + 2 * recuo, f.fundo);
    p.quadTo(-meia + recuo, f.fundo, -meia + recuo, f.fundo - recuo);
    p.closeSubpath();
    return p;
}

} // namespace

ParteDeCesto::ParteDeCesto(Lado lado, QGraphicsItem *parent) : QGraphicsItem(parent), m_lado(lado)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void ParteDeCesto::molda(const Cestos::Forma &forma)
{
    prepareGeometryChange();
    m_forma = forma;
    update();
}

QRectF ParteDeCesto::boundingRect() const
{
    const QRectF tudo = m_forma.limites();
    if (m_lado == Lado::Tras)
        return tudo;
    return QRectF(tudo.left(), -Cestos::kTraco, tudo.width(), m_forma.fundo + 2 * Cestos::kTraco);
}

void ParteDeCesto::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_lado == Lado::Tras)
        pintaTras(painter);
    else
        pintaFrente(painter);
}

void ParteDeCesto::pintaTras(QPainter *painter) const
{
    const Cestos::Forma &f = m_forma;
    const qreal meia = f.largura / 2;
    // The shadow is as flat as the strokes reach, so that it stays within the basket's bounds.
    painter->setPen(Qt::NoPen);
    painter->setBrush(kSombra);
    painter->drawEllipse(QPointF(0, f.fundo), 0.46 * f.largura, Cestos::kTraco);

    // A cubic whose two inner points stand 4/3 as high as the top reaches that top in its middle.
    const qreal pe = meia - 0.25;
    QPainterPath asa(QPointF(-pe, 0));
    asa.cubicTo(-pe, -f.asa * 4 / 3, pe, -f.asa * 4 / 3, pe, 0);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(traco(kVimeEscuro, 2 * Cestos::kTraco));
    painter->drawPath(asa);
    painter->setPen(traco(kVime, Cestos::kTraco));
    painter->drawPath(asa);

    // The inside shows between the oranges of the bottom row, above the front wall.
    const QRectF boca(-meia, -0.3, f.largura, 0.6);
    QLinearGradient fundo(0, boca.top(), 0, boca.bottom());
    fundo.setColorAt(0, kVimeEscuro);
    fundo.setColorAt(1, kDentro);
    painter->setPen(traco(kVimeEscuro, Cestos::kTraco));
    painter->setBrush(fundo);
    painter->drawEllipse(boca);
}

void ParteDeCesto::pintaFrente(QPainter *painter) const
{
    const Cestos::Forma &f = m_forma;
    const QPainterPath corpo = parede(f);
    painter->setPen(Qt::NoPen);
    painter->setBrush(kVime);
    painter->drawPath(corpo);

    // The weave: rows of stitches, each row set half a stitch along from the one above.
    painter->save();
    painter->setClipPath(corpo);
    const int fiadas = std::max(2, int(std::lround(f.fundo / 0.32)));
    const qreal altura = f.fundo / fiadas;
    const int pontos = int(std::ceil(f.largura / kPonto)) + 1;
    for (int fiada = 0; fiada < fiadas; ++fiada) {
        const qreal y = fiada * altura + kCurvaBorda / 2;
        const qreal desvio = (fiada % 2) * kPonto / 2;
        for (int i = 0; i < pontos; ++i) {
            const QRectF ponto(-f.largura / 2 - desvio + i * kPonto + 0.04, y + 0.035, kPonto - 0.08, altura - 0.07);
            painter->setPen(Qt::NoPen);
            painter->setBrush(kVimeClaro);
            painter->drawRoundedRect(ponto, 0.08, 0.08);
            painter->setPen(traco(kBrilho, 0.025));
            painter->drawLine(ponto.topLeft() + QPointF(0.08, 0.05), ponto.topRight() + QPointF(-0.08, 0.05));
        }
    }
    painter->restore();

    painter->setBrush(Qt::NoBrush);
    painter->setPen(traco(kVimeEscuro, Cestos::kTraco));
    painter->drawPath(corpo);
    const QPainterPath aro = borda(f);
    painter->setPen(traco(kVimeEscuro, kGrossuraBorda));
    painter->drawPath(aro);
    painter->setPen(traco(kVimeClaro, kGrossuraBorda / 2));
    painter->drawPath(aro);
    // The rim is plaited: short strokes across it.
    painter->setPen(traco(kVimeEscuro, 0.02));
    const int trancas = int(f.largura / 0.22);
    for (int i = 1; i < trancas; ++i) {
        const qreal t = qreal(i) / trancas;
        const QPointF sitio = aro.pointAtPercent(t);
        painter->drawLine(sitio + QPointF(-0.03, -0.045), sitio + QPointF(0.03, 0.045));
    }
}

} // namespace arithmetic
