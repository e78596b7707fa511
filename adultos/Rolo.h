#pragma once

#include "platform/Scheduler.h"

#include <QGraphicsObject>
#include <QMap>
#include <functional>

namespace adultos {

// A column of rows taller than its window, dragged and flung up and down by a finger, turned by
// a mouse wheel, or paged by buttons. A row is made only while it is in the window or next to
// it, and dropped when it leaves, so that a thousand players cost what ten do.
class Rolo : public QGraphicsObject {
    Q_OBJECT
public:
    // Makes row `i` as a child of `pai`, its top at 0.
    using Faz = std::function<QGraphicsItem *(int i, QGraphicsItem *pai)>;

    Rolo(const QRectF &janela, qreal alturaDaLinha, int linhas, Faz faz, QGraphicsItem *parent = nullptr);
    ~Rolo() override;

    // How far the column has moved up, from 0 to `maximo`.
    qreal topo() const { return m_topo; }
    qreal maximo() const;
    void poeTopo(qreal topo);
    // A window's height less a row, down (+1) or up (-1), so that a row stays in sight.
    void pagina(int sentido);
    // The row as made, or none while it is out of sight.
    QGraphicsItem *linha(int i) const { return m_linhas.value(i); }
    int feitas() const { return int(m_linhas.size()); }

    QRectF boundingRect() const override { return m_janela; }

Q_SIGNALS:
    void rolou();

public:
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    void arruma();
    void carrega(QPointF scenePos);
    void arrasta(QPointF scenePos);
    void larga();
    void desliza();

    QRectF m_janela;
    qreal m_altura;
    int m_n;
    Faz m_faz;
    QMap<int, QGraphicsItem *> m_linhas;
    qreal m_topo = 0;
    // The finger: where it went down, and how fast it moved last, in units a millisecond.
    bool m_premido = false;
    bool m_arrasta = false;
    QPointF m_deOnde;
    qreal m_topoAoPremir = 0;
    qreal m_ultimoY = 0;
    qint64 m_ultimoT = 0;
    qreal m_velocidade = 0;
    Scheduler::Id m_deslize = 0;
};

} // namespace adultos
