/*
 * Builds a level's tile, a button carrying its number, medal and clock mark, and sets it open or
 * closed with the medal its score earns.
 */
#include "kit/NivelItem.h"

#include "pieces/Paleta.h"
#include "platform/Button.h"
#include "platform/TextField.h"

namespace {
const QString kArt = QStringLiteral("niveis");
}

QStringList idsMedalha()
{
    // One picture per medal frame: the five here, the frame count of 5 and the clamp in
    // `configItem` must change together.
    QStringList ids;
    for (int k = 1; k <= 5; ++k)
        ids << QStringLiteral("medalha_%1").arg(k);
    return ids;
}

NivelItem::NivelItem(bool aberto, int nivel_, int pontos, bool temporizado, QGraphicsItem *parent)
    : Clip(parent), but(new Button(kArt, QStringLiteral("NivelItem_but"), this)),
      numb(new TextField(34, Paleta::azulEscuro, but)), medalha(new Clip(but)), relogio(new Clip(but)), nivel(nivel_)
{
    numb->setBold(true);
    numb->setPlainText(QString::number(nivel));
    but->nome = numb->plain(); // typed by its number, and read out by it
    numb->setAnchor(TextField::Anchor::Centre, QPointF(0, -20));
    medalha->setLook(kArt, idsMedalha());
    medalha->setFrameCount(5);
    medalha->setPos(0, 30);
    // Lets a press on the medal through to the button beneath it.
    medalha->setAcceptedMouseButtons(Qt::NoButton);
    relogio->setLook(kArt, QStringLiteral("relogio_marca"));
    relogio->setPos(36, -42);
    relogio->setAcceptedMouseButtons(Qt::NoButton);
    relogio->setVisible(temporizado);
    configItem(aberto, pontos);
}

void NivelItem::configItem(bool aberto_, int pontos)
{
    but->setInputEnabled(aberto_);
    setOpacity(aberto_ ? 1.0 : kOpacidadeFechado);
    // Scores 0 to 4 become frames 1 to 5: 3 shows frame 4, and 7 is held to frame 5. A closed
    // level shows frame 1 whatever its score.
    medalha->gotoAndStop(aberto_ ? qBound(0, pontos, 4) + 1 : 1);
}

bool NivelItem::aberto() const { return but->inputEnabled(); }
