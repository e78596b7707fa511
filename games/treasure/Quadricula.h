#pragma once

#include "platform/Clip.h"

#include <QColor>
#include <QPointer>
#include <QList>
#include <functional>

class Button;
class QGraphicsEllipseItem;
class QGraphicsPathItem;
class TextField;

namespace treasure {

// One square of the grid, drawn at 46 by 46 units around its middle and scaled to the grid's
// cell: the sand, the paint layers walked or hovered onto it, and what may stand on it (the
// pirate, the treasure, a shovel, a skull, a star, an arrow, the start marker, a number).
class Quadricula : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kLado = 46;

    explicit Quadricula(QGraphicsItem *parent = nullptr);

    int X = 0; // the column, from the left
    int Y = 0; // the row, from the top
    int d = 0; // the distance to the treasure, on the levels that hide one
    bool temTesouro = false;

    Clip *fundo;
    Clip *paintMovsAll;
    Button *but;
    TextField *texto;
    Clip *pa;
    Clip *tesouro;
    Clip *caveira;
    Clip *partida;
    Clip *pirata;
    Clip *setas;
    Clip *star;
    Clip *pista;

    // A coloured layer on top of the others; layers stand as nested squares, the oldest outermost.
    void addPaint(const QColor &cor, qreal opacidade = 1);
    // Takes away the oldest layer of that colour.
    void remPaint(const QColor &cor);
    int nPaint() const { return int(m_paint.size()); }
    QColor paintCor(int k) const;
    // The step number in the top-left corner.
    void showLittleNumber(int k);
    // A distance in the middle of the square; on a level that helps with clues, on a disc of the
    // clue's colour.
    void mostraNumero(int k, const QColor &cor);
    // Where the square stands, which also names it for a screen reader.
    void setSitio(int x, int y);
    // The square's tap, while it takes one.
    void setAccao(std::function<void()> accao);
    void ligaBut(bool liga);
    // A clue: it takes no tap; with `anel`, holding or hovering it paints those squares in its
    // colour until it is let go, so that the child sees which squares lie at its distance.
    void setPista(const QColor &cor, const QList<Quadricula *> &anel);
    void largaPista();
    // The clue's ring painted or taken away, as holding the clue does.
    void mostraAnel(bool mostra);

    QRectF boundingRect() const override { return {-kLado / 2, -kLado / 2, kLado, kLado}; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void arrumaCamadas();

    QList<QGraphicsPathItem *> m_paint;
    QGraphicsEllipseItem *m_disco;
    QColor m_corDaPista;
    QList<QPointer<Quadricula>> m_anel;
    bool m_anelMostrado = false;
};

} // namespace treasure
