#pragma once

#include "Clip.h"

// A wicker basket: its back, the fruit it holds, then its front, so the fruit sits inside.
class CestoDeFruta : public Clip {
    Q_OBJECT
public:
    enum class Fruta {
        Laranja, // the division game's oranges, at scale 1
        Bola,    // the multiplication game's balls drawn as oranges, at scale 0.45
    };

    static constexpr qreal kLargura = 200;
    static constexpr qreal kAltura = 130;

    explicit CestoDeFruta(Fruta fruta = Fruta::Laranja, QGraphicsItem *parent = nullptr);

    void poeLaranjas(int n);

    // An orange with frame 1 plain and the state "cruz" crossed out.
    static Clip *novaLaranja(QGraphicsItem *parent);

    const Fruta fruta;
    Clip *laranjas = nullptr;

private:
    Clip *novaFruta();
};
