#include "AlertMovie.h"

#include "Button.h"
#include "Funcoes.h"
#include "Stage.h"
#include "TextField.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPen>

namespace {
const QString kArt = QStringLiteral("jogadores");
constexpr qreal kRaio = 30;
}

AlertMovie::AlertMovie(QGraphicsItem *parent)
    : Janela(QString(), parent), painel(new QGraphicsPathItem(this)),
      txt(new TextField(22, QColor(0x05, 0x4E, 0x8F), this)),
      cancelBut(new Button(kArt, QStringLiteral("AlertMovie_cancelBut"), this)),
      okBut(new Button(kArt, QStringLiteral("AlertMovie_okBut"), this)), m_sombra(new QGraphicsPathItem(this))
{
    painel->setBrush(QColor(0xFE, 0xFD, 0xA3));
    painel->setPen(QPen(QColor(0x05, 0x4E, 0x8F), 6));
    painel->setZValue(-1);
    m_sombra->setBrush(QColor(0x05, 0x2A, 0x50, 70));
    m_sombra->setPen(Qt::NoPen);
    m_sombra->setZValue(-2);
    txt->setWrapWidth(0.8 * kLargura);
    txt->setAlignment(Qt::AlignHCenter);
    Funcoes::setButFilter(cancelBut);
    Funcoes::setButFilter(okBut);
    setPos(Stage::kWidth / 2.0, Stage::kHeight / 2.0);
}

void AlertMovie::setPromptOkCancel(const QString &texto, std::function<void()> okAction)
{
    m_okAction = std::move(okAction);
    txt->setHtml(texto);
    const qreal hTexto = txt->boundingRect().height();
    const qreal hCancel = cancelBut->boundingRect().height();
    const qreal hOk = okBut->boundingRect().height();
    const qreal altura = 2 * dy + hTexto + hCancel + hOk;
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
