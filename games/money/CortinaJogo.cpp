#include "money/CortinaJogo.h"

#include "pieces/Paleta.h"
#include "platform/Button.h"
#include "platform/Stage.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace money {

CortinaJogo::CortinaJogo(QGraphicsItem *parent) : Clip(parent), but(new Button(this))
{
    // The windows' veil, as a plain fill: a picture the size of the screen would be drawn anew
    // at every frame while a coin is carried over it.
    const QRectF ecra(0, 0, Stage::kWidth, Stage::kHeight);
    auto *veu = new QGraphicsRectItem(ecra, this);
    QColor cor = Paleta::azulEscuro;
    cor.setAlphaF(0.55);
    veu->setBrush(cor);
    veu->setPen(Qt::NoPen);
    veu->setAcceptedMouseButtons(Qt::NoButton);
    but->setHitArea(ecra);
    but->unsetCursor();
}

} // namespace money
