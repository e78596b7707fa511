#include "platform/Foco.h"

#include "platform/Button.h"
#include "platform/Stage.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kFolga = 6;        // between a button and its ring
constexpr qreal kMesmaLinha = 24;  // buttons whose middles are this close in height share a row
constexpr qreal kMaiorQueUmaPeca = 0.5; // of the screen: a veil, not a button

QPointF meio(const Button *b) { return b->sceneBoundingRect().center(); }

bool alcancavel(const QGraphicsScene *scene, Button *b)
{
    // A button that does nothing when pressed (a badge) is no stop for the ring.
    if (!b->isVisible() || !b->inputEnabled() || (!b->accao && !b->teclado))
        return false;
    const QRectF r = b->sceneBoundingRect();
    if (r.width() * r.height() > kMaiorQueUmaPeca * Stage::kWidth * Stage::kHeight)
        return false;
    if (!QRectF(0, 0, Stage::kWidth, Stage::kHeight).contains(r.center()))
        return false;
    // Whatever a tap at its middle would reach first.
    for (QGraphicsItem *item : scene->items(r.center(), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (!item->isVisible() || item->acceptedMouseButtons() == Qt::NoButton)
            continue;
        return item == b || b->isAncestorOf(item);
    }
    return false;
}
} // namespace

Foco::Foco(QGraphicsScene *scene)
{
    setZValue(kZ);
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
    scene->addItem(this);
}

QList<Button *> Foco::alcancaveis(const QGraphicsScene *scene)
{
    QList<Button *> botoes;
    for (QGraphicsItem *item : scene->items())
        if (auto *b = dynamic_cast<Button *>(item); b && alcancavel(scene, b))
            botoes << b;
    // Rows first, from the top: a row takes the buttons whose middles lie within kMesmaLinha
    // below its first one's; then each row from the left.
    std::sort(botoes.begin(), botoes.end(), [](const Button *a, const Button *b) { return meio(a).y() < meio(b).y(); });
    QList<Button *> lidos;
    for (qsizetype inicio = 0; inicio < botoes.size();) {
        qsizetype fim = inicio + 1;
        while (fim < botoes.size() && meio(botoes[fim]).y() - meio(botoes[inicio]).y() <= kMesmaLinha)
            ++fim;
        QList<Button *> linha = botoes.mid(inicio, fim - inicio);
        std::stable_sort(linha.begin(), linha.end(), [](const Button *a, const Button *b) { return meio(a).x() < meio(b).x(); });
        lidos << linha;
        inicio = fim;
    }
    return lidos;
}

bool Foco::tecla(QKeyEvent *event)
{
    // A field being typed in keeps its keys, Tab aside, until Tab has brought the ring out.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (scene()->focusItem() && !isVisible() && !tab)
        return false;
    const QList<Button *> botoes = alcancaveis(scene());
    const bool visto = isVisible() && m_focado && botoes.contains(m_focado);
    if (visto && m_focado->teclado && m_focado->teclado(event->key())) {
        acompanha();
        return true;
    }
    if (const QString texto = event->text(); texto.size() == 1 && texto[0].isDigit())
        return digito(botoes, texto[0]);
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        m_digitos.clear();
    switch (event->key()) {
    case Qt::Key_Tab:
        poe(visto ? seguinte(botoes, 1) : botoes.value(0));
        return true;
    case Qt::Key_Backtab:
        poe(visto ? seguinte(botoes, -1) : (botoes.isEmpty() ? nullptr : botoes.last()));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!visto) {
            poe(inicial(botoes));
            return true;
        }
        const QPointF d = event->key() == Qt::Key_Left    ? QPointF(-1, 0)
                          : event->key() == Qt::Key_Right ? QPointF(1, 0)
                          : event->key() == Qt::Key_Up    ? QPointF(0, -1)
                                                          : QPointF(0, 1);
        if (Button *b = naDireccao(botoes, d))
            poe(b);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!visto) {
            poe(inicial(botoes));
            return true;
        }
        m_focado->click();
        acompanha();
        return true;
    default:
        return false;
    }
}

// A digit goes on the number typed so far when some button is called by the longer number, and
// starts a new one otherwise: 1 then 2 reach 12 when 12 is offered, and 2 alone when it is not.
bool Foco::digito(const QList<Button *> &botoes, QChar d)
{
    // A number is typed by its digits alone: 0,5 as 0 and 5. A name in words ("5 euros", a
    // square's row and column) is not typed.
    const auto digitos = [](const QString &nome) {
        QString so;
        for (QChar c : nome) {
            if (c.isLetter())
                return QString();
            if (c.isDigit())
                so += c;
        }
        return so;
    };
    const auto chamado = [&](const QString &n) -> Button * {
        for (Button *b : botoes)
            if (digitos(b->nome) == n)
                return b;
        return nullptr;
    };
    const auto comeca = [&](const QString &n) {
        return std::any_of(botoes.begin(), botoes.end(),
                           [&](const Button *b) { return digitos(b->nome).startsWith(n); });
    };
    m_digitos = comeca(m_digitos + d) ? m_digitos + d : QString(d);
    if (Button *b = chamado(m_digitos))
        poe(b);
    return comeca(m_digitos);
}

Button *Foco::seguinte(const QList<Button *> &botoes, int passo) const
{
    if (botoes.isEmpty())
        return nullptr;
    const int n = int(botoes.size());
    return botoes[(int(botoes.indexOf(m_focado)) + passo + n) % n];
}

// Where the ring comes out other than by Tab: on the uppermost window's first button if there
// is one, or else on the button nearest the middle of the screen, where the play is, rather
// than on the top bar's back, which the reading order reaches first.
Button *Foco::inicial(const QList<Button *> &botoes) const
{
    for (QGraphicsItem *item : scene()->items()) // uppermost first
        if (auto *b = dynamic_cast<Button *>(item); b && b->primeiroParaAsTeclas && botoes.contains(b))
            return b;
    const QPointF centro(Stage::kWidth / 2.0, Stage::kHeight / 2.0);
    const auto distancia = [&](const Button *b) { return QLineF(meio(b), centro).length(); };
    const auto maisPerto = std::min_element(botoes.begin(), botoes.end(),
                                            [&](const Button *a, const Button *b) { return distancia(a) < distancia(b); });
    return maisPerto == botoes.end() ? nullptr : *maisPerto;
}

// The nearest button that way, counting a step aside twice as far as one ahead; one within 45°
// of the way before any other, so that Down goes down rather than to a neighbour a little lower.
Button *Foco::naDireccao(const QList<Button *> &botoes, QPointF direccao) const
{
    const QPointF daqui = meio(m_focado);
    Button *melhor = nullptr;
    std::pair<bool, qreal> menor{false, 0};
    for (Button *b : botoes) {
        const QPointF v = meio(b) - daqui;
        const qreal frente = v.x() * direccao.x() + v.y() * direccao.y();
        if (b == m_focado || frente <= 1)
            continue;
        const qreal lado = std::abs(v.x() * direccao.y() - v.y() * direccao.x());
        const std::pair<bool, qreal> custo{lado > frente, frente + 2 * lado};
        if (!melhor || custo < menor) {
            melhor = b;
            menor = custo;
        }
    }
    return melhor;
}

void Foco::poe(Button *b)
{
    m_focado = b;
    setVisible(b);
    acompanha();
}

void Foco::esconde() { setVisible(false); }

Button *Foco::focado() const { return m_focado; }

void Foco::acompanha()
{
    if (!isVisible())
        return;
    if (!m_focado || !alcancavel(scene(), m_focado)) {
        // The button went (the screen changed under it): the ring waits for the next key.
        setVisible(false);
        return;
    }
    const QRectF r = m_focado->sceneBoundingRect().adjusted(-kFolga, -kFolga, kFolga, kFolga);
    if (r == m_anel)
        return;
    prepareGeometryChange();
    m_anel = r;
}

QRectF Foco::boundingRect() const { return m_anel.adjusted(-4, -4, 4, 4); }

void Foco::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Two rings, dark inside light, so that it shows over any colour.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const qreal raio = std::min(16.0, std::min(m_anel.width(), m_anel.height()) / 2);
    painter->setPen(QPen(QColor(0xFF, 0xCC, 0x00), 6));
    painter->drawRoundedRect(m_anel, raio, raio);
    painter->setPen(QPen(QColor(0x05, 0x4E, 0x8F), 2.5));
    painter->drawRoundedRect(m_anel.adjusted(3, 3, -3, -3), raio, raio);
}
