#pragma once

#include "platform/Clip.h"

// A pressable piece: grows a little under the pointer, dips when pressed, and runs its action
// when released over itself (a child may slide off a button to change its mind). A button that
// takes no input lets presses through to what lies below it.
class Button : public Clip {
    Q_OBJECT
public:
    explicit Button(QGraphicsItem *parent = nullptr);
    Button(const QString &file, const QString &id, QGraphicsItem *parent = nullptr);

    std::function<void()> accao;
    // What the button is called when it is read out or typed for: a number's digits, a game's
    // name. Empty for a button known by its picture alone.
    QString nome;
    // Keys for the button while it is in the keyboard's ring, before the ring's own: true when
    // taken (a piece that the keys pick up, move and put down).
    std::function<bool(int tecla)> teclado;
    // Where the keyboard's ring first appears while this button is within reach: a window's
    // close, a result's next, so that Enter twice closes a message rather than leaving the game.
    bool primeiroParaAsTeclas = false;
    // For a piece that acts while it is held rather than when tapped: told true when pressed and
    // false when let go, wherever the finger then is.
    std::function<void(bool preso)> segura;

    void setInputEnabled(bool on);
    bool inputEnabled() const { return m_inputEnabled; }
    // A hit area beyond the look, for buttons drawn by their children.
    void setHitArea(const QRectF &area);
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // Runs the action as a press and release would.
    void click();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    bool sceneEvent(QEvent *event) override;

private:
    void setLookScale(qreal s);
    // The press is over, by a release, a grab lost or input turned off.
    void solta();
    bool sobreOBotao(QPointF p) const;

    bool m_inputEnabled = true;
    bool m_pressed = false;
    QRectF m_hitArea;
};
