/*
 * Takes a game through three labelled states, each entered by a callback that swaps m_ecra for a
 * fresh screen: level chooser, play, result. In play, `julga` closes an attempt and
 * `novaTentativa` opens the next; `confirma` and `avanca` wrap them with the buttons and, once
 * EndFlag is up, go to `fimAction`. m_vez guards against judging twice, while m_esperas and
 * m_abertasPeloProblema hold what must go with the screen or the problem. Scores pass through
 * `historico`, a shared list that may be the player's own record.
 */
#include "kit/JogoBase.h"

#include "kit/CelebracaoMovie.h"
#include "kit/LevelChooser.h"
#include "kit/Questionwindow.h"
#include "kit/Relogio.h"
#include "kit/ResultadoMovie.h"
#include "kit/ScoreMovie.h"
#include "pieces/AnimacaoAjuda.h"
#include "pieces/ChamarAtencao.h"
#include "pieces/Cortina.h"
#include "pieces/Estrelas.h"
#include "pieces/Funcoes.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/MessWindow.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/Main.h"
#include "shell/TopBar.h"

#include <QGraphicsScene>

namespace {
// The strip and the clock lie below the curtain's depth, so an open window covers them.
constexpr qreal kZPecas = 5;
constexpr qreal kZCortina = 50;
const QPointF kCentroResultado(240, 440);
const QPointF kPosEstrelas(240, 130);
constexpr qreal kEscalaEstrelas = 1.8;
}

// Members initialise in the order the class declares them: tempoAll and niveisAbertos read
// `descritor` before m_descritor, declared later, moves from it.
JogoBase::JogoBase(Descritor descritor, QGraphicsItem *parent)
    : Modulo(parent), tempoAll(descritor.tempos), niveisAbertos(descritor.niveisAbertos), stars(new Estrelas(this)),
      m_descritor(std::move(descritor))
{
    Lista lista;
    for (int p : std::as_const(m_descritor.amostra))
        lista.push_back(Valor(p));
    // Kept for the object's whole life: scores won while running alone are written into this list
    // and are still there after `init`.
    m_amostraLista = std::make_shared<Lista>(std::move(lista));
    stars->setPos(kPosEstrelas);
    stars->setScale(kEscalaEstrelas);
    stars->setVisible(false);

    setFrameCount(kEstadosBase);
    addLabel(QStringLiteral("inicio"), 2);
    addLabel(QStringLiteral("jogo"), 3);
    addLabel(QStringLiteral("Final"), 4);
    onEnter(QStringLiteral("inicio"), [this] { entraInicio(); });
    onEnter(QStringLiteral("jogo"), [this] { entraJogo(); });
    onEnter(QStringLiteral("Final"), [this] { entraFinal(); });
    tomaHistorico();
}

void JogoBase::init()
{
    tomaHistorico();
    gotoAndPlay(1);
}

void JogoBase::tomaHistorico()
{
    const int n = nNiveis();
    historico = m_amostraLista;
    // A negative selection turns into a huge index here, fails the test below and leaves the
    // sample in use.
    const size_t k = size_t(Main::userSelected);
    if (k < Main::listaUsers.size()) {
        const ListaPtr campos = Main::listaUsers[k].getDadosAll();
        const Valor campo = campos->at(size_t(m_descritor.jogo));
        if (campo.isList()) {
            Lista &elementos = *campo.list();
            if (elementos.empty() || !elementos.front().isList()) {
                // A record that lost its scores gets a fresh list that the results go into.
                const Valor zeros = Valor::zeros(n);
                // An empty field gains the zeros; a first element that is not a list is replaced,
                // and the elements after it stay.
                elementos.empty() ? elementos.push_back(zeros) : void(elementos.front() = zeros);
            }
            // Shares the record's own list, so `guardaPontuacao` writes straight into the player's
            // data. The resize fits it to the levels: {4, 2} in a game of three levels becomes {4,
            // 2, 0}, and extra scores are cut off.
            historico = elementos.front().list();
            historico->resize(size_t(n), Valor(0));
        }
    }
}

bool JogoBase::hospedado() const { return Main::mainMovie && parentItem() == Main::mainMovie->GameParent; }

QList<int> JogoBase::pontuacoes() const
{
    QList<int> out;
    for (const Valor &v : *historico)
        out << int(v.toDouble());
    return out;
}

int JogoBase::pontuacao(int nivel) const
{
    return nivel >= 1 && nivel <= int(historico->size()) ? int((*historico)[size_t(nivel - 1)].toDouble()) : 0;
}

// Levels count from 1, and one out of range is ignored. A lower score overwrites a higher one, so
// keeping the best is up to the caller.
void JogoBase::guardaPontuacao(int nivel, int pontos)
{
    if (nivel >= 1 && nivel <= int(historico->size()))
        (*historico)[size_t(nivel - 1)] = Valor(pontos);
}

void JogoBase::showMess(const QString &text, std::function<void()> accao, QGraphicsItem *ilustracao)
{
    auto *cortina = new Cortina(accao, this);
    setName(cortina, QStringLiteral("cortina"));
    cortina->setZValue(kZCortina);
    auto *janela = new MessWindow(text, accao, ilustracao, cortina);
    janela->setPos(Stage::kWidth * 0.5, Stage::kHeight * 0.5);
}

void JogoBase::showHelpMovie(AnimacaoAjuda *animacao, std::function<void()> accao)
{
    // Help asked for over an opening message that leads to this same help: one window, which
    // does on closing what both were to do.
    if (auto *aberta = dynamic_cast<Cortina *>(child(QStringLiteral("cortina")));
        aberta && procura<HelpMovieWindow>(aberta)) {
        // The caller has handed the animation over, and no window will show this one.
        delete animacao;
        if (accao)
            aberta->seguidaDe(accao);
        return;
    }
    // The curtain gets a copy because the window below needs the action too; only that last use
    // may move it.
    auto *cortina = new Cortina(accao, this);
    setName(cortina, QStringLiteral("cortina"));
    cortina->setZValue(kZCortina);
    auto *janela = new HelpMovieWindow(std::move(accao), cortina);
    janela->setPos(Stage::kWidth * 0.5, Stage::kHeight * 0.5);
    janela->setAnimacao(animacao);
}

void JogoBase::RemoveCortina() { discard(child(QStringLiteral("cortina"))); }

Cortina *JogoBase::cortinaDoProblema()
{
    auto *cortina = new Cortina({}, this);
    setName(cortina, QStringLiteral("cortina"));
    cortina->setZValue(kZCortina);
    // Held by QPointer, so a curtain the child has already closed reads as null when
    // `fechaProblema` goes through the list.
    m_abertasPeloProblema << cortina;
    return cortina;
}

void JogoBase::showQuest(const QString &html, std::function<void()> okAcao)
{
    new Questionwindow(html, std::move(okAcao), cortinaDoProblema());
}

// Closes only the curtains made by `cortinaDoProblema`; a message from `showMess` stays up.
void JogoBase::fechaProblema()
{
    for (const QPointer<Cortina> &c : std::as_const(m_abertasPeloProblema))
        discard(c);
    m_abertasPeloProblema.clear();
    // A piece in the finger is let go, as if the finger had been lifted off the screen.
    if (QGraphicsItem *agarrado = scene() ? scene()->mouseGrabberItem() : nullptr; agarrado && isAncestorOf(agarrado))
        agarrado->ungrabMouse();
}

void JogoBase::transicao() { Main::tocaTransicao(); }

void JogoBase::chamaAtencaoAqui(QGraphicsItem *control)
{
    if (!control)
        return;
    // A sibling added later at the same depth is drawn above the control.
    auto *marker = new ChamarAtencao(control->parentItem());
    // A control without a parent gives the marker none either, so it has to be put on the scene by
    // hand.
    if (!control->parentItem() && control->scene())
        control->scene()->addItem(marker);
    marker->setZValue(control->zValue());
    marker->setPos(control->pos());
}

// True means the step was dealt with, even if only swallowed; false means the game stands at its
// chooser with nowhere further back.
bool JogoBase::passoAtras()
{
    // Run alone there is no button to switch off: the key is taken and ignored as it would be.
    if (!m_atrasLigado)
        return true;
    if (Main::caminho.size() > 1) {
        Main::backStep();
        return true;
    }
    // Run alone, the game's own path holds at most its level: back leads to its choice screen.
    if (currentLabel() == QStringLiteral("inicio"))
        return false;
    // Without this, the entry pushed by the next level would make the path two long, and back
    // would go through Main::backStep instead.
    Main::caminho.clear();
    gotoAndStop(QStringLiteral("inicio"));
    return true;
}

void JogoBase::setAjuda(std::function<void()> mostra)
{
    FuncaoAjuda = [this, mostra = std::move(mostra)] {
        // The help takes the place of the message on the screen, and with it what that message
        // was to start when closed (an opening instruction that starts the clock, say).
        auto *aberta = dynamic_cast<Cortina *>(child(QStringLiteral("cortina")));
        // Read before RemoveCortina, which takes the curtain away together with its action.
        std::function<void()> pendente = aberta ? aberta->aindaPorFazer() : nullptr;
        RemoveCortina();
        mostra();
        if (!pendente)
            return;
        // If `mostra` opened a curtain, the old action waits for it to close; if it opened none,
        // the action runs now, or it would be lost.
        if (auto *ajuda = dynamic_cast<Cortina *>(child(QStringLiteral("cortina"))))
            ajuda->seguidaDe(std::move(pendente));
        else
            pendente();
    };
}

// With the strip gone the answer is 0, so whoever needs the score must ask before
// `largaPecasDoNivel`.
int JogoBase::classificacao() const
{
    if (m_descritor.pontuacao == Pontuacao::Tira)
        return scoreMovie ? scoreMovie->classificacao : 0;
    return m_pontos;
}

bool JogoBase::julga(bool certo)
{
    if (m_vez != Vez::PorJulgar || (scoreMovie && scoreMovie->acabou()))
        return false;
    // Marked before anything else moves, so that a second call arriving while windows close or the
    // strip counts is refused above.
    m_vez = Vez::Julgada;
    m_julgadas << m_tentativa;
    fechaProblema();
    if (relogio)
        relogio->stopCrono();
    if (scoreMovie)
        scoreMovie->score(certo);
    return true;
}

void JogoBase::novaTentativa()
{
    m_vez = Vez::PorJulgar;
    ++m_tentativa;
    // `entraJogo` sets the count to 0, so the first attempt is number 1: with relogioAoEntrar
    // false the clock stays still then, and starts by itself from number 2 on.
    if (relogio && (m_descritor.relogioAoEntrar || m_tentativa > 1))
        arrancaRelogio();
}

void JogoBase::iniciaRelogio()
{
    if (relogio && m_vez == Vez::PorJulgar && !relogio->aContar())
        arrancaRelogio();
}

// Needs a clock: both callers check `relogio` first.
void JogoBase::arrancaRelogio() { relogio->iniciarCronometro(tempo(), [this] { tempoEsgotado(); }); }

void JogoBase::acabaComPontuacao(int pontos)
{
    if (m_vez == Vez::Nenhuma)
        return;
    // Stored before `fimAction`, since the result screen is built there and takes its score from
    // `classificacao`.
    m_pontos = pontuacaoFinal(m_descritor.pontuacao, pontos);
    fimAction();
}

bool JogoBase::confirma(bool certo)
{
    if (!julga(certo))
        return false;
    Funcoes::enableBut(okButInst, false);
    // A right answer leaves the attempt judged, even when EndFlag is up, so the confirmation can
    // be seen until `avanca` ends the level. A wrong one reopens the attempt at once, and `avanca`
    // then refuses to move on.
    if (certo)
        confirmaCerto();
    else if (EndFlag)
        fimAction();
    else
        novaTentativa();
    return true;
}

bool JogoBase::avanca()
{
    if (m_vez != Vez::Julgada)
        return false;
    Funcoes::enableBut(avancarBut, false);
    if (EndFlag) {
        fimAction();
        return true;
    }
    // The attempt still counts as judged while the next problem is laid out, so `permiteConfirmar`
    // keeps OK off until `novaTentativa`, which also starts the clock only once the problem is
    // there.
    proximoProblema();
    novaTentativa();
    return true;
}

// Both buttons belong to the current m_ecra and go with it, so each level has to place them again.
void JogoBase::poeBotoes(QPointF ok, QPointF continuar)
{
    okButInst = new Button(QStringLiteral("jogadores"), QStringLiteral("avancarBut"), m_ecra);
    okButInst->setPos(ok);
    avancarBut = new Button(QStringLiteral("resultado"), QStringLiteral("ResultadoMovie_avancarBut"), m_ecra);
    avancarBut->setPos(continuar);
    okButInst->nome = Textos::txts.value(Textos::NomeOk);
    avancarBut->nome = Textos::txts.value(Textos::NomeSeguinte);
    avancarBut->primeiroParaAsTeclas = true;
    Funcoes::enableBut(okButInst, false);
    Funcoes::enableBut(avancarBut, false);
    okButInst->accao = [this] {
        Sons::somClique.play();
        validarAccao();
    };
    avancarBut->accao = [this] { avanca(); };
}

void JogoBase::permiteConfirmar(bool pronto) { Funcoes::enableBut(okButInst, pronto && !problemaJulgado()); }

void JogoBase::depois(int ms, std::function<void()> accao)
{
    // Ids of waits that have already run stay in the list until `novoEcra` cancels them all.
    m_esperas << Services::scheduler().after(ms, std::move(accao));
}

void JogoBase::fimAction()
{
    Main::tocaTransicao();
    if (relogio) {
        relogio->stopCrono();
        relogio->setVisible(false);
    }
    // Only hidden, not discarded: the strip still holds the count that the result needs.
    if (scoreMovie)
        scoreMovie->setVisible(false);
    m_ecra->setVisible(false);
    if (FuncaoAjuda)
        mostraSoAtras();
    gotoAndStop(QStringLiteral("Final"));
}

// Whatever the screen left behind goes with it: its waits, its windows, a piece in the finger,
// the attempt it was playing.
void JogoBase::novoEcra()
{
    for (Scheduler::Id id : std::exchange(m_esperas, {}))
        Services::scheduler().cancel(id);
    // From here until a level starts, `julga`, `avanca` and `acabaComPontuacao` all refuse to act.
    m_vez = Vez::Nenhuma;
    m_atrasLigado = true;
    fechaProblema();
    // Every window, not only the top one: an action left on a window of the screen gone would
    // reach for its pieces.
    while (QGraphicsItem *cortina = child(QStringLiteral("cortina")))
        discard(cortina);
    discard(m_ecra);
    m_ecra = new Clip(this);
}

void JogoBase::mostraSoAtras(bool atrasLigado)
{
    // Recorded even when the game runs alone, because `passoAtras` obeys it there too.
    m_atrasLigado = atrasLigado;
    if (!hospedado())
        return;
    TopBar->configTopBar(TopBar->titulo->plain(), TopBar->subTitulo->plain(), {true, false, false});
    if (!atrasLigado)
        Funcoes::enableBut(TopBar->iniBut, false);
}

void JogoBase::mostraAtrasEAjuda()
{
    if (FuncaoAjuda && hospedado())
        TopBar->configTopBar(TopBar->titulo->plain(), TopBar->subTitulo->plain(), {true, true, false});
}

void JogoBase::entraInicio()
{
    // Playing was started at frame 1; without the stop it would run on from the chooser into
    // "jogo".
    stop();
    if (hospedado()) {
        mainMovie = Main::mainMovie;
        // The member TopBar hides the class of the same name, hence the leading `::` when the
        // class is meant.
        TopBar = mainMovie->BarraCima;
        ::TopBar::JogoActual = this;
        mostraSoAtras();
    }
    stars->setPercent(Funcoes::getPercent(*historico));
    stars->setVisible(true);
    jogadas.clear();
    RemoveCortina();
    largaPecasDoNivel();
    novoEcra();
    new LevelChooser(this, m_ecra);
}

void JogoBase::entraJogo()
{
    Main::caminho.push_back({this, QStringLiteral("jogo")});
    EndFlag = false;
    m_pontos = 0;
    m_tentativa = 0;
    m_julgadas.clear();
    stars->setVisible(false);
    novoEcra();
    // `novoEcra` has just left no attempt open, which counts as judged; set here, it lets
    // `preparaNivel` offer OK already.
    m_vez = Vez::PorJulgar;
    largaPecasDoNivel();
    if (m_descritor.pontuacao == Pontuacao::Tira) {
        scoreMovie = new ScoreMovie(this);
        scoreMovie->setPos(posicaoScore());
        scoreMovie->setZValue(kZPecas);
        scoreMovie->accaoCerto = [this] { respostaCerta(); };
        scoreMovie->accaoErrado = [this] { respostaErrada(); };
        scoreMovie->accaoFinal = [this] { nivelAcabou(); };
    }
    // With times {0, 30}, level 1 gets no clock and level 2 gets one of 30 seconds; a level
    // missing from the table reads as 0.
    if (tempo() > 0 && m_descritor.pontuacao != Pontuacao::BarraDeTempo) {
        relogio = new Relogio(this);
        relogio->setPos(posicaoRelogio());
        relogio->setZValue(kZPecas);
    }
    mostraAtrasEAjuda();
    // Comes after the strip and the clock exist, and before the first attempt opens and may start
    // the clock.
    preparaNivel();
    novaTentativa();
}

void JogoBase::entraFinal()
{
    novoEcra();
    auto *resultado = new ResultadoMovie(this, m_ecra);
    resultado->setPos(kCentroResultado);
    festejos = new CelebracaoMovie(nivelEmJogo, m_ecra);
    // Last on purpose: the result above must read the strip's score before the strip goes.
    largaPecasDoNivel();
}

QVariant JogoBase::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Leaves an empty screen and does not change state; it is `init`, through gotoAndPlay(1), that
    // builds the chooser again.
    if (change == ItemVisibleHasChanged && !value.toBool() && hospedado()) {
        largaPecasDoNivel();
        novoEcra();
    }
    return Modulo::itemChange(change, value);
}

void JogoBase::largaPecasDoNivel()
{
    // The members become null before the pieces go, so the `if (relogio)` and `if (scoreMovie)`
    // tests hold and a second call finds nothing left to drop.
    discard(std::exchange(scoreMovie, nullptr));
    discard(std::exchange(relogio, nullptr));
}
