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

// The first piece of a kind among the descendants of `root`, depth first.
template <typename T>
T *procura(const QGraphicsItem *root)
{
    const QList<QGraphicsItem *> children = root->childItems();
    for (QGraphicsItem *child : children) {
        if (auto *found = dynamic_cast<T *>(child))
            return found;
        if (T *deeper = procura<T>(child))
            return deeper;
    }
    return nullptr;
}
