#include "fractions/Bolo.h"

#include "fractions/Caixas.h"
#include "fractions/Tapador.h"

#include "pieces/Paleta.h"
#include "pieces/Textos.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace fractions {

namespace {
constexpr int kFatias = 16; // txtsFracoes: "slices"
const QPointF kSombra(4, 4);
constexpr qreal kTraco = 5;           // a fine cut's dashes, as long as the gaps between them
constexpr qreal kCortesAfastados = 4; // how far apart two fine cuts must stand to be drawn
const QPointF kSitioTexto(0, Bolo::kRaioPrato + 16);

QPointF direccao(double graus) { return {std::cos(graus * M_PI / 180), std::sin(graus * M_PI / 180)}; }
} // namespace

Bolo::Bolo(int num, int den, QColor corInterior_, QGraphicsItem *parent)
    : Clip(parent), Num(qMax(0, num)), Den(qMax(1, den)), corInterior(corInterior_),
      texto(new TextField(20, Paleta::azulEscuro, this)), tapador(new Tapador(this))
{
    Num = qMin(Num, Den);
    texto->setBold(true);
    texto->setVisible(false);
    setAcceptedMouseButtons(Qt::NoButton);
    setCacheMode(DeviceCoordinateCache);
}

Bolo::~Bolo() { para(); }

QVariant Bolo::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneHasChanged && !value.value<QGraphicsScene *>())
        para();
    return Clip::itemChange(change, value);
}

void Bolo::para()
{
    if (m_tique)
        Services::scheduler().cancel(std::exchange(m_tique, 0));
}

void Bolo::desenha()
{
    para();
    m_cortadas = 0;
    m_chocolate = 0;
    m_afastadas = false;
    tapador->tapado = tapado;
    tapador->comeca();
    m_tique = Services::scheduler().every(kTiqueMs, Den, [this] { corta(); });
    update();
}

void Bolo::corta()
{
    ++m_cortadas;
    if (m_cortadas == Den) {
        m_tique = 0;
        m_afastadas = true;
        mostraContagem();
        // No chocolate, no wait: a timer of 600 / 0 ms would never be right.
        if (Num > 0)
            m_tique = Services::scheduler().every(qMax(1, kChocolateMs / Num), Num, [this] { espalha(); });
    }
    update();
}

void Bolo::espalha()
{
    if (++m_chocolate == Num)
        m_tique = 0;
    update();
}

void Bolo::cortaFatias(int k)
{
    if (k <= 0)
        return;
    m_k = k;
    mostraContagem();
    update();
}

void Bolo::apagaCortes()
{
    if (m_k == 0)
        return;
    m_k = 0;
    mostraContagem();
    update();
}

void Bolo::destapaBolos()
{
    if (tapador->tapado)
        tapador->gotoAndPlay(QStringLiteral("destapa"));
}

void Bolo::mostraContagem()
{
    texto->setPlainText(QStringLiteral("%1 %2").arg(Den * qMax(1, m_k)).arg(Textos::txtsFracoes.value(kFatias)));
    texto->setAnchor(TextField::Anchor::TopCentre, kSitioTexto);
    texto->setVisible(showNFatias);
}

QRectF Bolo::boundingRect() const
{
    const qreal r = kRaioPrato + 4;
    return QRectF(-r, -r, 2 * r, 2 * r).adjusted(0, 0, kSombra.x() + 8, kSombra.y() + 8);
}

QPainterPath Bolo::fatia(int i) const
{
    const double arco = 360.0 / Den;
    const double inicio = i * arco;
    const QPointF fora = m_afastadas ? afastamento() * direccao(inicio + arco / 2) : QPointF();
    const QRectF disco(QPointF(-kRaio, -kRaio) + fora, QSizeF(2 * kRaio, 2 * kRaio));
    QPainterPath f;
    if (Den == 1) {
        f.addEllipse(disco);
        return f;
    }
    f.moveTo(fora);
    // Qt turns counter-clockwise for positive angles; the cake turns clockwise on the screen.
    f.arcTo(disco, -inicio, -arco);
    f.closeSubpath();
    return f;
}

void Bolo::pintaFatia(QPainter &p, int i, bool comChocolate) const
{
    const double arco = 360.0 / Den;
    const double inicio = i * arco;
    // Thin slices keep thin outlines, so that a cake of 100 is cake and not its lines.
    const qreal contorno = Den <= 12 ? 1.5 : qMax(0.5, 18.0 / Den);
    p.setBrush(comChocolate ? corInterior : kCorDoBolo);
    p.setPen(m_afastadas ? QPen(Paleta::chocolate.darker(130), contorno) : QPen(QColor(0, 0, 0, 230), 1));
    p.drawPath(fatia(i));
    if (m_k <= 0)
        return;
    // Fine cuts start where they stand apart: near the middle they would run into one another.
    const qreal entreCortes = arco / m_k * M_PI / 180;
    const qreal juntos = qMin(kRaio / 2, kCortesAfastados / entreCortes);
    const qreal primeiro = juntos <= 2 * kTraco ? 0 : 2 * kTraco * std::ceil(juntos / (2 * kTraco));
    const QPointF fora = m_afastadas ? afastamento() * direccao(inicio + arco / 2) : QPointF();
    QList<QLineF> tracos;
    for (int w = Den == 1 && m_k > 1 ? 0 : 1; w < m_k; ++w) {
        const QPointF d = direccao(inicio + w * arco / m_k);
        for (qreal r = primeiro; r < kRaio; r += 2 * kTraco)
            tracos << QLineF(fora + r * d, fora + qMin(r + kTraco, kRaio) * d);
    }
    p.setPen(QPen(QColor(0, 0, 0, 204), qMin(1.0, contorno)));
    p.drawLines(tracos);
}

// The slices as they stand, in a picture at the screen's resolution to which each tick adds
// only what it changed: a slice cut, a slice covered with chocolate. Anything else (the slices
// set apart, finer cuts, another size on the screen) draws it again from the start.
const QImage &Bolo::camada(qreal escala)
{
    Camada &c = m_camada;
    const bool deNovo = c.imagem.isNull() || !qFuzzyCompare(c.escala, escala) || c.afastadas != m_afastadas || c.k != m_k
                        || c.fatias > m_cortadas || c.chocolate > m_chocolate;
    const qreal meia = kRaio + afastamento() + 2;
    if (deNovo) {
        const int lado = int(std::ceil(2 * meia * escala));
        c = Camada{QImage(lado, lado, QImage::Format_ARGB32_Premultiplied), escala, 0, 0, m_afastadas, m_k};
        c.imagem.fill(Qt::transparent);
        c.imagem.setDevicePixelRatio(escala);
    }
    QPainter p(&c.imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(meia, meia);
    for (int i = c.chocolate; i < qMin(m_chocolate, c.fatias); ++i)
        pintaFatia(p, i, true);
    for (int i = c.fatias; i < m_cortadas; ++i)
        pintaFatia(p, i, i < m_chocolate);
    c.fatias = m_cortadas;
    c.chocolate = qMin(m_chocolate, m_cortadas);
    return c.imagem;
}

void Bolo::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->setRenderHint(QPainter::Antialiasing);
    // The plate and its soft shadow.
    QRadialGradient sombra(kSombra, kRaioPrato + 8);
    sombra.setColorAt(0.85, QColor(0x33, 0x33, 0x33, 90));
    sombra.setColorAt(1.0, QColor(0x33, 0x33, 0x33, 0));
    p->setPen(Qt::NoPen);
    p->setBrush(sombra);
    p->drawEllipse(kSombra, kRaioPrato + 8, kRaioPrato + 8);
    Art::paint(p, kArte, QStringLiteral("prato"), QRectF(-kRaioPrato, -kRaioPrato, 2 * kRaioPrato, 2 * kRaioPrato), m_prato);
    if (m_cortadas == 0) {
        p->setPen(QPen(QColor(0, 0, 0, 230), 1));
        p->setBrush(kCorDoBolo);
        p->drawEllipse(QPointF(), kRaio, kRaio);
        return;
    }
    const QTransform t = p->deviceTransform();
    QImage fatias = camada(std::max(1.0, std::hypot(t.m11(), t.m12())));
    // The bevel, over the slices alone: light from the upper left along the rim, shade on the far
    // side. One fill over the picture, whatever the number of slices.
    {
        const qreal meia = fatias.width() / fatias.devicePixelRatio() / 2;
        QPainter b(&fatias);
        b.setRenderHint(QPainter::Antialiasing);
        b.translate(meia, meia);
        QRadialGradient bisel(QPointF(), kRaio, QPointF(-kRaio * 0.25, -kRaio * 0.45));
        bisel.setColorAt(0.0, QColor(255, 255, 255, 70));
        bisel.setColorAt(0.55, QColor(255, 255, 255, 0));
        bisel.setColorAt(0.88, QColor(0, 0, 0, 0));
        bisel.setColorAt(1.0, QColor(60, 30, 0, 60));
        b.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        b.fillRect(QRectF(-meia, -meia, 2 * meia, 2 * meia), bisel);
    }
    const qreal meia = fatias.width() / fatias.devicePixelRatio() / 2;
    p->drawImage(QPointF(-meia, -meia), fatias);
}

} // namespace fractions
