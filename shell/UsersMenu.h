#pragma once

#include "platform/Clip.h"
#include "platform/Scheduler.h"

#include <QList>

class UserItem;

// The home screen's carousel of player cards: the strip follows the finger, the card nearest
// the centre becomes the selected one, and on release the strip glides until that card is
// centred. Only the centred card takes presses, and none while the strip moves.
class UsersMenu : public Clip {
    Q_OBJECT
public:
    static inline int d = 200;
    static inline int kSelected = 1;

    explicit UsersMenu(QGraphicsItem *parent = nullptr);
    ~UsersMenu() override;

    Clip *maskUsers;
    Clip *ItemsMovie;
    // The cards in strip order. A card is made when the strip first brings it near the centre,
    // so that a thousand players do not hold the home screen back; until then its entry is null.
    QList<UserItem *> UsersItem;

    void deleteItem(int k);
    void arrumaItems();

    bool moving() const { return m_moving; }
    // Centres the strip on the card at once and makes it the selected one.
    void centra(UserItem *item);
    // Takes a player away after the child has confirmed it.
    void apagaJogador(int userK);
    // How far the finger travels before a press becomes a drag, in units.
    static int eps();

    QRectF boundingRect() const override;
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

protected:
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    UserItem *cartao(int k);
    void poeStrip(qreal x);
    // The strip starts or stops moving; stopping also ends a settle.
    void mexe();
    void para();
    void cartoesMexem(bool mexem);
    void carrega(QPointF scenePos);
    void arrasta(QPointF scenePos);
    void larga();
    void selecciona(UserItem *item);
    void assenta();
    qreal posicaoDe(int cardIndex) const { return -cardIndex * d; }

    QPointF m_pressPos;
    qreal m_stripAtPress = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_moving = false;
    Scheduler::Id m_settle = 0;
};
