#pragma once

#include "money/Catalogo.h"
#include "platform/Clip.h"

class Button;
class QGraphicsPixmapItem;

namespace money {

class BrincarComDinheiro;
class PriceTag;
class PromocaoMovie;

// The article of a purchase: its picture, its price tag and, on sale, the sale badge. It draws
// the article and its price from the list of the game's money type.
class Compras : public Clip {
    Q_OBJECT
public:
    // Where the tag stands from the article's centre: on the counter, in sight whichever side
    // is open.
    static inline const QPointF kLugarEtiqueta{-160, 218};

    explicit Compras(BrincarComDinheiro *raiz, QGraphicsItem *parent);

    BrincarComDinheiro *raiz;
    QString nome;
    Catalogo::Centimos preco = 0;
    bool saldos = false;
    QGraphicsPixmapItem *imgLoader;
    PromocaoMovie *promoMc = nullptr;
    PriceTag *etiqueta;
    Button *fundo;

    void novaCompra();
};

} // namespace money
