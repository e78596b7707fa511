/*
 * Draws the answer box and switches it between waiting, chosen and judged. espera() resets it for
 * a new problem, mostra() may then be called again each time the choice changes, and respondida()
 * moves to the second frame and hides the invitation while the number stays. The box judges
 * nothing: its owner sets the action of but and keeps the value chosen.
 */
#include "treasure/CaixaDeResposta.h"

#include "pieces/Paleta.h"
#include "platform/Button.h"
#include "platform/TextField.h"

namespace treasure {

namespace {
const QString kArt = QStringLiteral("tesouro");
constexpr qreal kLargura = 300;
constexpr qreal kAltura = 80;
const QPointF kSitioNumero(45, 40);
constexpr qreal kXConvite = 90;
} // namespace

CaixaDeResposta::CaixaDeResposta(QGraphicsItem *parent)
    : Clip(parent), texto(new TextField(40, Paleta::azulEscuro, this)), texto2(new TextField(20, Paleta::azulEscuro, this)),
      but(new Button(this))
{
    setLook(kArt, QStringList{QStringLiteral("caixaResposta_1"), QStringLiteral("caixaResposta_2")});
    setFrameCount(2);
    texto->setBold(true);
    texto2->setWrapWidth(kLargura - kXConvite - 10);
    // The whole box takes the touch, not just the number.
    but->setHitArea(QRectF(0, 0, kLargura, kAltura));
}

void CaixaDeResposta::espera(const QString &convite)
{
    gotoAndStop(1);
    texto->setPlainText(QStringLiteral("?"));
    texto->setAnchor(TextField::Anchor::Centre, kSitioNumero);
    texto2->setPlainText(convite);
    texto2->shrinkToHeight(kAltura - 8, 14);
    texto2->setAnchor(TextField::Anchor::Left, {kXConvite, kAltura / 2});
    texto2->setVisible(true);
}

void CaixaDeResposta::mostra(int v)
{
    texto->setPlainText(QString::number(v));
    texto->setAnchor(TextField::Anchor::Centre, kSitioNumero);
}

void CaixaDeResposta::respondida()
{
    gotoAndStop(2);
    texto2->setVisible(false);
}

} // namespace treasure
