#pragma once

#include "money/Regras.h"
#include "platform/Clip.h"

class Arrasto;
class Button;

namespace money {

// A coin or a note of a money panel: its picture, drawn centred whatever the picture's own
// origin, its value, its pile and whether it lies in it.
class Nota : public Clip {
    Q_OBJECT
public:
    // Pieces are never wider than this: a note keeps inside its pile's cell.
    static constexpr qreal kLarguraMaxima = 99;

    Nota(const QString &especie, int grupo, QGraphicsItem *parent);

    Button *but;
    QString especie;
    Dinheiro::Centimos valor;
    int grupo;
    bool arrumada = true;
    Arrasto *arrasto = nullptr;

    // Lets the finger drag it inside `limites` (in its panel's coordinates); the piece must be
    // on a scene.
    void tornaArrastavel(const QRectF &limites);
    void podePegar(bool pode);
};

} // namespace money
