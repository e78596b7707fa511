#include "shell/AlertMovie.h"

#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPen>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

namespace {
const QString kArt = QStringLiteral("jogadores");
constexpr qreal kRaio = 30;
constexpr qreal kMargem = 20; // between the window and the edge of the screen
constexpr int kMenorLetra = 14;
}

AlertMovie::AlertMovie(QGraphicsItem *parent)
    : Janela(QString(), parent), painel(new QGraphicsPathItem(this)),
      txt(new TextField(22, Paleta::azulEscuro, this)),
      cancelBut(new Button(kArt, QStringLiteral("AlertMovie_cancelBut"), this)),
      okBut(new Button(kArt, QStringLiteral("AlertMovie_okBut"), this)), m_sombra(new QGraphicsPathItem(this))
{
    painel->setBrush(Paleta::creme);
    painel->setPen(QPen(Paleta::azulEscuro, 6));
    painel->setZValue(-1);
    m_sombra->setBrush(QColor(0x05, 0x2A, 0x50, 70));
    m_sombra->setPen(Qt::NoPen);
    m_sombra->setZValue(-2);
    txt->setWrapWidth(kLarguraTexto);
    txt->setAlignment(Qt::AlignHCenter);
    QTextOption quebra = txt->document()->defaultTextOption();
    quebra.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // a long word breaks too
    txt->document()->setDefaultTextOption(quebra);
    cancelBut->nome = Textos::txts.value(Textos::NomeCancelar);
    cancelBut->primeiroParaAsTeclas = true; // a question is left unanswered by Enter twice
    okBut->nome = Textos::txts.value(Textos::NomeOk);
    Funcoes::setButFilter(cancelBut);
    Funcoes::setButFilter(okBut);
    setPos(Stage::kWidth / 2.0, Stage::kHeight / 2.0);
}

void AlertMovie::setPromptOkCancel(const QString &texto, std::function<void()> okAction)
{
    m_okAction = std::move(okAction);
    txt->setHtml(texto);
    const qreal hCancel = cancelBut->boundingRect().height();
    const qreal hOk = okBut->boundingRect().height();
    // Cancel, then half a gap and confirm; a window that only informs hides its confirm button.
    const qreal hBotoes = okBut->isVisibleTo(this) ? hCancel + dy / 2 + hOk : hCancel;
    // The buttons stay on the screen whatever the question: a text too tall for the room
    // left is drawn smaller, and past the smallest letters shrunk whole.
    const qreal room = Stage::kHeight - 2 * kMargem - 1.5 * dy - hBotoes;
    txt->setScale(1);
    txt->shrinkToHeight(room, kMenorLetra);
    const QRectF natural = txt->boundingRect();
    txt->setScale(std::min({1.0, room / natural.height(), kLarguraTexto / natural.width()}));
    const qreal hTexto = natural.height() * txt->scale();
    const qreal altura = 1.5 * dy + hTexto + hBotoes;
    const qreal topo = -altura / 2;

    QPainterPath forma;
    forma.addRoundedRect(QRectF(-kLargura / 2, topo, kLargura, altura), kRaio, kRaio);
    painel->setPath(forma);
    m_sombra->setPath(forma.translated(0, 6));
    txt->setAnchor(TextField::Anchor::TopCentre, QPointF(0, topo + dy / 2));
    const qreal fundoTexto = topo + dy / 2 + hTexto;
    // Buttons are placed by their centres: the text, a gap, cancel, half a gap, confirm.
    cancelBut->setPos(0, fundoTexto + dy);
    okBut->setPos(0, cancelBut->y() + hCancel / 2 + dy / 2 + hOk / 2);
    gotoAndPlay(1);
}

void AlertMovie::aberta()
{
    cancelBut->accao = [this] { fecha(); };
    okBut->accao = [this] {
        okBut->accao = nullptr;
        if (m_okAction)
            m_okAction();
        fecha();
    };
}
