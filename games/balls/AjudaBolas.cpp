/*
 * Plays a scripted demonstration on a frame timeline: a hand presses buttons, a program grows on a
 * small display, and a real field then runs it. The constructor ties frames to actions: frame 1
 * sets the scene, each press takes a block of kFramesPorToque frames, and the last frame but one
 * starts the run. From there the timeline stands still until the field reports its end, then jumps
 * to its last frame. The two subclasses supply only a layout and a list of presses.
 */
#include "balls/AjudaBolas.h"

#include "balls/CampoDeBolas.h"
#include "balls/ComandLines.h"
#include "pieces/Sons.h"
#include "platform/Button.h"
#include "platform/Services.h"

namespace balls {

namespace {
const QString kArt = QStringLiteral("bolas");
const QPointF kSitioCampo(0, -98);
constexpr qreal kEscalaCampo = 0.5;
constexpr qreal kYBotoes = 8;
constexpr qreal kEntreBotoes = 62;
constexpr qreal kEscalaBotoes = 0.55;
const QPointF kSitioVisor(-172, 42);
constexpr qreal kEscalaVisor = 0.55;
const QPointF kSitioOk(140, 102);
constexpr qreal kEscalaOk = 0.45;
const QPointF kRepouso(140, 125);
// These three count from 0 inside one press and must stay in rising order and below
// kFramesPorToque. toque() returns early up to kMove, so a press frame at or before it would never
// add its command.
constexpr int kMove = 11;    // frames the hand takes to reach its button
constexpr int kCarrega = 13; // the frame it presses
constexpr int kLarga = 16;   // the frame it lets go
constexpr int kFimDaCorrida = 900; // a look at the happy robot before the restart button

// One frame for the scene, the presses, one for the run and one to end on: 6 presses give 1 + 108
// + 2 = 111 frames.
int framesDe(int toques) { return 1 + toques * AjudaBolas::kFramesPorToque + 2; }
} // namespace

AjudaBolas::AjudaBolas(const Layout &layout, QList<Alvo> toques, QGraphicsItem *parent)
    : AnimacaoAjuda(framesDe(int(toques.size())), parent), mao(new Clip(this)), m_layout(layout),
      m_toques(std::move(toques)), m_visor(new Clip(this))
{
    const QStringList ids{QStringLiteral("botao_frente"), QStringLiteral("botao_rodaE"), QStringLiteral("botao_rodaD"),
                          QStringLiteral("botao_repetir")};
    for (int i = 0; i < ids.size(); ++i) {
        auto *b = new Clip(this);
        b->setLook(kArt, ids[i]);
        // Subtracting 1.5 centres the four buttons on x = 0, at -93, -31, 31 and 93.
        b->setPos(kEntreBotoes * (i - 1.5), kYBotoes);
        b->setScale(kEscalaBotoes);
        botoes << b;
    }
    auto *ok = new Clip(this);
    ok->setLook(QStringLiteral("jogadores"), QStringLiteral("avancarBut"));
    ok->setPos(kSitioOk);
    ok->setScale(kEscalaOk);
    botoes << ok;
    m_visor->setLook(kArt, QStringLiteral("visor"));
    m_visor->setPos(kSitioVisor);
    m_visor->setScale(kEscalaVisor);
    mao->setLook(kArt, QStringLiteral("mao"));
    // monta() makes a new field after the hand, and a later sibling would be drawn over it without
    // this.
    mao->setZValue(10);
    // A picture of the program being written: nothing in it takes a touch.
    setEnabled(false);
    setAcceptedMouseButtons(Qt::NoButton);

    // Re-entering frame 1 rebuilds the scene, so a replay does not add to the old program. The
    // constructor calls monta() as well, so that linhas and campo exist before any press frame
    // needs them.
    onEnter(1, [this] { monta(); });
    for (int i = 0; i < m_toques.size(); ++i)
        for (int f = 0; f < kFramesPorToque; ++f)
            onEnter(2 + i * kFramesPorToque + f, [this, i, f] { toque(i, f); });
    onEnter(totalFrames() - 1, [this] { corre(); });
    monta();
}

// The first frame: an empty program, the field as the level starts, the hand at rest.
void AjudaBolas::monta()
{
    discard(std::exchange(linhas, nullptr));
    discard(std::exchange(campo, nullptr));
    linhas = new ComandLines(m_visor);
    linhas->setPos(4, 7);
    campo = new CampoDeBolas(m_layout, this);
    campo->setPos(kSitioCampo);
    campo->setScale(kEscalaCampo);
    mao->setPos(kRepouso);
}

// The change-line button belongs to the display, which monta() replaces, so it is looked up at
// each call and must not be kept.
QGraphicsItem *AjudaBolas::peca(Alvo alvo) const
{
    switch (alvo) {
    case Alvo::Frente:
        return botoes[0];
    case Alvo::RodaE:
        return botoes[1];
    case Alvo::RodaD:
        return botoes[2];
    case Alvo::Repetir:
        return botoes[3];
    case Alvo::Ok:
        return botoes[4];
    case Alvo::MudaLinha:
        return linhas->enterBut;
    }
    return nullptr;
}

QPointF AjudaBolas::sitio(Alvo alvo) const
{
    const QGraphicsItem *p = peca(alvo);
    // Mapping the centre into this item's coordinates takes in the button's place and scale; the
    // hand is a child of this item, so the point serves as its position.
    return mapFromItem(p, p->boundingRect().center());
}

void AjudaBolas::toque(int i, int f)
{
    const Alvo alvo = m_toques[i];
    const QPointF de = i == 0 ? kRepouso : sitio(m_toques[i - 1]);
    const QPointF para = sitio(alvo);
    if (f <= kMove) {
        const qreal t = qreal(f) / kMove;
        // An ease in and out: t = 0 stays at `de`, t = 0.5 is half way and t = 1 lands on `para`.
        // Each frame is worked out from the two ends, not from where the hand stands.
        mao->setPos(de + (para - de) * (t * t * (3 - 2 * t)));
        return;
    }
    QGraphicsItem *p = peca(alvo);
    if (f == kCarrega) {
        mao->setPos(para + QPointF(0, 3));
        p->setOpacity(0.7);
        switch (alvo) {
        case Alvo::Frente:
            linhas->addInstruction({Comando::Frente});
            break;
        case Alvo::RodaE:
            linhas->addInstruction({Comando::RodaE});
            break;
        case Alvo::RodaD:
            linhas->addInstruction({Comando::RodaD});
            break;
        case Alvo::Repetir:
            linhas->addInstruction(Item::repete(2));
            break;
        case Alvo::MudaLinha:
            linhas->newLine();
            break;
        case Alvo::Ok:
            break;
        }
        Sons::somClique.play();
    } else if (f == kLarga) {
        mao->setPos(para);
        p->setOpacity(1);
    }
}

// The run is the field's own; the animation waits for its end, and a little more.
void AjudaBolas::corre()
{
    // The run keeps its own time, so the timeline must wait here.
    stop();
    QList<Comando> lista;
    QList<Clip *> fotos;
    // The flat list has repeats written out, and both lists grow together, so that index i names a
    // command and the picture to light for it.
    for (const Passo &p : linhas->programa().flatList()) {
        lista << p.comando;
        fotos << linhas->picture(p.linha, p.item);
    }
    mao->setPos(kRepouso);
    campo->accaoFim = [this, campo = campo](int) {
        campo->accaoFim = nullptr;
        Services::scheduler().after(kFimDaCorrida, [self = QPointer<AjudaBolas>(this), campo = QPointer(campo)] {
            // In the delay the animation may be deleted, or a replay may put another field in
            // place; only the field still shown may end the timeline.
            if (self && campo && self->campo == campo)
                self->gotoAndStop(self->totalFrames());
        });
    };
    // accaoFim has to be set before this call, because a run that is over at once reports its end
    // before startViagem returns.
    campo->startViagem(lista, fotos);
}

// From (-1, 1) facing right, two steps reach the ball at (1, 1); the left turn faces up, and two
// more take (1, 0) and (1, -1).
HelpAnim1::HelpAnim1(QGraphicsItem *parent)
    : AjudaBolas({{{1, 1}, {1, 0}, {1, -1}}, {-1, 1}, 90, -1},
                 {Alvo::Frente, Alvo::Frente, Alvo::RodaE, Alvo::Frente, Alvo::Frente, Alvo::Ok}, parent)
{
}

// The robot starts at (-2, -2) facing up, and two left turns bring it round to down. Three steps
// take the balls to (-2, 1), a left turn faces right, and three more end at (1, 1).
HelpAnim2::HelpAnim2(QGraphicsItem *parent)
    : AjudaBolas({{{-2, -1}, {-2, 0}, {-2, 1}, {-1, 1}, {0, 1}, {1, 1}}, {-2, -2}, 180, 1},
                 {Alvo::RodaE, Alvo::RodaE, Alvo::MudaLinha, Alvo::Frente, Alvo::Repetir, Alvo::Repetir, Alvo::RodaE,
                  Alvo::Repetir, Alvo::Ok},
                 parent)
{
}

} // namespace balls
