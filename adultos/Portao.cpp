/*
 * Takes the grown-up through two frames, holding the padlock and then typing the number, with all
 * the items built once and only shown or hidden on entering a frame. While the padlock is held, a
 * scheduler callback measures the time and fills the ring; at the end of it the number is drawn
 * first and the frame changed after, because entering the second frame writes that number in
 * words. Each digit is checked as it is typed: a wrong one returns to the first frame, and the
 * last right one calls the owner's callback. A nonzero m_tique means that a hold is being timed.
 */
#include "adultos/Portao.h"

#include "adultos/Extenso.h"
#include "adultos/Textos.h"
#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "platform/Button.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "shell/Main.h"

#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

namespace adultos {

namespace {
const QString kArt = QStringLiteral("adultos");
constexpr QPointF kCadeado(240, 420);
constexpr qreal kRaioDoAnel = 100;
constexpr qreal kLadoDaTecla = 76; // between the keys' middles
constexpr qreal kYDasCasas = 330;
constexpr qreal kYDoTeclado = 430;
constexpr int kAlgarismos = 3;

TextField *campo(int tamanho, QGraphicsItem *pai)
{
    auto *t = new TextField(tamanho, Paleta::azulEscuro, pai);
    t->setBold(true);
    t->setWrapWidth(420);
    t->setAlignment(Qt::AlignHCenter);
    // Lets a press on a digit's label through to the key under it.
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}
} // namespace

Portao::Portao(std::function<void()> abre, QGraphicsItem *parent)
    : Clip(parent), cadeado(new Button(kArt, QStringLiteral("cadeado"), this)), apaga(new Button(kArt, QStringLiteral("teclaApagar"), this)),
      instrucao(campo(22, this)), extenso(campo(28, this)), m_abre(std::move(abre)), m_anel(new QGraphicsPathItem(this))
{
    setFrameCount(2);
    addLabel(QStringLiteral("segura"), 1);
    addLabel(QStringLiteral("escreve"), 2);
    cadeado->setFrameCount(2);
    cadeado->setLook(kArt, QStringList{QStringLiteral("cadeado"), QStringLiteral("cadeado_aberto")});
    cadeado->setPos(kCadeado);
    cadeado->setHitArea(QRectF(-kRaioDoAnel, -kRaioDoAnel, 2 * kRaioDoAnel, 2 * kRaioDoAnel));
    cadeado->nome = texto(Texto::Segura);
    cadeado->segura = [this](bool preso) { preso ? comecaASegurar() : largaOCadeado(); };
    // Keys cannot be held: Enter starts the two seconds, which then run by themselves.
    cadeado->teclado = [this](int k) {
        if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Space)
            return false;
        comecaASegurar();
        return true;
    };
    m_anel->setPen(QPen(Paleta::laranja, 12, Qt::SolidLine, Qt::RoundCap));
    m_anel->setPos(kCadeado);
    // The ring is stacked above the padlock, and would otherwise take the presses meant for it.
    m_anel->setAcceptedMouseButtons(Qt::NoButton);

    for (int d = 0; d < 10; ++d) {
        auto *b = new Button(kArt, QStringLiteral("tecla"), this);
        const int lugar = d == 0 ? 10 : d - 1; // 1 2 3 / 4 5 6 / 7 8 9 / erase 0
        // The place splits into column and row: 7 has place 6, left in the third row, and 0 has
        // place 10, in the middle of the fourth at (240, 658). Place 9, to its left, is kept for
        // the erase key.
        b->setPos(240 + (lugar % 3 - 1) * kLadoDaTecla, kYDoTeclado + (lugar / 3) * kLadoDaTecla);
        b->nome = QString::number(d);
        auto *algarismo = campo(32, b);
        algarismo->setWrapWidth(-1);
        algarismo->setPlainText(b->nome);
        algarismo->setAnchor(TextField::Anchor::Centre, {});
        b->accao = [this, d] { tecla(d); };
        teclas << b;
    }
    apaga->setPos(240 - kLadoDaTecla, kYDoTeclado + 3 * kLadoDaTecla);
    apaga->nome = texto(Texto::Apagar);
    apaga->accao = [this] {
        Sons::somClique.play();
        // What is left after erasing is still the start of the number, so it needs no new check;
        // with nothing typed, chop does nothing.
        m_escrito.chop(1);
        mostraEscrito();
    };
    for (int i = 0; i < kAlgarismos; ++i) {
        auto *casa = new QGraphicsPathItem(this);
        QPainterPath forma;
        forma.addRoundedRect(QRectF(-28, -34, 56, 68), 14, 14);
        casa->setPath(forma);
        casa->setBrush(Qt::white);
        casa->setPen(QPen(Paleta::azulEscuro, 4));
        casa->setPos(240 + (i - 1) * 70, kYDasCasas);
        m_casas << campo(40, casa);
        m_casas.last()->setWrapWidth(-1);
    }

    onEnter(1, [this] {
        cadeado->gotoAndStop(1);
        poeAnel(0);
        // Only direct children are listed; labels on keys and boxes follow their parent. An item
        // added to the gate is hidden here and shown in the second frame unless these two
        // conditions name it.
        for (QGraphicsItem *i : childItems())
            i->setVisible(i == cadeado || i == m_anel || i == instrucao);
        // The text is left as it is, since after a mistake recomeca has already put its own
        // message there.
        instrucao->setAnchor(TextField::Anchor::TopCentre, {240, 150});
    });
    onEnter(2, [this] {
        for (QGraphicsItem *i : childItems())
            i->setVisible(i != cadeado && i != m_anel);
        instrucao->setPlainText(texto(Texto::Escreve));
        instrucao->setAnchor(TextField::Anchor::TopCentre, {240, 140});
        extenso->setPlainText(porExtenso(m_pedido, Main::idioma));
        extenso->setAnchor(TextField::Anchor::TopCentre, {240, 140 + instrucao->boundingRect().height() + 10});
        // Digits from a failed try must not count against the new number.
        m_escrito.clear();
        mostraEscrito();
    });
    instrucao->setPlainText(texto(Texto::Segura));
    gotoAndStop(1);
}

// The callback holds this object, so it must not outlive it.
Portao::~Portao() { Services::scheduler().cancel(m_tique); }

void Portao::comecaASegurar()
{
    // A repeated start would move the starting time and lose the id of the callback already
    // running; in the second frame there is nothing to hold.
    if (m_tique || currentFrame() != 1)
        return;
    m_desde = Services::scheduler().now();
    m_tique = Services::scheduler().onFrame([this](int) { seguraMais(); });
}

void Portao::largaOCadeado()
{
    // The id goes back to 0 as it is cancelled, or the next hold would be refused.
    Services::scheduler().cancel(std::exchange(m_tique, 0));
    poeAnel(0);
}

void Portao::seguraMais()
{
    const qint64 passou = Services::scheduler().now() - m_desde;
    // 500 ms fill a quarter of the ring; a late frame, say at 2016 ms, is capped at the full
    // circle.
    poeAnel(std::min(1.0, double(passou) / kSeguraMs));
    if (passou < kSeguraMs)
        return;
    // Stopped before moving on, as another tick would draw a second number.
    Services::scheduler().cancel(std::exchange(m_tique, 0));
    Sons::somCerto.play();
    cadeado->gotoAndStop(2);
    pedeNumero();
}

// The ring fills round the padlock as it is held, from the top clockwise.
void Portao::poeAnel(qreal fraccao)
{
    QPainterPath arco;
    if (fraccao > 0) {
        const QRectF r(-kRaioDoAnel, -kRaioDoAnel, 2 * kRaioDoAnel, 2 * kRaioDoAnel);
        arco.arcMoveTo(r, 90);
        // Qt counts angles anticlockwise from three o'clock, so 90 is the top and a negative sweep
        // runs clockwise: a quarter filled sweeps -90.
        arco.arcTo(r, 90, -360 * fraccao);
    }
    m_anel->setPath(arco);
}

void Portao::pedeNumero()
{
    // A draw of 0 gives 100, 0.5 gives 550 and 0.999 gives 999; starting at 100 keeps the number
    // at three digits, one for each box.
    m_pedido = 100 + int(Services::random().real() * 900);
    gotoAndStop(2);
}

// For 342, "3" and "34" are accepted as beginnings, while "35" fails at once. A beginning of full
// length is the number itself. The callback comes last because the owner may discard the gate in
// it.
void Portao::tecla(int digito)
{
    Sons::somClique.play();
    m_escrito += QString::number(digito);
    mostraEscrito();
    if (!QString::number(m_pedido).startsWith(m_escrito))
        return recomeca();
    if (m_escrito.size() == kAlgarismos)
        m_abre();
}

void Portao::mostraEscrito()
{
    for (int i = 0; i < m_casas.size(); ++i) {
        // Past the end of what is typed, mid gives an empty string, which clears the remaining
        // boxes.
        m_casas[i]->setPlainText(m_escrito.mid(i, 1));
        m_casas[i]->setAnchor(TextField::Anchor::Centre, {});
    }
}

void Portao::recomeca()
{
    Sons::somErrado.play();
    // Written before the change of frame so that it is in place when the first frame positions it.
    instrucao->setPlainText(texto(Texto::NumeroErrado) + QLatin1Char(' ') + texto(Texto::Segura));
    gotoAndStop(1);
}

} // namespace adultos
