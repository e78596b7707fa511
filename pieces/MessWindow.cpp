/*
 * Lays out the text, picture and button in the constructor, then starts the opening; aberta()
 * later gives the button its action.
 */
#include "pieces/MessWindow.h"

#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "platform/Button.h"
#include "platform/TextField.h"

MessWindow::MessWindow(const QString &text, std::function<void()> accao_, QGraphicsItem *picture,
                       QGraphicsItem *parent)
    : Janela(QStringLiteral("MessWindow"), parent),
      texto(new TextField(22, Paleta::azulEscuro, this)),
      closeBut(new Button(QStringLiteral("janelas"), QStringLiteral("MessWindow_closeBut"), this)),
      accao(std::move(accao_))
{
    texto->setWrapWidth(380);
    texto->setAlignment(Qt::AlignHCenter);
    texto->setHtml(text);
    texto->setAnchor(TextField::Anchor::Centre, QPointF(0, -100));
    // The picture becomes a child of the window, which from then on owns it and deletes it.
    if (picture) {
        picture->setParentItem(this);
        picture->setPos(-195, -10);
    }
    closeBut->setPos(0, 130);
    Funcoes::setButFilter(closeBut);
    gotoAndPlay(1);
}

void MessWindow::aberta()
{
    closeBut->accao = [this] {
        // Cleared first, so another press cannot run the exit action twice.
        closeBut->accao = nullptr;
        if (accao)
            accao();
        fecha();
    };
}
