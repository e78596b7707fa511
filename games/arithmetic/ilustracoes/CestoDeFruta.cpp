#include "CestoDeFruta.h"

#include "IlustracaoDeNumero.h"
#include "Random.h"
#include "Services.h"

#include <array>

namespace {

// Twelve places that fill the basket from its middle outwards and then upwards.
constexpr std::array<QPointF, 12> kLugares{{
    {0, 0}, {-37, -1}, {35, 7}, {-72, -11}, {72, 2}, {-5, -30},
    {-41, -31}, {33, -26}, {67, -37}, {10, -55}, {-30, -55}, {44, -54},
}};

Clip *novaParte(const QString &id, QGraphicsItem *parent)
{
    auto *parte = new Clip(parent);
    parte->setLook(QStringLiteral("aritmetica"), id);
    parte->setAcceptedMouseButtons(Qt::NoButton);
    return parte;
}

} // namespace

CestoDeFruta::CestoDeFruta(Fruta f, QGraphicsItem *parent) : Clip(parent), fruta(f)
{
    setAcceptedMouseButtons(Qt::NoButton);
    novaParte(QStringLiteral("cesto_de_fruta_tras"), this);
    laranjas = novaParte(QString(), this);
    setName(laranjas, QStringLiteral("laranjas"));
    novaParte(QStringLiteral("cesto_de_fruta_frente"), this);
    gotoAndStop(1);
}

Clip *CestoDeFruta::novaLaranja(QGraphicsItem *parent)
{
    auto *laranja = new Clip(parent);
    laranja->setLook(QStringLiteral("aritmetica"), QStringList{QStringLiteral("laranja"), QStringLiteral("laranja_cruz")});
    laranja->addLabel(QStringLiteral("cruz"), 2);
    laranja->setAcceptedMouseButtons(Qt::NoButton);
    laranja->gotoAndStop(1);
    return laranja;
}

Clip *CestoDeFruta::novaFruta()
{
    if (fruta == Fruta::Laranja)
        return novaLaranja(laranjas);
    Clip *bola = IlustracaoDeNumero::novaBola(QStringLiteral("laranja"), laranjas);
    bola->setScale(0.45);
    return bola;
}

void CestoDeFruta::poeLaranjas(int n)
{
    const QList<QGraphicsItem *> antigas = laranjas->childItems();
    for (QGraphicsItem *laranja : antigas)
        Clip::discard(laranja);
    for (int i = 0; i < n; ++i) {
        Clip *laranja = novaFruta();
        if (i < int(kLugares.size())) {
            laranja->setPos(kLugares[i]);
        } else {
            const qreal x = -80 + 160 * Services::random().real();
            const qreal y = 10 - 80 * Services::random().real();
            laranja->setPos(x, y);
        }
    }
}
