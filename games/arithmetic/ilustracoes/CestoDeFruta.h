#pragma once

#include "arithmetic/ilustracoes/ArranjoDeCestos.h"
#include "platform/Clip.h"

namespace arithmetic {

class ParteDeCesto;

// A wicker basket: its back, the fruit it holds, then its front, so the fruit sits inside. It is
// drawn in oranges' places around the middle of its front rim and shaped around its oranges,
// which stand in rows of five; its owner scales it to the size of a place.
class CestoDeFruta : public Clip {
    Q_OBJECT
public:
    enum class Fruta {
        Laranja, // the division game's oranges
        Bola,    // the multiplication game's balls drawn as oranges
    };

    explicit CestoDeFruta(Fruta fruta = Fruta::Laranja, QGraphicsItem *parent = nullptr);

    // Full rows hold `porLinha` oranges: five, or groups of five side by side (Cestos::arranja).
    void poeLaranjas(int n, int porLinha = 5);

    // Fills every basket with n oranges and lays them out over a box centred on their parent's
    // origin, as large as they fit.
    static Cestos::Arranjo dispoe(const QList<CestoDeFruta *> &cestos, int n, const QSizeF &caixa);

    // An orange with frame 1 plain and the state "cruz" crossed out.
    static Clip *novaLaranja(QGraphicsItem *parent);

    const Fruta fruta;
    Cestos::Forma forma;
    ParteDeCesto *tras = nullptr;
    Clip *laranjas = nullptr;
    ParteDeCesto *frente = nullptr;

private:
    Clip *novaFruta();
};

} // namespace arithmetic
