#pragma once

#include <QGraphicsScene>

// The first piece of a kind on a scene, topmost first: for tools and tests that look at a
// screen from outside, never for the app's own pieces, which keep their parts by name.
template <typename T>
T *procura(const QGraphicsScene *scene)
{
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items)
        if (auto *found = dynamic_cast<T *>(item))
            return found;
    return nullptr;
}
