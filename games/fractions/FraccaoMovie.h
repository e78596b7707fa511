#pragma once

#include "fractions/Caixas.h"

#include <array>
#include <optional>

namespace fractions {

// A multiplier, as the child reads it on the button: "x" and 3 make x3.
struct Multiplicador {
    QString texto;
    int k = 1;
};

// The button that cuts a cake's slices finer: a knife until a multiplier is chosen, then the
// multiplier (x3). State 2 is the look of a multiplier the game gives.
class Auxiliar : public Clip {
    Q_OBJECT
public:
    explicit Auxiliar(QGraphicsItem *parent = nullptr);

    Button *but;
    TextField *texto;
    Clip *faca;

    void mostra(const std::optional<Multiplicador> &m, bool dado);
};

// A fraction: a numerator box over a denominator box, each fixed or chosen from offered values,
// and, beside it, the knife that chooses a multiplier. `accao` runs after every choice.
class FraccaoMovie : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kXAuxiliar = -70;

    explicit FraccaoMovie(QGraphicsItem *parent = nullptr);

    int Num = -1;
    int Den = -1;
    // Numerator, denominator, multiplier: which the child chooses.
    std::array<bool, 3> editFlags{false, false, false};
    QColor cor = Paleta::azul;
    QList<int> listaNum;
    QList<int> listaDen;
    QList<Multiplicador> listaAux;
    std::optional<Multiplicador> AuxData;
    std::function<void()> accao;

    NumChooser *NumBox;
    NumChooser *DenBox;
    Auxiliar *aux;

    // Takes the fields as they stand; the game sets them and starts the widget again for every
    // problem, or after a choice that changes what may be chosen.
    void inicia();
    // The answer is judged: nothing takes a tap any more, and every value stays readable.
    void desliga();
    double valor() const { return double(Num) / double(Den); }

private:
    void escolheMultiplicador();
    void desenhaTraco();

    QGraphicsPathItem *m_traco;
};

} // namespace fractions
