#include "money/PriceTag.h"

#include "money/Catalogo.h"
#include "money/Compras.h"
#include "pieces/Paleta.h"
#include "platform/TextField.h"

#include <QFont>
#include <QPainterPath>

namespace money {

namespace {
constexpr int kLetra = 32;
constexpr int kLetraMinima = 22;
// Where the price is written: the card's face, clear of the hole for its string.
const QRectF kFace(-44, -22, 130, 56);
// The tag swings on its string as it comes, and settles.
constexpr qreal kBalanco[] = {0, -14, 9, 0};
}

PriceTag::PriceTag(Compras *parentMovie_)
    : Clip(parentMovie_), texto(new TextField(kLetra, Paleta::azulEscuro, this)), parentMovie(parentMovie_)
{
    setLook(QStringLiteral("loja"), QStringLiteral("etiqueta"));
    setAcceptedMouseButtons(Qt::NoButton);
    texto->setBold(true);
    texto->setAcceptedMouseButtons(Qt::NoButton);
    setFrameCount(4);
    for (int frame = 1; frame <= 4; ++frame)
        onEnter(frame, [this, frame] { setRotation(kBalanco[frame - 1]); });
    onEnter(2, [this] { texto->setPlainText({}); });
    onEnter(4, [this] {
        stop();
        escreve();
    });
}

void PriceTag::escreve()
{
    euros = parentMovie->preco / 100;
    cent = parentMovie->preco % 100;
    texto->setPlainText(Catalogo::textoDaEtiqueta(parentMovie->preco));
    QFont f = texto->font();
    f.setPixelSize(kLetra);
    texto->setFont(f);
    QPainterPath face;
    face.addRect(kFace);
    texto->fitInside(face, kLetraMinima, kLetraMinima);
}

} // namespace money
