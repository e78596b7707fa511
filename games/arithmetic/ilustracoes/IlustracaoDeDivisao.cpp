#include "arithmetic/ilustracoes/IlustracaoDeDivisao.h"

#include "arithmetic/ilustracoes/CestoDeFruta.h"

#include <algorithm>

namespace arithmetic {

namespace {

Clip *novaCamada(QGraphicsItem *parent)
{
    auto *camada = new Clip(parent);
    camada->setAcceptedMouseButtons(Qt::NoButton);
    return camada;
}

} // namespace

IlustracaoDeDivisao::IlustracaoDeDivisao(QGraphicsItem *parent) : Clip(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    camadaLaranjas = novaCamada(this);
    camadaCestos = novaCamada(this);
}

void IlustracaoDeDivisao::config(int dividendo, int divisor, qreal largura, qreal altura)
{
    w = largura;
    h = altura;
    laranjasPorLinha = dividendo > 45 ? 20 : 15;
    escalaLaranja = w / 700;
    for (Clip *camada : {camadaLaranjas, camadaCestos}) {
        const QList<QGraphicsItem *> pecas = camada->childItems();
        for (QGraphicsItem *peca : pecas)
            Clip::discard(peca);
        camada->setScale(1);
        camada->setPos(0, 0);
    }
    laranjas.clear();
    cestos.clear();

    const qreal meiaLaranja = kLadoLaranja * escalaLaranja / 2;
    for (int i = 0; i < dividendo; ++i) {
        Clip *laranja = CestoDeFruta::novaLaranja(camadaLaranjas);
        laranja->setScale(escalaLaranja);
        laranja->setPos(meiaLaranja + espaco * (i % laranjasPorLinha), meiaLaranja + (i / laranjasPorLinha) * espaco);
        laranjas << laranja;
    }
    centra(camadaLaranjas, QSizeF(2 * meiaLaranja, 2 * meiaLaranja), -h / 4);

    camadaCestos->setPos(0, h / 4);
    for (int i = 0; i < divisor; ++i)
        cestos << new CestoDeFruta(CestoDeFruta::Fruta::Laranja, camadaCestos);
    arranjo = CestoDeFruta::dispoe(cestos, 0, QSizeF(w, h / 2));
}

// Fits the heap into its half of the box, shrinking and never enlarging it, and centres it there.
void IlustracaoDeDivisao::centra(Clip *camada, const QSizeF &lado, qreal centroY)
{
    QRectF caixa;
    for (const QGraphicsItem *peca : camada->childItems())
        caixa |= QRectF(peca->pos() - QPointF(lado.width(), lado.height()) / 2, lado);
    if (caixa.isEmpty())
        return;
    const qreal s = std::min({1.0, (h / 2) / caixa.height(), w / caixa.width()});
    camada->setScale(s);
    camada->setPos(-caixa.width() * s / 2, centroY - caixa.height() * s / 2);
}

void IlustracaoDeDivisao::mudaValorQ(int q)
{
    // The baskets are laid out again, in the lower half: how large they can be depends on what they hold.
    arranjo = CestoDeFruta::dispoe(cestos, q, QSizeF(w, h / 2));
    QList<Clip *> nosCestos;
    for (CestoDeFruta *cesto : std::as_const(cestos)) {
        for (QGraphicsItem *laranja : cesto->laranjas->childItems())
            nosCestos << static_cast<Clip *>(laranja);
    }
    const int dadas = int(nosCestos.size());
    for (int i = 0; i < laranjas.size(); ++i)
        laranjas[i]->setOpacity(i < dadas ? kOpacidadeDada : 1.0);
    // More oranges in the baskets than the heap had: the ones too many are crossed out.
    for (int i = int(laranjas.size()); i < dadas; ++i)
        nosCestos[i]->gotoAndStop(QStringLiteral("cruz"));
}

} // namespace arithmetic
