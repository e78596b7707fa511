/*
 * Shows a program's run on the field. The rules of the run live in Corrida; this class asks it for
 * a tick on a timer, then copies the new state to the robot, balls, trails and command pictures. A
 * second, per-frame callback only moves the robot smoothly between two ticks. Both callbacks use
 * this object, so para() must cancel them before it goes, and acaba() does so before reporting the
 * score.
 */
#include "balls/CampoDeBolas.h"

#include "balls/Boneco.h"
#include "pieces/Sons.h"
#include "platform/Services.h"

#include <QGraphicsScene>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBolas, "numbix.balls")

namespace balls {

namespace {
const QString kArt = QStringLiteral("bolas");
} // namespace

CampoDeBolas::CampoDeBolas(const Layout &layout, QGraphicsItem *parent)
    : Clip(parent), Rastos(new Clip(this)), Discos(new Clip(this)),
      boneco(new Boneco(Campo::facingDoAngulo(layout.rotInicio), this)), m_layout(layout)
{
    setLook(kArt, QStringLiteral("campo"));
    setAcceptedMouseButtons(Qt::NoButton);
    for (QPoint ponto : layout.listaPts) {
        auto *disco = new Clip(Discos);
        disco->setLook(kArt, QStringLiteral("bola"));
        disco->setPos(Campo::posicao(ponto));
        discos << disco;
    }
    boneco->setPos(Campo::posicao(layout.posInicio));
    // Trails lie under the balls by order of creation; the robot is raised above both.
    boneco->setZValue(1);
    for (Clip *c : {Rastos, Discos, static_cast<Clip *>(boneco)})
        c->setAcceptedMouseButtons(Qt::NoButton);
}

CampoDeBolas::~CampoDeBolas() { para(); }

QVariant CampoDeBolas::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Taken off the screen, the field is gone for the child, whenever it is deleted.
    if (change == ItemSceneHasChanged && !value.value<QGraphicsScene *>())
        para();
    return Clip::itemChange(change, value);
}

void CampoDeBolas::para()
{
    // Clearing each id as it is cancelled makes a second call harmless and turns aCorrer() false.
    for (Scheduler::Id *id : {&m_tique, &m_frame})
        if (*id)
            Services::scheduler().cancel(std::exchange(*id, 0));
}

void CampoDeBolas::startViagem(const QList<Comando> &lista, const QList<Clip *> &flatMovies)
{
    // m_corrida is never cleared, so a field runs one program in its life.
    if (m_corrida)
        return;
    m_corrida = std::make_unique<Corrida>(m_layout, lista);
    // The list keeps weak pointers, so a picture deleted during the run reads as null and is
    // passed over in acende().
    for (Clip *c : flatMovies)
        m_flatMovies << c;
    m_corrida->arranca();
    mostra();
    // A run already over after arranca() ends here, before any timer is started.
    if (!m_corrida->correndo()) {
        acaba();
        return;
    }
    acende(0, true);
    m_tique = Services::scheduler().every(Corrida::kTiqueMs, 0, [this] { tick(); });
    m_frame = Services::scheduler().onFrame([this](int) { desliza(); });
}

// The run moves the robot a tick at a time; between ticks the screen slides it on, a frame at a
// time, from where it was shown to where the last tick put it, so that it walks rather than hops.
void CampoDeBolas::desliza()
{
    // Half a tick after the last one, t is 0.5. The upper bound holds the robot at its target when
    // the next tick comes late.
    const qreal t = qBound(0.0, qreal(Services::scheduler().now() - m_desde) / Corrida::kTiqueMs, 1.0);
    boneco->setPos(m_de + (m_para - m_de) * t);
}

void CampoDeBolas::tick()
{
    // Read before the tick, which may move on to the next command; the old index is needed to put
    // out its picture.
    const int comando = m_corrida->comando();
    const Corrida::Tique t = m_corrida->tick();
    if (t.bola >= 0) {
        // The slot is emptied, not removed, so that the ball numbers of the run still match the
        // list.
        discard(std::exchange(discos[t.bola], nullptr));
        Sons::somCerto.play();
    }
    if (t.comandoAcabou) {
        acende(comando, false);
        if (m_corrida->correndo())
            acende(m_corrida->comando(), true);
    }
    mostra();
    if (!m_corrida->correndo())
        acaba();
}

void CampoDeBolas::acende(int comando, bool aceso)
{
    // value() gives null past the end of the list, so a run without pictures works too. Frame 2 is
    // lit, frame 1 plain.
    if (Clip *c = m_flatMovies.value(comando))
        c->gotoAndStop(aceso ? 2 : 1);
}

void CampoDeBolas::mostra()
{
    // The slide starts from where the robot is shown, not from the last target, so a slide cut
    // short does not make it jump.
    m_de = boneco->pos();
    m_para = m_corrida->posicao();
    m_desde = Services::scheduler().now();
    if (const int volta = m_corrida->tiqueDaVolta(); volta > 0) {
        // Boneco::roda chooses its picture from `estado`, so the facing must be set first.
        boneco->estado = m_corrida->facing();
        boneco->roda(m_corrida->programa()[m_corrida->comando()], volta);
    } else {
        boneco->mostra(m_corrida->facing());
    }
    // The number of marks already drawn is where the new ones begin, so Rastos must hold nothing
    // but trail marks.
    for (qsizetype i = Rastos->childItems().size(); i < m_corrida->rastos().size(); ++i) {
        auto *rasto = new Clip(Rastos);
        // A trail appears as its step starts, so the facing is the step's.
        const Campo::Facing f = m_corrida->facing();
        const bool aoLongo = f == Campo::Facing::Dir || f == Campo::Facing::Esq;
        rasto->setLook(kArt, aoLongo ? QStringLiteral("rasto_h") : QStringLiteral("rasto"));
        rasto->setPos(Campo::posicao(m_corrida->rastos()[i]));
    }
}

void CampoDeBolas::acaba()
{
    para();
    // The slide was just cancelled, perhaps part of the way, so the robot is put at its final
    // place.
    boneco->setPos(m_corrida->posicao());
    const Corrida::Fim fim = m_corrida->fim();
    const bool ganhou = fim == Corrida::Fim::Apanhou;
    if (ganhou)
        qCDebug(lcBolas) << "Fim! Parabéns!";
    else if (fim == Corrida::Fim::SaiuFora)
        qCDebug(lcBolas) << "Saiu fora!";
    else
        qCDebug(lcBolas) << "Não apanhou as bolas todas!";
    boneco->alegre(ganhou);
    (ganhou ? Sons::somYay : Sons::somOoooh).play();
    // Reported last, when the timers are off and the robot shows its end. Leaving the field and
    // missing balls both score 0.
    if (accaoFim)
        accaoFim(ganhou ? 4 : 0);
}

} // namespace balls
