#include "shell/UsersMenu.h"

#include "platform/Dedo.h"
#include "platform/Services.h"
#include "shell/Main.h"
#include "shell/UserItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <cmath>

namespace {
// How many places either side of the centre the cards stand ready: two are in sight, the rest
// are made early enough to have settled into their look before a swipe shows them.
constexpr int kAVista = 4;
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

    UsersItem.resize(qsizetype(Main::listaUsers.size()) + 1);
    kSelected = qBound(0, kSelected, int(UsersItem.size()) - 1);
    poeStrip(posicaoDe(kSelected));
    // The strip joins the screen only now, with its first cards: a button switched off on a
    // scene asks every view which piece lies under the pointer.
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
        if (!item)
            continue;
        item->setPos(item->Item_k * d, 0);
        if (item->Item_k != kSelected)
            item->desactivaItem();
    }
    if (kSelected >= 0 && kSelected < UsersItem.size())
        centra(cartao(kSelected));
}

void UsersMenu::centra(UserItem *item)
{
    para();
    item->activaItem();
    poeStrip(posicaoDe(item->Item_k));
}

UserItem *UsersMenu::cartao(int k)
{
    UserItem *&item = UsersItem[k];
    if (!item) {
        item = k == 0 ? new UserItem(nullptr, 0, this) : new UserItem(&Main::listaUsers.at(size_t(k - 1)), k - 1, this);
        item->setPos(k * d, 0);
        // Every card starts switched off; the selected one then lights up.
        item->desactivaItem();
        if (k == kSelected)
            item->activaItem();
        item->setMoving(m_moving);
        item->setParentItem(ItemsMovie);
    }
    return item;
}

void UsersMenu::mexe()
{
    m_moving = true;
    cartoesMexem(true);
}

void UsersMenu::para()
{
    Services::scheduler().cancel(std::exchange(m_settle, 0));
    if (std::exchange(m_moving, false))
        cartoesMexem(false);
}

void UsersMenu::cartoesMexem(bool mexem)
{
    // The cards change size as they pass the centre: rendering them afresh each frame of a swipe
    // would cost more than the frame has.
    for (UserItem *item : std::as_const(UsersItem))
        if (item)
            item->setMoving(mexem);
}

void UsersMenu::poeStrip(qreal x)
{
    ItemsMovie->setX(x);
    const qreal centro = -x / d;
    const int primeiro = qMax(0, int(std::floor(centro)) - kAVista);
    const int ultimo = qMin(int(UsersItem.size()) - 1, int(std::ceil(centro)) + kAVista);
    for (int k = primeiro; k <= ultimo; ++k)
        cartao(k);
    for (UserItem *item : std::as_const(UsersItem)) {
        if (!item)
            continue;
        const qreal dist = std::abs(item->x() + x);
        item->setScale(1 - (1 - kEscalaVizinho) * qMin(1.0, dist / d));
    }
}

void UsersMenu::apagaJogador(int userK)
{
    Main::tocaTransicao();
    Main::listaUsers.erase(Main::listaUsers.begin() + userK);
    Main::saveData();
    deleteItem(userK + 1);
    for (int k = 0; k < UsersItem.size(); ++k) {
        if (UserItem *item = UsersItem[k]) {
            item->Item_k = k;
            item->User_k = qMax(0, k - 1);
        }
    }
    kSelected = 1;
    arrumaItems();
}

bool UsersMenu::sceneEventFilter(QGraphicsItem *, QEvent *event)
{
    // The cards' buttons keep their own presses; the carousel only watches the finger.
    Dedo::observa(event, [this](QPointF p) { carrega(p); }, [this](QPointF p) { arrasta(p); }, [this] { larga(); });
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
        mexe();
        m_pressed = false;
        Services::scheduler().cancel(std::exchange(m_settle, 0));
        // The strip takes the finger from the card: a card switched off under the finger would
        // otherwise drop it, and a drag never ends as a press.
        grabMouse();
    }
    if (!m_dragging)
        return;
    poeStrip(m_stripAtPress + scenePos.x() - m_pressPos.x());
    // The card nearest the centre; on a tie, the lower index.
    const int maisPerto = qBound(0, int(std::ceil(-ItemsMovie->x() / d - 0.5)), int(UsersItem.size()) - 1);
    if (maisPerto != kSelected)
        selecciona(cartao(maisPerto));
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
            poeStrip(alvo);
            para();
        } else {
            poeStrip(x + (alvo > x ? kSettleStep : -kSettleStep));
        }
    });
}
