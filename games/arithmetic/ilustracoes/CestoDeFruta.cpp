/*
 * Builds a basket from three stacked clips and keeps its outline in step with the fruit inside.
 * Filling it reshapes back and front from one Forma, discards the old fruit and places new pieces
 * in oranges' places. For a group of baskets, dispoe takes one layout from Cestos::arranja and
 * applies its position, scale and row length to each basket.
 */
#include "arithmetic/ilustracoes/CestoDeFruta.h"

#include "arithmetic/ilustracoes/IlustracaoDeNumero.h"
#include "arithmetic/ilustracoes/ParteDeCesto.h"

#include <algorithm>

namespace arithmetic {

namespace {

// An orange fills this much of its place, its drawing's margins included, so that neighbours
// stay apart.
constexpr qreal kOcupa = 0.97;

} // namespace

CestoDeFruta::CestoDeFruta(Fruta f, QGraphicsItem *parent) : Clip(parent), fruta(f)
{
    setAcceptedMouseButtons(Qt::NoButton);
    tras = new ParteDeCesto(ParteDeCesto::Lado::Tras, this);
    laranjas = new Clip(this);
    laranjas->setAcceptedMouseButtons(Qt::NoButton);
    setName(laranjas, QStringLiteral("laranjas"));
    frente = new ParteDeCesto(ParteDeCesto::Lado::Frente, this);
    // Filling reshapes both wicker halves and reads the fruit layer, so it runs only after all
    // three exist.
    poeLaranjas(0);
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
    return IlustracaoDeNumero::novaBola(QStringLiteral("laranja"), laranjas);
}

void CestoDeFruta::poeLaranjas(int n, int porLinha)
{
    forma = Cestos::forma(n, porLinha);
    tras->molda(forma);
    frente->molda(forma);
    const QList<QGraphicsItem *> antigas = laranjas->childItems();
    for (QGraphicsItem *laranja : antigas)
        Clip::discard(laranja);
    for (const QPointF &lugar : Cestos::lugares(n, porLinha)) {
        Clip *laranja = novaFruta();
        const QSizeF lado = laranja->boundingRect().size();
        // The longer side shrinks to 0.97 of a place: a drawing 100 by 80 units gets scale 0.0097
        // and covers 0.97 by 0.776.
        laranja->setScale(kOcupa / std::max(lado.width(), lado.height()));
        laranja->setPos(lugar);
    }
}

Cestos::Arranjo CestoDeFruta::dispoe(const QList<CestoDeFruta *> &cestos, int n, const QSizeF &caixa)
{
    const Cestos::Arranjo arranjo = Cestos::arranja(int(cestos.size()), n, caixa);
    for (int i = 0; i < cestos.size(); ++i) {
        cestos[i]->setPos(arranjo.cestos[i]);
        cestos[i]->setScale(arranjo.passo);
        // The row length must be the one the layout measured, or the basket would outgrow or
        // underfill its cell.
        cestos[i]->poeLaranjas(n, arranjo.porLinha);
    }
    return arranjo;
}

} // namespace arithmetic
