/*
 * Shows the sale word on a ribbon. The constructor prepares an empty text, and the word is written
 * and fitted only when the clip reaches frame 2, where it stops, so the owner has to play it.
 */
#include "money/PromocaoMovie.h"

#include "pieces/Textos.h"
#include "platform/TextField.h"

#include <QPainterPath>

namespace money {

namespace {
constexpr int kLetra = 22;
constexpr int kLetraMinima = 18;
// The ribbon's band, inside its notched ends.
const QRectF kFaixa(-50, -15, 100, 30);
}

PromocaoMovie::PromocaoMovie(QGraphicsItem *parent) : Clip(parent), texto(new TextField(kLetra, Qt::white, this))
{
    setLook(QStringLiteral("loja"), QStringLiteral("promocao"));
    setAcceptedMouseButtons(Qt::NoButton);
    texto->setBold(true);
    texto->setAcceptedMouseButtons(Qt::NoButton);
    setFrameCount(2);
    onEnter(2, [this] {
        stop();
        // The built-in word stands in when the list of texts is empty.
        texto->setPlainText(Textos::txtsDinheiro.value(0, QStringLiteral("PROMOÇÃO")));
        QPainterPath faixa;
        faixa.addRect(kFaixa);
        texto->fitInside(faixa, kLetraMinima, kLetraMinima);
    });
}

} // namespace money
