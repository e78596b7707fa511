/*
 * Renders chosen scene items into a pixmap without going through a view, by walking each item's
 * tree and calling its paint directly.
 */
#include "choices/Fotografia.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace choices {

namespace {

void pinta(QPainter &p, QGraphicsItem *item, const QTransform &daCena)
{
    // A hidden item ends the walk here, so its children are left out too.
    if (!item->isVisible())
        return;
    // Transform and opacity are set outright from the item's place in the scene, parents included,
    // so nothing needs restoring between items.
    p.setWorldTransform(item->sceneTransform() * daCena);
    p.setOpacity(item->effectiveOpacity());
    const QStyleOptionGraphicsItem opcao;
    item->paint(&p, &opcao, nullptr);
    for (QGraphicsItem *c : item->childItems())
        pinta(p, c, daCena);
}

} // namespace

QPixmap fotografia(const QRectF &cena, const QList<QGraphicsItem *> &pecas, const QColor &fundo, qreal pixelsPorUnidade)
{
    QPixmap foto(qCeil(cena.width() * pixelsPorUnidade), qCeil(cena.height() * pixelsPorUnidade));
    foto.fill(fundo);
    QPainter p(&foto);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Shift first, then scale: with the left edge at 100 and 2 pixels to a unit, scene x 110 lands
    // on pixel 20.
    const QTransform daCena = QTransform::fromTranslate(-cena.left(), -cena.top()) * QTransform::fromScale(pixelsPorUnidade, pixelsPorUnidade);
    for (QGraphicsItem *peca : pecas)
        pinta(p, peca, daCena);
    return foto;
}

} // namespace choices
