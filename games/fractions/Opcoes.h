#pragma once

#include <QList>
#include <QString>
#include <functional>

class Cortina;
class QGraphicsItem;

namespace fractions {

// The game's window of offered values, opened by a box anywhere in the game: over the whole
// game, in the problem's curtain, so that judging (a tap on OK, the clock running out) closes it
// and no late choice reaches a judged problem. Tapping a value passes it on; tapping beside the
// window runs `nada`. Gives the curtain that holds the window, or null when none opens: the problem
// is judged already.
Cortina *showOptWind(QGraphicsItem *caixa, const QList<double> &valores, std::function<void(double)> escolhe,
                 const QString &antes = {}, const QString &depois = {}, std::function<void()> nada = {});

} // namespace fractions
