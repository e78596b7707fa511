#pragma once

#include "fractions/Regras.h"
#include "platform/Clip.h"

class Arrasto;
class Button;
class TextField;

namespace fractions {

class Estacionamento;

// A card that names a part of a cake, as a fraction, a decimal or a percent; the child drags it
// onto a cake's parking place. It keeps its home in the row of cards.
class FrMovel : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kLargura = 66;
    static constexpr qreal kAltura = 86;

    FrMovel(const Cartao &cartao, QGraphicsItem *parent = nullptr);

    QString tipo;
    double Num = 0;
    double Den = 1;
    double valor = 0;
    qreal xx = 0;
    qreal yy = 0;
    Estacionamento *lugar = nullptr;
    Button *but;
    TextField *NumBox;
    TextField *DenBox;
    Arrasto *arrasto = nullptr;

    // Makes it draggable inside `limites` of its parent; the card must be on a scene.
    void tornaArrastavel(const QRectF &limites);
    void poeEmCasa(QPointF casa);
    void regressaABase();
};

// The place under a cake where a card is laid.
class Estacionamento : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kLargura = 78;
    static constexpr qreal kAltura = 98;

    explicit Estacionamento(QGraphicsItem *parent = nullptr);

    Clip *bordo;
    FrMovel *frActual = nullptr;

    // Whether this scene point lies on the place.
    bool recebeEm(QPointF scenePos) const;
};

} // namespace fractions
