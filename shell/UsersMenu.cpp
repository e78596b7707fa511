#include "UsersMenu.h"

#include "Main.h"
#include "Services.h"
#include "UserItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <cmath>

namespace {
constexpr int kSettleMs = 30;
constexpr qreal kSettleStep = 10;
// Neighbours stand a little smaller, so that the centred card reads as the chosen one.
constexpr qreal kEscalaVizinho = 0.82;
}

UsersMenu::UsersMenu(QGraphicsItem *parent) : Clip(parent), maskUsers(new Clip(this)), ItemsMovie(new Clip)
{
    maskUsers->setLook(QStringLiteral("jogadores"), QStringLiteral("maskUsers"));
    maskUsers->setFlag(ItemClipsChildrenToShape);
    maskUsers->setAcceptedMouseButtons(Qt::NoButton);
    ItemsMovie->setAcceptedMouseButtons(Qt::NoButton);
    setFiltersChildEvents(true);

    const auto &users = Main::listaUsers;
    UsersItem.push_back(new UserItem(nullptr, 0, this, ItemsMovie));
    for (size_t i = 0; i < users.size(); ++i)
        UsersItem.push_back(new UserItem(&users[i], int(i), this, ItemsMovie));
    kSelected = qBound(0, kSelected, int(UsersItem.size()) - 1);
    for (UserItem *item : std::as_const(UsersItem)) {
        item->setPos(item->Item_k * d, 0);
        item->desactivaItem();
    }
    ItemsMovie->setX(posicaoDe(kSelected));
    UsersItem[kSelected]->activaItem();
    ajustaEscalas();
    // The strip joins the screen only now, with all its cards: a button switched off on a scene
    // asks every view which piece lies under the pointer, so a thousand players switched off
    // one by one there took seconds.
    ItemsMovie->setParentItem(maskUsers);
}

UsersMenu::~UsersMenu() { Services::scheduler().cancel(m_settle); }

QRectF UsersMenu::boundingRect() const { return maskUsers->boundingRect(); }

int UsersMenu::eps() { return qRound(Main::screenSize.width() / 100.0); }

void UsersMenu::deleteItem(int k)
{
    if (k < 0 || k >= UsersItem.size())
        return;
    discard(UsersItem.takeAt(k));
}

void UsersMenu::arrumaItems()
{
    for (UserItem *item : std::as_const(UsersItem)) {
        item->setPos(item->Item_k * d, 0);
        if (item->Item_k != kSelected)
            item->desactivaItem();
    }
    if (UserItem *item = UsersItem.value(kSelected))
        centra(item);
}

void UsersMenu::centra(UserItem *item)
{
    Services::scheduler().cancel(std::exchange(m_settle, 0));
    ItemsMovie->setX(posicaoDe(item->Item_k));
    item->activaItem();
    ajustaEscalas();
}

void UsersMenu::apagaJogador(int userK)
{
    Main::tocaTransicao();
    Main::listaUsers.erase(Main::listaUsers.begin() + userK);
    deleteItem(userK + 1);
    for (int k = 0; k < UsersItem.size(); ++k) {
        UsersItem[k]->Item_k = k;
        UsersItem[k]->User_k = qMax(0, k - 1);
    }
    kSelected = 1;
    arrumaItems();
}

bool UsersMenu::sceneEventFilter(QGraphicsItem *, QEvent *event)
{
    // The cards' buttons keep their own presses; the carousel only watches the finger.
    const auto posicao = [event] { return static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos(); };
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        carrega(posicao());
        break;
    case QEvent::GraphicsSceneMouseMove:
        arrasta(posicao());
        break;
    case QEvent::GraphicsSceneMouseRelease:
        larga();
        break;
    default:
        break;
    }
    return false;
}

void UsersMenu::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    carrega(event->scenePos());
    event->accept();
}

void UsersMenu::mouseMoveEvent(QGraphicsSceneMouseEvent *event) { arrasta(event->scenePos()); }

void UsersMenu::mouseReleaseEvent(QGraphicsSceneMouseEvent *) { larga(); }

void UsersMenu::carrega(QPointF scenePos)
{
    m_pressPos = scenePos;
    m_stripAtPress = ItemsMovie->x();
    m_pressed = true;
}

void UsersMenu::arrasta(QPointF scenePos)
{
    if (!contains(mapFromScene(scenePos))) {
        larga();
        return;
    }
    if (m_pressed && std::abs(scenePos.x() - m_pressPos.x()) > eps()) {
        m_dragging = true;
        m_moving = true;
        m_pressed = false;
        Services::scheduler().cancel(std::exchange(m_settle, 0));
        // The strip takes the finger from the card: a card switched off under the finger would
        // otherwise drop it, and a drag never ends as a press.
        grabMouse();
    }
    if (!m_dragging)
        return;
    ItemsMovie->setX(m_stripAtPress + scenePos.x() - m_pressPos.x());
    UserItem *nearest = nullptr;
    qreal best = 0;
    for (UserItem *item : std::as_const(UsersItem)) {
        const qreal dist = std::abs(item->x() + ItemsMovie->x());
        if (!nearest || dist < best) {
            nearest = item;
            best = dist;
        }
    }
    if (nearest && nearest->Item_k != kSelected)
        selecciona(nearest);
    ajustaEscalas();
}

void UsersMenu::larga()
{
    m_pressed = false;
    if (scene() && scene()->mouseGrabberItem() == this)
        ungrabMouse();
    if (!m_dragging)
        return;
    m_dragging = false;
    assenta();
}

void UsersMenu::selecciona(UserItem *item)
{
    if (UserItem *old = UsersItem.value(kSelected))
        old->desactivaItem();
    item->activaItem();
}

void UsersMenu::assenta()
{
    Scheduler &clock = Services::scheduler();
    clock.cancel(m_settle);
    m_settle = clock.every(kSettleMs, 0, [this] {
        const qreal alvo = posicaoDe(kSelected);
        const qreal x = ItemsMovie->x();
        if (std::abs(alvo - x) <= kSettleStep) {
            ItemsMovie->setX(alvo);
            Services::scheduler().cancel(std::exchange(m_settle, 0));
            m_moving = false;
        } else {
            ItemsMovie->setX(x + (alvo > x ? kSettleStep : -kSettleStep));
        }
        ajustaEscalas();
    });
}

void UsersMenu::ajustaEscalas()
{
    for (UserItem *item : std::as_const(UsersItem)) {
        const qreal dist = std::abs(item->x() + ItemsMovie->x());
        item->setScale(1 - (1 - kEscalaVizinho) * qMin(1.0, dist / d));
    }
}
