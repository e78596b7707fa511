#pragma once

#include <QGraphicsObject>
#include <QPointer>

class Button;
class QGraphicsScene;
class QKeyEvent;

// The keyboard's way over a screen, for a child who plays without a pointer: Tab and Shift+Tab
// move a ring over the buttons that a tap could reach now, in reading order; the arrows move it to
// the nearest button that way; Enter, Return and Space press the button in the ring; digits move
// it to the button of that number (a number window's). The button in the ring may take keys
// first (a piece picked up, moved and put down). The ring shows from the first of these keys and
// goes at the next touch; the first key only shows it.
class Foco : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr qreal kZ = 1e6; // over every piece and window

    explicit Foco(QGraphicsScene *scene);

    // Takes the keys it knows; false for any other. A field being typed in keeps its arrows, its
    // Enter and its Space until Tab brings the ring out (a touch on the field gives them back).
    bool tecla(QKeyEvent *event);
    void esconde();
    Button *focado() const;
    // Follows the button in the ring, which may have moved or gone.
    void acompanha();

    // The buttons a tap could reach now, each at the middle of its target, in reading order:
    // rows from the top, left to right. A window's veil, as large as the screen, is none of them:
    // it is there for a tap beside the window.
    static QList<Button *> alcancaveis(const QGraphicsScene *scene);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void poe(Button *b);
    Button *seguinte(const QList<Button *> &botoes, int passo) const;
    Button *inicial(const QList<Button *> &botoes) const;
    Button *naDireccao(const QList<Button *> &botoes, QPointF direccao) const;

    bool digito(const QList<Button *> &botoes, QChar d);

    QPointer<Button> m_focado;
    QRectF m_anel;
    QString m_digitos; // typed so far for a number of several digits
};
