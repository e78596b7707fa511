/*
 * Runs the till's drawer as a timeline: frame 1 is closed, frames 2 to 7 slide the drawer out and
 * stop, and frames 8 to 13 slide it back and jump to frame 1. The flag aberta changes only at the
 * ends, so it is still true while the drawer closes. The display is separate from the timeline and
 * is written by mostra.
 */
#include "money/OpenCaixa.h"

#include "pieces/Sons.h"
#include "platform/Button.h"
#include "platform/TextField.h"

#include <QGraphicsRectItem>
#include <QFont>
#include <QPainterPath>
#include <QPen>

namespace money {

namespace {
const QString kArt = QStringLiteral("loja");
constexpr int kPassos = 6;
// How far the drawer comes out, and from where: its front hides under the body's lower edge.
constexpr qreal kCurso = 30;
constexpr qreal kFundoDoCorpo = 34;
const QRectF kMascara(-70, kFundoDoCorpo, 140, 60);
const QRectF kVisor(-52, -66, 104, 30);
const QColor kLetras(0xC8, 0xFF, 0x9E);
constexpr int kLetra = 24;
constexpr int kLetraMinima = 18;
}

OpenCaixa::OpenCaixa(QGraphicsItem *parent)
    : Clip(parent), but(new Button(kArt, QStringLiteral("caixa_corpo"), this)), gaveta(new Clip),
      maskGaveta(new QGraphicsRectItem(kMascara, this)), showSoma(new Clip(this)), texto(new TextField(kLetra, kLetras, showSoma))
{
    maskGaveta->setPen(Qt::NoPen);
    maskGaveta->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    maskGaveta->setAcceptedMouseButtons(Qt::NoButton);
    // gaveta is declared before maskGaveta and so is initialised first; it can get its parent only
    // here. As the mask's child it is clipped to the mask's rectangle.
    gaveta->setParentItem(maskGaveta);
    gaveta->setLook(kArt, QStringLiteral("caixa_gaveta"));
    gaveta->setAcceptedMouseButtons(Qt::NoButton);
    showSoma->setLook(kArt, QStringLiteral("caixa_visor"));
    showSoma->setAcceptedMouseButtons(Qt::NoButton);
    texto->setBold(true);
    texto->setAcceptedMouseButtons(Qt::NoButton);

    const int abrir = 2;
    const int fechar = abrir + kPassos;
    setFrameCount(fechar + kPassos - 1);
    addLabel(QStringLiteral("abrir"), abrir);
    addLabel(QStringLiteral("fechar"), fechar);
    for (int i = 0; i < kPassos; ++i) {
        // Steps of 30 / 6 = 5: opening puts the drawer at 5, 10, up to 30, and closing at 25, 20,
        // down to 0.
        const qreal fora = kCurso * (i + 1) / kPassos;
        onEnter(abrir + i, [this, fora] { gaveta->setY(fora); });
        onEnter(fechar + i, [this, fora] { gaveta->setY(kCurso - fora); });
    }
    onEnter(abrir, [] { Sons::caixaReg.play(); });
    onEnter(fechar, [] { Sons::caixaReg.play(); });
    onEnter(fechar - 1, [this] {
        stop();
        aberta = true;
    });
    onEnter(fechar + kPassos - 1, [this] { gotoAndStop(1); });
    onEnter(1, [this] {
        gaveta->setY(0);
        aberta = false;
    });
}

void OpenCaixa::mostra(const QString &valor)
{
    texto->setPlainText(valor);
    QFont f = texto->font();
    // Back to the full size before fitting, so that a size left by an earlier, longer amount does
    // not carry over.
    f.setPixelSize(kLetra);
    texto->setFont(f);
    QPainterPath visor;
    visor.addRect(kVisor.adjusted(6, 0, -6, 0));
    texto->fitInside(visor, kLetraMinima, kLetraMinima);
}

} // namespace money
