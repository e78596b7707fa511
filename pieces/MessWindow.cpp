#include "pieces/MessWindow.h"

#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/TextField.h"

namespace {
constexpr qreal kTopoTexto = -168;
constexpr qreal kFundoTexto = 88;
constexpr qreal kMeioTexto = -100;
constexpr int kLetraMinima = 16;
} // namespace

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
    // Between the panel's inner edge and the close button: a long text is drawn smaller until it
    // fits, and one taller than a short text hangs from the top rather than spilling over it.
    texto->shrinkToHeight(kFundoTexto - kTopoTexto, kLetraMinima);
    const qreal meio = qMax(kMeioTexto, kTopoTexto + texto->boundingRect().height() / 2);
    texto->setAnchor(TextField::Anchor::Centre, QPointF(0, meio));
    if (picture) {
        picture->setParentItem(this);
        picture->setPos(-195, -10);
    }
    closeBut->setPos(0, 130);
    closeBut->nome = Textos::txts.value(Textos::NomeFechar);
    closeBut->primeiroParaAsTeclas = true;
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
