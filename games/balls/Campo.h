#pragma once

#include "balls/Programa.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

class Random;

namespace balls {

// The field of 9 by 9 cells and the way the character faces on it. A cell is (x, y), x to the
// right and y down the screen, both from -4 to 4, the middle cell (0, 0) at the field's origin.
namespace Campo {

inline constexpr int kMeio = 4;
inline constexpr qreal kPassoX = 41.3;
inline constexpr qreal kPassoY = 30.6;

enum class Facing { Tras, Dir, Frente, Esq };

// Where a cell's middle is drawn in the field.
QPointF posicao(QPoint celula);
bool dentro(QPoint celula);
// The cell one step ahead, the facing after a turn.
QPoint passo(Facing f);
Facing roda(Facing f, Comando volta);
// The level data's angles: 0 "tras", 90 "dir", 180 "frente", -90 "esq".
int angulo(Facing f);
Facing facingDoAngulo(int angulo);
// The angle of a direction: along x it is 90 or -90, otherwise 0 down and 180 up.
int getAngD(QPoint direccao);
// The facing's name, as the character's pictures are named.
QString nome(Facing f);

} // namespace Campo

// A level's layout: the balls in order, where the character starts and how it faces, and how
// many times forward may be pressed (-1: as many as the child likes).
struct Layout {
    QList<QPoint> listaPts;
    QPoint posInicio;
    int rotInicio = 0;
    int maxFrenteCliques = -1;
};

namespace Niveis {

inline constexpr int kNiveis = 12;
inline constexpr int niveisAbertos = 12;
// The progress shown when the game runs alone.
QList<int> amostra();
// A new random layout of level k (1 to 12).
Layout getLevel(int k, Random &random);

} // namespace Niveis

} // namespace balls
