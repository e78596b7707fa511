#include "money/Compras.h"

#include "money/BrincarComDinheiro.h"
#include "money/PriceTag.h"
#include "money/PromocaoMovie.h"
#include "pieces/Funcoes.h"
#include "platform/Button.h"

#include <QGraphicsPixmapItem>
#include <QImage>

namespace money {

namespace {
const QPointF kLugarBadge(-50, -35);
constexpr qreal kRodaBadge = -45;
constexpr qreal kLado = 200;
}

Compras::Compras(BrincarComDinheiro *raiz_, QGraphicsItem *parent)
    : Clip(parent), raiz(raiz_), imgLoader(new QGraphicsPixmapItem(this)),
      etiqueta(new PriceTag(this)), fundo(new Button(QStringLiteral("loja"), QStringLiteral("artigo_fundo"), this))
{
    fundo->setZValue(-1);
    Funcoes::enableBut(fundo, false);
    imgLoader->setTransformationMode(Qt::SmoothTransformation);
    imgLoader->setAcceptedMouseButtons(Qt::NoButton);
    etiqueta->setPos(kLugarEtiqueta);
    novaCompra();
}

void Compras::novaCompra()
{
    discard(std::exchange(promoMc, nullptr));
    const Catalogo::Compra compra = Catalogo::novaCompra(raiz->nivel);
    nome = compra.artigo.nome;
    preco = compra.preco;
    saldos = compra.saldos;
    // A picture that cannot be loaded leaves the article without one; the purchase goes on.
    // Whatever its size, a picture fills the 200 by 200 square centred on the article. It is
    // read as an image, not as a pixmap by name, which Qt's pixmap cache would keep long after
    // the article has gone.
    const QPixmap imagem = QPixmap::fromImage(QImage(Catalogo::imagem(nome)));
    const qreal escala = imagem.isNull() ? 1 : kLado / qMax(imagem.width(), imagem.height());
    imgLoader->setPixmap(imagem);
    imgLoader->setScale(escala);
    imgLoader->setPos(-imagem.width() * escala / 2, -imagem.height() * escala / 2);
    if (saldos) {
        promoMc = new PromocaoMovie(this);
        promoMc->setPos(kLugarBadge);
        promoMc->setRotation(kRodaBadge);
        promoMc->gotoAndPlay(1);
    }
    etiqueta->gotoAndPlay(2);
}

} // namespace money
