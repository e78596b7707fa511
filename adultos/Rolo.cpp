#include "adultos/Rolo.h"

#include "platform/Button.h"
#include "platform/Dedo.h"
#include "platform/Services.h"
#include "shell/UsersMenu.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <cmath>

namespace adultos {

namespace {
constexpr qreal kAtrito = 0.004;    // a fling loses this much speed a millisecond, in units/ms
constexpr qreal kMaisLento = 0.02;  // slower than this, in units/ms, a fling has ended
constexpr int kUmEntalhe = 120;     // a wheel's notch, in eighths of a degree
constexpr qint64 kParado = 100;     // ms without moving before the finger lifts: no fling
}

Rolo::Rolo(const QRectF &janela, qreal alturaDaLinha, int linhas, Faz faz, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_janela(janela), m_altura(alturaDaLinha), m_n(linhas), m_faz(std::move(faz))
{
    // Rows half out of the window are cut at its edge, and a tap there reaches nothing of them.
    setFlag(ItemClipsChildrenToShape);
    setAcceptedMouseButtons(Qt::LeftButton);
    arruma();
}

Rolo::~Rolo() { Services::scheduler().cancel(m_deslize); }

qreal Rolo::maximo() const { return std::max(0.0, m_n * m_altura - m_janela.height()); }

void Rolo::poeTopo(qreal topo)
{
    const qreal novo = std::clamp(topo, 0.0, maximo());
    if (novo == m_topo)
        return;
    m_topo = novo;
    arruma();
    Q_EMIT rolou();
}

void Rolo::pagina(int sentido) { poeTopo(m_topo + sentido * std::max(m_altura, m_janela.height() - m_altura)); }

QVariant Rolo::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // The rows' buttons are watched for drags, which needs them in the scene.
    if (change == ItemSceneHasChanged && scene())
        arruma();
    return QGraphicsObject::itemChange(change, value);
}

void Rolo::arruma()
{
    const int primeira = std::max(0, int(std::floor(m_topo / m_altura)) - 1);
    const int ultima = std::min(m_n - 1, int(std::ceil((m_topo + m_janela.height()) / m_altura)));
    for (auto it = m_linhas.begin(); it != m_linhas.end();) {
        if (it.key() < primeira || it.key() > ultima) {
            delete it.value();
            it = m_linhas.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = primeira; i <= ultima; ++i) {
        QGraphicsItem *l = m_linhas.value(i);
        if (!l) {
            l = m_faz(i, this);
            m_linhas.insert(i, l);
            if (scene()) {
                QList<QGraphicsItem *> pecas = l->childItems();
                pecas << l;
                for (QGraphicsItem *peca : pecas)
                    if (dynamic_cast<Button *>(peca))
                        peca->installSceneEventFilter(this);
            }
        }
        l->setPos(m_janela.left(), m_janela.top() + i * m_altura - m_topo);
    }
}

bool Rolo::sceneEventFilter(QGraphicsItem *, QEvent *event)
{
    // A row's button keeps its own press; the column only watches the finger.
    Dedo::observa(event, [this](QPointF p) { carrega(p); }, [this](QPointF p) { arrasta(p); }, [this] { larga(); });
    return false;
}

void Rolo::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    carrega(event->scenePos());
    event->accept();
}

void Rolo::mouseMoveEvent(QGraphicsSceneMouseEvent *event) { arrasta(event->scenePos()); }

void Rolo::mouseReleaseEvent(QGraphicsSceneMouseEvent *) { larga(); }

void Rolo::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    poeTopo(m_topo - event->delta() * m_altura / kUmEntalhe);
    event->accept();
}

void Rolo::carrega(QPointF scenePos)
{
    Services::scheduler().cancel(std::exchange(m_deslize, 0));
    m_premido = true;
    m_deOnde = scenePos;
    m_topoAoPremir = m_topo;
    m_ultimoY = scenePos.y();
    m_ultimoT = Services::scheduler().now();
    m_velocidade = 0;
}

void Rolo::arrasta(QPointF scenePos)
{
    if (!m_premido)
        return;
    if (!m_arrasta && std::abs(scenePos.y() - m_deOnde.y()) > UsersMenu::eps()) {
        m_arrasta = true;
        // The column takes the finger from the row: a drag never ends as a press.
        grabMouse();
    }
    if (!m_arrasta)
        return;
    const qint64 agora = Services::scheduler().now();
    if (agora > m_ultimoT)
        m_velocidade = (scenePos.y() - m_ultimoY) / qreal(agora - m_ultimoT);
    m_ultimoY = scenePos.y();
    m_ultimoT = agora;
    poeTopo(m_topoAoPremir - (scenePos.y() - m_deOnde.y()));
}

void Rolo::larga()
{
    m_premido = false;
    if (scene() && scene()->mouseGrabberItem() == this)
        ungrabMouse();
    if (!std::exchange(m_arrasta, false))
        return;
    // A finger that stopped before it lifted puts the column down where it is.
    if (Services::scheduler().now() - m_ultimoT < kParado && std::abs(m_velocidade) > kMaisLento)
        m_deslize = Services::scheduler().onFrame([this](int) { desliza(); });
}

// A flung column glides on, slowing down, until it stops or meets an end.
void Rolo::desliza()
{
    const qint64 agora = Services::scheduler().now();
    const qreal dt = qreal(std::max<qint64>(1, agora - m_ultimoT));
    m_ultimoT = agora;
    const qreal antes = m_topo;
    poeTopo(m_topo - m_velocidade * dt);
    const qreal menos = kAtrito * dt;
    m_velocidade = std::abs(m_velocidade) <= menos ? 0 : m_velocidade - std::copysign(menos, m_velocidade);
    if (std::abs(m_velocidade) < kMaisLento || m_topo == antes)
        Services::scheduler().cancel(std::exchange(m_deslize, 0));
}

} // namespace adultos
