/*
 * Makes the cards that show one value as a fraction, a decimal or a percent, and the places that
 * receive them. A card settles its look and texts once, in its constructor, from the `Cartao` it
 * is given. `poeEmCasa` then records where it lives, and `regressaABase` brings it back there
 * after a drag. A place only answers whether a scene point falls on it; it does not take the card
 * itself.
 */
#include "fractions/Cartoes.h"

#include "fractions/Caixas.h"
#include "kit/Arrasto.h"
#include "pieces/Paleta.h"
#include "platform/Button.h"
#include "platform/TextField.h"

#include <QFont>

namespace fractions {

namespace {
constexpr qreal kLetra = 28;
constexpr qreal kLetraSo = 30;
constexpr qreal kYLinha = 22; // a fraction's numbers, above and below its bar
constexpr qreal kLetraMinima = 16;
const QStringList kTipos{QStringLiteral("fracao"), QStringLiteral("numdec"), QStringLiteral("perc")};

void encaixa(TextField *t, qreal largura)
{
    // "100" over a bar, "0.25": the widest values keep inside the card.
    for (qreal letra = t->font().pixelSize(); t->boundingRect().width() > largura && letra > kLetraMinima; --letra) {
        // Each pass sets one pixel less: from 28 it tries 27, 26 and so on down to 16, where it
        // stops even if the text is still too wide.
        QFont f = t->font();
        f.setPixelSize(int(letra - 1));
        t->setFont(f);
    }
}
} // namespace

FrMovel::FrMovel(const Cartao &c, QGraphicsItem *parent)
    : Clip(parent), tipo(c.tipo()), Num(c.forma == Forma::Decimal ? c.valor() : c.num), Den(c.forma == Forma::Decimal ? 1 : c.den), valor(c.valor()), but(new Button(this)),
      NumBox(new TextField(kLetra, Paleta::azulEscuro, this)), DenBox(new TextField(kLetra, Paleta::azulEscuro, this))
{
    // A type's position in `kTipos` gives its frame, so the pictures below must keep the same
    // order.
    setFrameCount(int(kTipos.size()));
    for (int i = 0; i < kTipos.size(); ++i)
        addLabel(kTipos[i], i + 1);
    setLook(kArte, QStringList{QStringLiteral("cartao_fracao"), QStringLiteral("cartao_numdec"), QStringLiteral("cartao_perc")});
    gotoAndStop(tipo);
    but->setHitArea(QRectF(-kLargura / 2, -kAltura / 2, kLargura, kAltura));
    for (TextField *t : {NumBox, DenBox}) {
        t->setBold(true);
        // The texts lie over the button and must let the press through to it.
        t->setAcceptedMouseButtons(Qt::NoButton);
    }
    const qreal largura = kLargura - 10;
    if (tipo == kTipos[0]) {
        NumBox->setPlainText(QString::number(c.num));
        DenBox->setPlainText(QString::number(c.den));
        // Each number shrinks by itself, so 1/100 may show two letter sizes. Fitting comes before
        // anchoring, so that the final size is what gets centred.
        encaixa(NumBox, largura);
        encaixa(DenBox, largura);
        but->nome = QStringLiteral("%1/%2").arg(c.num).arg(c.den);
        NumBox->setAnchor(TextField::Anchor::Centre, QPointF(0, -kYLinha));
        DenBox->setAnchor(TextField::Anchor::Centre, QPointF(0, kYLinha));
    } else {
        QFont f = NumBox->font();
        f.setPixelSize(int(kLetraSo));
        NumBox->setFont(f);
        NumBox->setPlainText(c.texto());
        but->nome = c.texto();
        encaixa(NumBox, largura);
        NumBox->setAnchor(TextField::Anchor::Centre, QPointF(0, 0));
        // The lower field exists on every card and is merely hidden here, so the pointer stays
        // valid.
        DenBox->setVisible(false);
    }
}

void FrMovel::tornaArrastavel(const QRectF &limites) { arrasto = new Arrasto(this, but, limites); }

void FrMovel::poeEmCasa(QPointF casa)
{
    // The home must be stored first, since `regressaABase` moves the card to it.
    xx = casa.x();
    yy = casa.y();
    regressaABase();
}

void FrMovel::regressaABase()
{
    // Clears the card's own link only; whatever the place holds is untouched.
    lugar = nullptr;
    setPos(xx, yy);
}

Estacionamento::Estacionamento(QGraphicsItem *parent) : Clip(parent), bordo(new Clip(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    bordo->setLook(kArte, QStringLiteral("estacionamento"));
    bordo->setAcceptedMouseButtons(Qt::NoButton);
}

bool Estacionamento::recebeEm(QPointF scenePos) const
{
    // A little more than the place itself: a card dropped half on it is meant for it.
    const QRectF r(-kLargura / 2 - 10, -kAltura / 2 - 10, kLargura + 20, kAltura + 20);
    // The test is made in the place's own coordinates, so it holds wherever the place is moved or
    // scaled.
    return r.contains(mapFromScene(scenePos));
}

} // namespace fractions
