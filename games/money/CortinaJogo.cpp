#include "money/CortinaJogo.h"

#include "platform/Button.h"
#include "platform/Stage.h"

namespace money {

CortinaJogo::CortinaJogo(QGraphicsItem *parent) : Clip(parent), but(new Button(this))
{
    setLook(QStringLiteral("janelas"), QStringLiteral("cortina"));
    but->setHitArea(QRectF(0, 0, Stage::kWidth, Stage::kHeight));
    but->unsetCursor();
}

} // namespace money
