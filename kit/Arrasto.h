#pragma once

#include <QGraphicsItem>
#include <functional>

// Lets the finger drag a piece with the piece's centre under it, held inside `limites` (in the
// coordinates of the piece's parent). With the keyboard, Enter on the handle picks the piece up,
// the arrows move it a step at a time, and Enter puts it down where it stands. It watches the piece's handle (a button of the piece): a
// press on it picks the piece up, a release drops it. If the finger is taken away (a window
// opens, the handle is switched off), the piece is dropped where it is, never left half-dragged.
class Arrasto : public QGraphicsItem {
public:
    // Both pieces must be on a scene already.
    Arrasto(QGraphicsItem *peca, QGraphicsItem *pega, const QRectF &limites);

    std::function<void()> pegou;
    // Where the finger let go, in scene coordinates; `interrompido` when it was taken away.
    std::function<void(QPointF scenePos, bool interrompido)> largou;

    bool aArrastar() const { return m_aArrastar; }

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    // Where the centre goes for a pointer at `p`: the nearest point of the rectangle.
    static QPointF limita(QPointF p, const QRectF &limites);
    static constexpr qreal kPassoDeTecla = 20;

protected:
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    bool tecla(int tecla);
    void segue(QPointF scenePos);
    void termina(QPointF scenePos, bool interrompido);

    QGraphicsItem *m_peca;
    QRectF m_limites;
    bool m_aArrastar = false;
    QPointF m_ultimo;
};
