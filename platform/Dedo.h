#pragma once

#include <QPointF>
#include <functional>

class QEvent;

// For a piece that watches a finger over its children (a strip of cards, a column of rows)
// through a scene event filter, while each child keeps its own press: the press, each move and
// the release, with where the finger is in the scene. Any other event is left alone.
namespace Dedo {
void observa(const QEvent *event, const std::function<void(QPointF)> &carrega, const std::function<void(QPointF)> &arrasta,
             const std::function<void()> &larga);
}
