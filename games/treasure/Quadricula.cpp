/*
 * Builds one square of the grid as a set of child clips, most of them hidden at first and switched
 * on when the square has to show them. Paint is kept as a list of layers, oldest first, and the
 * sizes are worked out again whenever the list changes. A clue square holds a colour and a ring of
 * other squares: setPista wires touch, keys and hover to mostraAnel, which adds or removes one
 * layer on each square of the ring, and largaPista undoes the wiring.
 */
#include "treasure/Quadricula.h"

#include "pieces/Paleta.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "treasure/Grelha.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

namespace treasure {

namespace {
const QString kArt = QStringLiteral("tesouro");
constexpr qreal kCanto = 6;
constexpr int kNumero = 13;
constexpr int kPista = 26;
constexpr qreal kDisco = 16;
constexpr int kNomeDoSitio = 27; // "Row %1, column %2", in the game's texts

// Pictures refuse mouse buttons so that a press on them passes on to what lies beneath instead of
// stopping at the artwork.
Clip *peca(const QString &id, QGraphicsItem *parent, bool visivel = false)
{
    auto *c = new Clip(parent);
    c->setLook(kArt, id);
    c->setAcceptedMouseButtons(Qt::NoButton);
    c->setVisible(visivel);
    return c;
}
} // namespace

// Children with equal z values are drawn in the order they are made, and members are made in the
// order the header declares them. Moving a field there therefore changes which picture covers
// which.
Quadricula::Quadricula(QGraphicsItem *parent)
    : Clip(parent), fundo(peca(QStringLiteral("fundo"), this, true)), paintMovsAll(new Clip(this)),
      but(new Button(this)), texto(new TextField(kNumero, Paleta::azulEscuro, this)),
      pa(peca(QStringLiteral("pa"), this)), tesouro(new Clip(this)), caveira(peca(QStringLiteral("caveira"), this)),
      partida(peca(QStringLiteral("partida"), this)), pirata(peca(QStringLiteral("pirata"), this)),
      setas(new Clip(this)), star(new Clip(this)), pista(peca(QStringLiteral("pista"), this))
{
    paintMovsAll->setAcceptedMouseButtons(Qt::NoButton);
    but->setHitArea(QRectF(-kLado / 2, -kLado / 2, kLado, kLado));
    but->unsetCursor();
    ligaBut(false);
    tesouro->setLook(kArt, QStringList{QStringLiteral("tesouro_1"), QStringLiteral("tesouro_2"),
                                       QStringLiteral("tesouro_errou")});
    // Frames count from 1, so the third picture in the list is the one labelled "errou".
    tesouro->setFrameCount(3);
    tesouro->addLabel(QStringLiteral("errou"), 3);
    setas->setLook(kArt, QStringList{QStringLiteral("seta_esq"), QStringLiteral("seta_dir"), QStringLiteral("seta_cima"),
                                     QStringLiteral("seta_baixo")});
    setas->setFrameCount(4);
    const QStringList direccoes{QStringLiteral("esq"), QStringLiteral("dir"), QStringLiteral("cima"), QStringLiteral("baixo")};
    // These labels are the same words that Seta::direccao carries, so an arrow from the rules can
    // pick its frame by name.
    for (int i = 0; i < direccoes.size(); ++i)
        setas->addLabel(direccoes[i], i + 1);
    star->setLook(kArt, QStringList{QStringLiteral("star"), QStringLiteral("star_certo"), QStringLiteral("star_errado"),
                                    QStringLiteral("star_miss")});
    star->setFrameCount(4);
    star->addLabel(QStringLiteral("certo"), 2);
    star->addLabel(QStringLiteral("errado"), 3);
    star->addLabel(QStringLiteral("miss"), 4);
    for (Clip *c : {tesouro, setas, star}) {
        c->setAcceptedMouseButtons(Qt::NoButton);
        c->setVisible(false);
    }
    texto->setBold(true);
    texto->setVisible(false);
    m_disco = new QGraphicsEllipseItem(-kDisco, -kDisco, 2 * kDisco, 2 * kDisco, this);
    m_disco->setPen(QPen(Paleta::azulEscuro, 2.5));
    m_disco->setVisible(false);
    // The clue picture, its disc and the number stack in this order; the button stands over them
    // all so that it gets the press first.
    pista->setZValue(4);
    m_disco->setZValue(5);
    texto->setZValue(6);
    but->setZValue(10);
}

void Quadricula::addPaint(const QColor &cor, qreal opacidade)
{
    auto *camada = new QGraphicsPathItem(paintMovsAll);
    camada->setPen(Qt::NoPen);
    camada->setBrush(cor);
    camada->setOpacity(opacidade);
    m_paint << camada;
    arrumaCamadas();
}

// The match is on the brush colour alone, whatever the opacity. From red, blue, red, taking red
// away leaves blue, red, and blue grows to be the outermost. A colour that is not there changes
// nothing.
void Quadricula::remPaint(const QColor &cor)
{
    for (int k = 0; k < m_paint.size(); ++k) {
        if (m_paint[k]->brush().color() == cor) {
            delete m_paint.takeAt(k);
            arrumaCamadas();
            return;
        }
    }
}

// Past the end value(k) gives null, so the answer is an invalid colour and the list is not indexed
// out of range.
QColor Quadricula::paintCor(int k) const { return m_paint.value(k) ? m_paint[k]->brush().color() : QColor(); }

// Each layer by its place, the oldest outermost.
void Quadricula::arrumaCamadas()
{
    for (int k = 0; k < m_paint.size(); ++k) {
        const qreal lado = Grelha::ladoDaCamada(k);
        QPainterPath p;
        // The corner shrinks with the side, so a layer of side 23 gets a radius of 3 and the
        // nested squares keep one shape.
        p.addRoundedRect(QRectF(-lado / 2, -lado / 2, lado, lado), kCanto * lado / kLado, kCanto * lado / kLado);
        m_paint[k]->setPath(p);
    }
}

void Quadricula::showLittleNumber(int k)
{
    // Both kinds of number share this text field, so size, colour and anchor are set again each
    // time.
    QFont f = texto->font();
    f.setPixelSize(kNumero);
    texto->setFont(f);
    texto->setDefaultTextColor(Paleta::azulEscuro);
    texto->setPlainText(QString::number(k));
    texto->setAnchor(TextField::Anchor::TopLeft, {-kLado / 2 + 1, -kLado / 2});
    texto->setVisible(true);
}

void Quadricula::mostraNumero(int k, const QColor &cor)
{
    QFont f = texto->font();
    f.setPixelSize(kPista);
    texto->setFont(f);
    // A clue of a colour is a disc of that colour; its number stays dark, or light on a dark
    // disc, so that it reads whatever the colour.
    const bool colorida = cor != Paleta::azulEscuro;
    m_disco->setVisible(colorida);
    m_disco->setBrush(cor);
    // Lightness runs from 0 to 255. Of the clue colours in cores(), only black falls below 100 and
    // takes white digits; pure red, at about 127, keeps the dark ones.
    texto->setDefaultTextColor(colorida && cor.lightness() < 100 ? QColor(Qt::white) : Paleta::azulEscuro);
    texto->setPlainText(QString::number(k));
    texto->setAnchor(TextField::Anchor::Centre, {});
    texto->setVisible(true);
    pista->setVisible(true);
}

void Quadricula::setSitio(int x, int y)
{
    X = x;
    Y = y;
    // The row comes first and both count from 1: x 0 and y 2 are named as row 3, column 1.
    but->nome = Textos::txtsTesouro.value(kNomeDoSitio).arg(y + 1).arg(x + 1);
}

void Quadricula::setAccao(std::function<void()> accao)
{
    but->accao = std::move(accao);
}

void Quadricula::ligaBut(bool liga) { but->setInputEnabled(liga); }

void Quadricula::setPista(const QColor &cor, const QList<Quadricula *> &anel)
{
    // The tap is dropped before anything else, so holding a clue cannot also run an action left
    // from before; without a ring the button stays off.
    ligaBut(false);
    but->accao = nullptr;
    m_corDaPista = cor;
    m_anel.clear();
    for (Quadricula *q : anel)
        m_anel << q;
    if (m_anel.isEmpty())
        return;
    setAcceptHoverEvents(true);
    ligaBut(true);
    but->segura = [this](bool preso) { mostraAnel(preso); };
    // The keys hold a clue as a finger does: Enter or Space once shows its ring, again hides it.
    but->teclado = [this](int tecla) {
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter && tecla != Qt::Key_Space)
            return false;
        mostraAnel(!m_anelMostrado);
        return true;
    };
}

void Quadricula::largaPista()
{
    // The ring has to be unpainted while m_anel still lists its squares; clearing the list first
    // would leave their paint behind.
    ligaBut(false);
    but->segura = nullptr;
    but->teclado = nullptr;
    mostraAnel(false);
    setAcceptHoverEvents(false);
    m_anel.clear();
}

void Quadricula::mostraAnel(bool mostra)
{
    // Hover and press both end up here, so a press on a square already hovered must not paint a
    // second layer. The flag keeps one removal for each painting.
    if (mostra == m_anelMostrado)
        return;
    m_anelMostrado = mostra;
    for (const QPointer<Quadricula> &q : std::as_const(m_anel)) {
        // The ring is held by weak pointers, as its squares may be deleted before this one.
        if (!q)
            continue;
        if (mostra)
            q->addPaint(m_corDaPista);
        else
            q->remPaint(m_corDaPista);
    }
}

void Quadricula::hoverEnterEvent(QGraphicsSceneHoverEvent *) { mostraAnel(true); }
void Quadricula::hoverLeaveEvent(QGraphicsSceneHoverEvent *) { mostraAnel(false); }

} // namespace treasure
