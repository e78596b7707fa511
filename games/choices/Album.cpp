/*
 * Lays out an album page of numbered frames and fills them one by one with photos. Album creates
 * the frames empty in fotosVazias, and each new photo moves the first of them over to fotos, so
 * the numbers follow the order of taking. A frame's state is its clip frame, 1 for empty and 2 for
 * full, and it decides the margin drawn, the sticker's place and whether the frame's kept picture
 * still holds. That picture is rebuilt only when the state or the transform, apart from its shift,
 * has changed.
 */
#include "choices/Album.h"

#include "choices/Fotografia.h"
#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "platform/Art.h"
#include "platform/TextField.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>

namespace choices {

namespace {

const QString kArt = QStringLiteral("escolhas");
constexpr int kFramesBrilho = 24;
constexpr int kPiscadelas = 3;
// The sticker's radius and its number's size on the screen, whatever the frame's size.
constexpr qreal kRaioEtiqueta = 13;
constexpr qreal kRaioEtiquetaNaArte = 30;
constexpr qreal kEtiquetaVazia = 1.5; // an empty frame shows its number larger, in its middle
// The album's left and right edges, about its origin: the frames stand from x = 42 on.
const QPointF kLargura(-20, 440);

// The album's grid: a cell's size, the frames' scale, frames to a row and the first row's top.
struct Grelha {
    qreal w;
    qreal h;
    qreal escala;
    int porLinha;
    qreal topo;
};

// Frames stand 0.8 w apart across and 0.7 h down. Up to 16 photos that is 112 by 80.5 for frames
// of 100 by 68.4; from 17 on it is 88 by 57.4 for frames of 75 by 51.3.
Grelha grelha(int total) { return total < 17 ? Grelha{140, 115, 0.4, 4, 10} : Grelha{110, 82, 0.3, 5, 2}; }

// The album's cover and page, as tall as its rows of frames.
class Pagina : public QGraphicsItem {
public:
    Pagina(const QRectF &capa, QGraphicsItem *parent) : QGraphicsItem(parent), m_capa(capa) {}

    // The cover's pen reaches 2 units outside it and the shadow lies 4 right and 6 down, hence the
    // wider right and lower sides.
    QRectF boundingRect() const override { return m_capa.adjusted(-2, -2, 6, 8); }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x05, 0x4E, 0x8F, 56));
        p->drawRoundedRect(m_capa.translated(4, 6), 24, 24);
        QLinearGradient azul(m_capa.topLeft(), m_capa.bottomLeft());
        azul.setColorAt(0, QColor(0x6A, 0x9F, 0xDA));
        azul.setColorAt(1, QColor(0x3F, 0x74, 0xB5));
        p->setBrush(azul);
        p->setPen(QPen(Paleta::azulEscuro, 4));
        p->drawRoundedRect(m_capa, 24, 24);
        p->setBrush(QColor(0xFF, 0xFC, 0xEB));
        p->setPen(QPen(QColor(0xC9, 0xB9, 0x8A), 2));
        p->drawRoundedRect(m_capa.adjusted(10, 10, -10, -10), 16, 16);
        p->setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
        p->drawLine(m_capa.topLeft() + QPointF(18, 6), m_capa.topRight() + QPointF(-18, 6));
    }

private:
    QRectF m_capa;
};

} // namespace

FotoAll::FotoAll(int numero_, qreal escala, QGraphicsItem *parent)
    : Clip(parent), numero(numero_), iluminaFoto(new Clip(this)), m_escala(escala)
{
    setScale(escala);
    setAcceptedMouseButtons(Qt::NoButton);
    iluminaFoto->setLook(kArt, QStringLiteral("fotoAll_brilho"));
    iluminaFoto->setFrameCount(kFramesBrilho);
    for (int f = 1; f <= kFramesBrilho; ++f)
        iluminaFoto->onEnter(f, [this, f] { brilha(f); });
    iluminaFoto->setVisible(false);
    setFrameCount(2);
    addLabel(QStringLiteral("vazia"), 1);
    addLabel(QStringLiteral("cheia"), 2);
}

// The kept picture is checked against the state, not the photo: the photo comes into view because
// this call turns the frame from "vazia" to "cheia".
void FotoAll::poeFoto(const QPixmap &pixmap)
{
    foto = pixmap;
    gotoAndStop(QStringLiteral("cheia"));
}

void FotoAll::ilumina()
{
    iluminaFoto->setVisible(true);
    iluminaFoto->gotoAndPlay(1);
}

// The frame jumps forward and glows, three times, then settles back among the others.
void FotoAll::brilha(int frame)
{
    const qreal t = qreal(frame) / kFramesBrilho;
    // The sine's absolute value peaks at frames 4, 12 and 20 and is back at zero at 8, 16 and 24,
    // which makes the three pulses; at a peak the frame stands 12% larger.
    const qreal pulso = qAbs(qSin(t * kPiscadelas * M_PI));
    iluminaFoto->setOpacity(pulso);
    setScale(m_escala * (1 + 0.12 * pulso));
    // Raised above its neighbours while it grows, since frames stand close enough to overlap; the
    // last frame puts it back.
    setZValue(1);
    if (frame == kFramesBrilho) {
        iluminaFoto->stop();
        iluminaFoto->setVisible(false);
        setScale(m_escala);
        setZValue(0);
    }
}

QTransform FotoAll::etiqueta() const
{
    // Undoes the frame's own scale, so the sticker keeps its radius on the screen: at scale 0.4, s
    // is about 1.083, and 30 * 1.083 * 0.4 gives 13. An empty frame's comes to 19.5.
    const qreal s = kRaioEtiqueta / (kRaioEtiquetaNaArte * m_escala);
    // An empty frame shows its number larger, in its middle; a full one on its corner.
    if (!cheia())
        return QTransform::fromScale(s * kEtiquetaVazia, s * kEtiquetaVazia);
    return QTransform::fromScale(s, s) * QTransform::fromTranslate(-kTamanho.width() / 2 + 16, -kTamanho.height() / 2 + 14);
}

QRectF FotoAll::boundingRect() const
{
    const QRectF moldura(-kTamanho.width() / 2, -kTamanho.height() / 2, kTamanho.width(), kTamanho.height());
    const qreal r = kRaioEtiquetaNaArte + Art::kMargem;
    // The sticker may stick out of the frame, so the two are united; what paint keeps is cut to
    // this rectangle, and anything drawn beyond it would be lost.
    return (moldura | etiqueta().mapRect(QRectF(-r, -r, 2 * r, 2 * r))).adjusted(-12, -18, 12, 12);
}

// Copied pixel for pixel at a whole device pixel; drawn again only when the frame turns,
// grows or fills.
void FotoAll::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const qreal dpr = painter->device()->devicePixelRatio();
    const QTransform t = painter->worldTransform() * QTransform::fromScale(dpr, dpr);
    // Without its shift the transform stays equal when the frame merely moves, so the kept picture
    // serves again; a turn, a new scale or another pixel ratio makes it differ.
    const QTransform semDeslocar(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
    if (m_retrato.isNull() || m_retratoPara != semDeslocar || m_retratoDoEstado != currentFrame()) {
        // The area lies around the frame's origin, so its left and top are usually negative; the
        // shift by them brings the drawing to the picture's (0, 0), and m_retratoCanto remembers
        // it for placing the picture later.
        const QRect area = semDeslocar.mapRect(boundingRect()).toAlignedRect();
        m_retrato = desenha(semDeslocar * QTransform::fromTranslate(-area.left(), -area.top()), area);
        m_retrato.setDevicePixelRatio(dpr);
        m_retratoCanto = area.topLeft();
        m_retratoPara = semDeslocar;
        m_retratoDoEstado = currentFrame();
    }
    const QPointF canto = QPointF(t.dx(), t.dy()) + m_retratoCanto;
    painter->save();
    painter->resetTransform();
    // The corner is rounded in device pixels and then divided by dpr, because the painter still
    // applies that ratio after resetTransform.
    painter->drawPixmap(QPointF(std::round(canto.x()), std::round(canto.y())) / dpr, m_retrato);
    painter->restore();
}

QPixmap FotoAll::desenha(const QTransform &paraOEcra, const QRect &area) const
{
    QPixmap retrato(area.size());
    retrato.fill(Qt::transparent);
    QPainter p(&retrato);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    p.setTransform(paraOEcra);
    const QString margem = cheia() ? QStringLiteral("fotoAll_cheia") : QStringLiteral("fotoAll_vazia");
    Art::renderer(kArt)->render(&p, margem, Art::bounds(kArt, margem));
    if (cheia()) {
        const QSizeF tamanho = kTamanhoDaFoto * kEscalaFoto;
        p.drawPixmap(QRectF(QPointF(-tamanho.width() / 2, -tamanho.height() / 2), tamanho), foto, QRectF(foto.rect()));
    }
    // Sticker and number are drawn in the sticker's own units, centred on 0. The letter size is
    // therefore scaled up by 30 / 13, from 20 to 46, and etiqueta() brings it back to about 20 on
    // the screen.
    p.setTransform(etiqueta() * paraOEcra);
    const QString id = QStringLiteral("fotoAll_etiqueta");
    Art::renderer(kArt)->render(&p, id, Art::bounds(kArt, id));
    QFont letra(appFontFamily());
    letra.setPixelSize(qRound(kLetraNoEcra * kRaioEtiquetaNaArte / kRaioEtiqueta));
    letra.setBold(true);
    p.setFont(letra);
    p.setPen(Paleta::azulEscuro);
    const qreal r = kRaioEtiquetaNaArte;
    p.drawText(QRectF(-r, -r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(numero));
    return retrato;
}

Album::Album(QGraphicsItem *parent) : Clip(parent) { setAcceptedMouseButtons(Qt::NoButton); }

// Adds a page and frames without removing earlier ones, so it is meant to be called once for an
// album.
void Album::criaFotosVazias(int total)
{
    const Grelha g = grelha(total);
    // The page holds the rows of frames with a margin; a tilted corner may reach onto the cover.
    const int linhas = (total + g.porLinha - 1) / g.porLinha;
    const qreal meiaAltura = FotoAll::kTamanho.height() * g.escala / 2;
    const qreal topo = g.topo - meiaAltura - 14;
    // The height runs from 14 above the first row to 16 below the last. Twenty photos make 4 rows:
    // 3 * 57.4 + 51.3 + 30 = 253.5.
    const QRectF capa(kLargura.x(), topo, kLargura.y() - kLargura.x(), (linhas - 1) * 0.7 * g.h + 2 * meiaAltura + 30);
    new Pagina(capa, this);
    auto *estrela = new Clip(this);
    estrela->setLook(kArt, QStringLiteral("albumEstrela"));
    estrela->setPos(capa.bottomRight() - QPointF(18, 18));
    for (int i = 0; i < total; ++i) {
        auto *f = new FotoAll(i + 1, g.escala, this);
        f->setPos(0.3 * g.w + (i % g.porLinha) * 0.8 * g.w, g.topo + (i / g.porLinha) * 0.7 * g.h);
        f->setRotation(Funcoes::sorteiaNum(21) - 10);
        fotosVazias << f;
    }
}

void Album::newFoto(const QPixmap &foto)
{
    // With every frame full, a further photo is dropped.
    if (fotosVazias.isEmpty())
        return;
    FotoAll *f = fotosVazias.takeFirst();
    f->poeFoto(foto);
    fotos << f;
}

qreal Album::pixelsPorUnidade() const
{
    // Gives a photo just the pixels it will cover: a view scaled by 2 at pixel ratio 1, with
    // frames at 0.4, gives 2 * 0.4 * 0.85 = 0.68. Without a view, or with no empty frame left, the
    // factor concerned is 1, so this must be asked before newFoto takes the last frame.
    const QGraphicsView *vista = scene() && !scene()->views().isEmpty() ? scene()->views().first() : nullptr;
    const qreal ecra = vista ? vista->transform().m11() * vista->devicePixelRatioF() : 1;
    const qreal escala = fotosVazias.isEmpty() ? 1 : fotosVazias.first()->scale();
    return ecra * escala * FotoAll::kEscalaFoto;
}

} // namespace choices
