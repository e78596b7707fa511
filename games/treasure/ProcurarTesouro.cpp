/*
 * Runs the four kinds of treasure problem on one board. preparaNivel() builds the play screen for
 * a level; entering the frame of the level's kind then draws a problem, rebuilds the squares and
 * sets what touches do, and proximoProblema() enters that frame again. Kind A is judged when the
 * pirate arrives; the others have a judging method that OK calls. Touches and OK test
 * problemaJulgado() first, so a late one changes nothing. jogadasDoNivel carries the places
 * already used into each new draw, while dist and pirataLoc change meaning from kind to kind.
 */
#include "treasure/ProcurarTesouro.h"

#include "kit/NumbOpWind.h"
#include "kit/ScoreMovie.h"
#include "pieces/Cortina.h"
#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "treasure/AjudaTesouro.h"
#include "treasure/CaixaDeResposta.h"
#include "treasure/Quadricula.h"
#include "treasure/Registo.h"

namespace treasure {

namespace {
const QString kArt = QStringLiteral("tesouro");
constexpr qreal kYBotoes = 664;
constexpr qreal kEscalaBotoes = 0.8;
const QPointF kSitioOk(352, kYBotoes);
const QPointF kSitioAvancar(438, kYBotoes);
const QPointF kSitioCaixa(16, 624);
const QPointF kSitioBalao(96, 92);
const QPointF kSitioPirata(48, 150);
constexpr qreal kEscalaPirata = 1.7;
constexpr qreal kYFala = 131; // the middle of the speech, in the bubble
// The number window of kind B stands over the board, clear of the answer box under it.
const QPointF kSitioJanela(240, 250);

// Indexed by int(nivel.enredo), so the order must stay that of kinds A, B, C and D; the
// constructor ties each entry to its enter method by the same index.
const QStringList kEstados{QStringLiteral("IndicaOCaminho"), QStringLiteral("IndicaADistancia"),
                           QStringLiteral("IndicaAsQuadriculas"), QStringLiteral("DescobreOTesouro")};
} // namespace

using namespace Tesouro::Texto;

ProcurarTesouro::ProcurarTesouro(QGraphicsItem *parent)
    : JogoBase(treasure::descritor(), parent)
{
    setFrameCount(kEstadosBase + int(kEstados.size()));
    // The base's states come first, so the four labels take frames kEstadosBase + 1 to
    // kEstadosBase + 4, the last being the frame count.
    for (int i = 0; i < kEstados.size(); ++i)
        addLabel(kEstados[i], kEstadosBase + 1 + i);
    onEnter(kEstados[0], [this] { entraCaminho(); });
    onEnter(kEstados[1], [this] { entraDistancia(); });
    onEnter(kEstados[2], [this] { entraQuadriculas(); });
    onEnter(kEstados[3], [this] { entraTesouro(); });
    // Help is offered from the level's start; what it shows is the instruction of the kind played.
    setAjuda([this] {
        // Read when help is asked for, so this one registration serves every problem; it is empty
        // until a problem has set it.
        if (m_ajuda)
            m_ajuda();
    });
}

void ProcurarTesouro::setNivel(int k)
{
    JogoBase::setNivel(k);
    // Levels count from 1 and the table from 0. For a k outside the table value() gives a default
    // Nivel instead of reading past the end.
    nivel = Tesouro::niveis().value(k - 1);
    ladoGrelha = nivel.lado;
    jogadasDoNivel.clear();
}

// Builds what the enter methods expect and goes to the state last, because they use tabuleiro and,
// depending on the kind, Contador, Resposta or textoPirata straight away.
void ProcurarTesouro::preparaNivel()
{
    transicao();
    Clip *ecra = this->ecra();
    poeBotoes(kSitioOk, kSitioAvancar);
    for (Button *b : {okButInst, avancarBut})
        b->setScale(kEscalaBotoes);
    // The board stands on the play screen, made anew with it.
    tabuleiro = new Clip(ecra);
    tabuleiro->setPos(kSitioTabuleiro);
    balao = new Clip(ecra);
    balao->setLook(kArt, QStringLiteral("balao"));
    balao->setPos(kSitioBalao);
    balao->setAcceptedMouseButtons(Qt::NoButton);
    textoPirata = new TextField(20, Paleta::azulEscuro, balao);
    textoPirata->setWrapWidth(270);
    textoPirata->setAlignment(Qt::AlignHCenter);
    auto *pirata = new Clip(ecra);
    pirata->setLook(kArt, QStringLiteral("pirata"));
    pirata->setScale(kEscalaPirata);
    pirata->setPos(kSitioPirata);
    pirata->setAcceptedMouseButtons(Qt::NoButton);
    // The large pirate and his bubble belong to C and D; in A and B he stands on the squares of
    // the board instead.
    const bool fala = nivel.enredo == Tesouro::Enredo::C || nivel.enredo == Tesouro::Enredo::D;
    balao->setVisible(fala);
    pirata->setVisible(fala);
    // What an earlier level left here belonged to its own screen, so both start from null and only
    // the piece of the current kind is made.
    DistCounter = nullptr;
    Resposta = nullptr;
    if (nivel.enredo == Tesouro::Enredo::A) {
        DistCounter = new Clip(ecra);
        DistCounter->setLook(kArt, QStringLiteral("contador"));
        DistCounter->setPos(kSitioCaixa + QPointF(0, 8));
        DistCounter->setAcceptedMouseButtons(Qt::NoButton);
        auto *legenda = new TextField(18, Paleta::azulEscuro, DistCounter);
        legenda->setBold(true);
        legenda->setWrapWidth(120);
        legenda->setPlainText(Textos::txtsTesouro.value(Distancia));
        legenda->shrinkToHeight(56, 13);
        legenda->setAnchor(TextField::Anchor::Left, {12, 32});
        Contador = new TextField(36, Paleta::azulEscuro, DistCounter);
        Contador->setBold(true);
    } else if (nivel.enredo == Tesouro::Enredo::B) {
        Resposta = new CaixaDeResposta(ecra);
        Resposta->setPos(kSitioCaixa);
        Resposta->but->accao = [this] { abreJanelaDeNumeros(); };
    }
    jogadasDoNivel.clear();
    gotoAndStop(kEstados[int(nivel.enredo)]);
}

// Keeps the pieces made by preparaNivel() and enters the state again; the enter method replaces
// the squares and draws the next problem.
void ProcurarTesouro::proximoProblema()
{
    transicao();
    if (nivel.enredo == Tesouro::Enredo::A || nivel.enredo == Tesouro::Enredo::B)
        Sons::somClique.play();
    mostraAtrasEAjuda();
    gotoAndStop(kEstados[int(nivel.enredo)]);
}

void ProcurarTesouro::constroiTabuleiro()
{
    for (QGraphicsItem *c : tabuleiro->childItems())
        discard(c);
    // Both lists point to the squares just discarded, so they are emptied before new ones are
    // made; a leftover in quadComPa would also count towards OK in kind D.
    quadriculas.clear();
    quadComPa.clear();
    const int n = ladoGrelha;
    const qreal w = Grelha::celula(n);
    // Columns outside and rows inside, so that quadriculas[x][y] agrees with the (column, row)
    // points of Grelha.
    for (int i = 0; i < n; ++i) {
        QList<Quadricula *> coluna;
        for (int j = 0; j < n; ++j) {
            auto *q = new Quadricula(tabuleiro);
            q->setScale(w / Quadricula::kLado);
            q->setPos(Grelha::centro({i, j}, n));
            q->setSitio(i, j);
            coluna << q;
        }
        quadriculas << coluna;
    }
}

void ProcurarTesouro::setMensagemPirata(const QString &texto)
{
    textoPirata->setPlainText(texto);
    textoPirata->shrinkToHeight(66, 14);
    // kYFala is measured on the screen but the text lives inside the bubble, so the bubble's own y
    // is taken off: 131 - 92 = 39.
    textoPirata->setAnchor(TextField::Anchor::Centre, {150, kYFala - kSitioBalao.y()});
}

// The first problem's instruction, and help that shows it again: a help over it keeps what
// closing it was to start.
void ProcurarTesouro::instrucao(const QString &texto, std::function<void()> depois)
{
    // The help takes its copy of depois first, because the move below gives the original away.
    ajudaComo(texto, depois);
    if (primeiro())
        showMess(texto, std::move(depois));
}

void ProcurarTesouro::ajudaComo(const QString &texto, std::function<void()> depois)
{
    // Text and follow-up are captured by value, so the help can be opened again and again, long
    // after the enter method has returned.
    m_ajuda = [this, texto, depois] { showMess(texto, depois); };
}

void ProcurarTesouro::ligaOk(bool liga) { permiteConfirmar(liga); }

// The message of a judgement: its texts, joined by spaces.
QString ProcurarTesouro::mensagem(const QList<int> &textos)
{
    QStringList partes;
    for (int t : textos)
        partes << Textos::txtsTesouro.value(t);
    return partes.join(QLatin1Char(' '));
}

QString ProcurarTesouro::falaDoPirata(bool certo)
{
    return Textos::txtsTesouro.value(Tesouro::falaDoPirata(certo, Services::random()));
}

// What every judgement ends with: the message, then next; on the first problem a marker on it.
void ProcurarTesouro::mensagemFinal(const QString &texto, bool marcaSeguinte)
{
    RemoveCortina();
    mostraSoAtras();
    // The next button comes on only when the child closes the message, not when it appears.
    showMess(texto, [this, marcaSeguinte] {
        Funcoes::enableBut(avancarBut, true);
        if (marcaSeguinte)
            chamaAtencaoAqui(avancarBut);
    });
}

// Kind A -------------------------------------------------------------------------------------

void ProcurarTesouro::entraCaminho()
{
    constroiTabuleiro();
    const Tesouro::PirataETesouro sorteio = Tesouro::sorteiaPirata(ladoGrelha, jogadasDoNivel, Services::random());
    tesouroLoc = sorteio.tesouro;
    jogadasDoNivel << tesouroLoc;
    distMin = Grelha::getDistancia(sorteio.tesouro, sorteio.pirata);
    quadricula(tesouroLoc)->temTesouro = true;
    quadricula(tesouroLoc)->tesouro->setVisible(true);
    // Must exist before poePirata(), which reads the count, the arrows and the arrival from it.
    m_caminhada.emplace(sorteio.pirata, tesouroLoc, ladoGrelha);
    poePirata(sorteio.pirata);
    // This kind needs no OK: reaching the treasure is the answer.
    okButInst->setVisible(false);
    Funcoes::enableBut(avancarBut, false);
    instrucao(Textos::txtsTesouro.value(InstrucaoA), [this] {
        // Looked up when the message closes, so the markers go to the arrows on view at that
        // moment.
        for (const QList<Quadricula *> &coluna : std::as_const(quadriculas))
            for (Quadricula *q : coluna)
                if (q->setas->isVisible())
                    chamaAtencaoAqui(q);
    });
}

void ProcurarTesouro::movePirata(QPoint para)
{
    // The last test also makes the move in m_caminhada. From here it is one step ahead of
    // pirataLoc, which names the square being left until poePirata() updates it.
    if (problemaJulgado() || !m_caminhada || !m_caminhada->movePirata(para))
        return;
    Quadricula *antes = quadricula(pirataLoc);
    antes->pirata->setVisible(false);
    Sons::pegaSinal.play();
    // A count of 1 just after a move means that the square he left was the start.
    if (m_caminhada->dist() == 1)
        antes->partida->setVisible(true);
    poePirata(para);
}

// The pirate on his square, orange under him, and arrows where he may go next.
void ProcurarTesouro::poePirata(QPoint aqui)
{
    pirataLoc = aqui;
    dist = m_caminhada->dist();
    Contador->setPlainText(QString::number(dist));
    Contador->setAnchor(TextField::Anchor::Centre, {165, 32});
    Quadricula *q = quadricula(aqui);
    q->addPaint(Paleta::laranja);
    if (dist > 0)
        q->showLittleNumber(dist);
    q->pirata->setVisible(true);
    // The arrows and touches of the turn before go first, so that only the squares offered below
    // can be tapped.
    for (const QList<Quadricula *> &coluna : std::as_const(quadriculas)) {
        for (Quadricula *c : coluna) {
            c->setas->setVisible(false);
            c->ligaBut(false);
        }
    }
    // Arrival judges at once and returns before any arrow is set, so he cannot walk on.
    if (m_caminhada->chegou()) {
        Sons::encontraTesouro.play();
        q->tesouro->gotoAndStop(2);
        julgaCaminho();
        return;
    }
    for (const Tesouro::Seta &seta : m_caminhada->setas()) {
        Quadricula *c = quadricula(seta.para);
        c->setas->gotoAndStop(seta.direccao);
        c->setas->setVisible(true);
        c->ligaBut(true);
        // destino is a copy, since seta lasts only for its turn of the loop and the tap comes
        // later.
        c->setAccao([this, destino = seta.para] { movePirata(destino); });
    }
}

void ProcurarTesouro::julgaCaminho()
{
    const bool certo = m_caminhada->certo();
    // Asked before julga(), so that nothing the judgement records can change the answer.
    const bool marca = primeiro();
    julga(certo);
    mensagemFinal(mensagem(Tesouro::mensagemCaminho(certo, Services::random())), marca);
}

// Kind B -------------------------------------------------------------------------------------

void ProcurarTesouro::entraDistancia()
{
    constroiTabuleiro();
    const Tesouro::PirataETesouro sorteio = Tesouro::sorteiaPirata(ladoGrelha, jogadasDoNivel, Services::random());
    tesouroLoc = sorteio.tesouro;
    // pirataLoc keeps the start for the whole problem; pirataLoc2 is the one that moves when the
    // way is walked.
    pirataLoc = pirataLoc2 = sorteio.pirata;
    jogadasDoNivel << tesouroLoc;
    distMin = Grelha::getDistancia(tesouroLoc, pirataLoc);
    // Stands for no answer yet: julgaDistancia() does nothing while dist is below 0.
    dist = -1;
    quadricula(tesouroLoc)->temTesouro = true;
    quadricula(tesouroLoc)->tesouro->setVisible(true);
    quadricula(pirataLoc)->pirata->setVisible(true);
    Resposta->espera(Textos::txtsTesouro.value(Convite));
    // julgaDistancia() turned this off in the problem before.
    Resposta->but->setInputEnabled(true);
    okButInst->accao = [this] {
        Sons::somClique.play();
        julgaDistancia();
    };
    ligaOk(false);
    Funcoes::enableBut(avancarBut, false);
    instrucao(Textos::txtsTesouro.value(InstrucaoB), [this] { chamaAtencaoAqui(Resposta); });
}

// In the problem's curtain, so that the window closes with the problem and with the level.
void ProcurarTesouro::abreJanelaDeNumeros()
{
    if (problemaJulgado())
        return;
    Sons::somClique.play();
    auto *janela = new NumbOpWind(Tesouro::respostas(ladoGrelha), 3, 100, {}, {}, true, cortinaDoProblema());
    janela->setPos(kSitioJanela);
    janela->accao = [this](int v) { escolheDistancia(v); };
}

// Runs for a number picked in the window. A later pick replaces an earlier one until OK is
// pressed, since dist is simply overwritten.
void ProcurarTesouro::escolheDistancia(int v)
{
    if (problemaJulgado())
        return;
    dist = v;
    Resposta->mostra(v);
    ligaOk(true);
    if (primeiro())
        chamaAtencaoAqui(okButInst);
}

// Judges at once but holds the message back until the pirate has walked the real way. The answer
// button and OK are shut off first, then deslocaPirata() counts the squares, and its last call
// shows the message that leads to the next button.
void ProcurarTesouro::julgaDistancia()
{
    if (problemaJulgado() || dist < 0)
        return;
    const bool certo = Tesouro::acertou(distMin, dist);
    Resposta->but->setInputEnabled(false);
    quadricula(pirataLoc)->partida->setVisible(true);
    mostraSoAtras();
    julga(certo);
    Funcoes::enableBut(okButInst, false);
    Resposta->respondida();
    nSteps = 0;
    deslocaPirata(0, Tesouro::demoraDoPasso(certo));
}

// One square a step, columns first, then the message a step after he arrives.
void ProcurarTesouro::deslocaPirata(int passo, int espera)
{
    // Each call waits, makes one step and schedules the next. For a distance of 3 the calls with
    // passo 0, 1 and 2 move him; passo 3 finds the way used up and brings the message.
    depois(espera, [this, passo, espera] {
        // Worked out from the unmoving pirataLoc each time, so caminho[passo] keeps its meaning
        // while pirataLoc2 advances.
        const QList<QPoint> caminho = Tesouro::caminho(pirataLoc, tesouroLoc);
        // The way begins with the first square walked to, so the start is painted separately,
        // together with the first step.
        if (passo == 0)
            quadricula(pirataLoc2)->addPaint(Paleta::laranja);
        if (passo < caminho.size()) {
            quadricula(pirataLoc2)->pirata->setVisible(false);
            pirataLoc2 = caminho[passo];
            nSteps = passo + 1;
            Quadricula *q = quadricula(pirataLoc2);
            q->showLittleNumber(nSteps);
            q->pirata->setVisible(true);
            q->addPaint(Paleta::laranja);
            Sons::pegaSinal.play();
            deslocaPirata(passo + 1, espera);
            return;
        }
        const bool certo = dist == distMin;
        if (certo)
            quadricula(tesouroLoc)->tesouro->gotoAndStop(2);
        // With 5 squares to walk and 4 answered, the wrong-answer message is the text Era, "5, ",
        // the text Respondeste and "4.". A single entry in jogadasDoNivel marks the first problem,
        // as entraDistancia() adds one each time.
        mensagemFinal(certo ? mensagem(Tesouro::parabens(Services::random()))
                            : Textos::txtsTesouro.value(Era) + QLatin1Char(' ') + QString::number(distMin) +
                                  QStringLiteral(", ") + Textos::txtsTesouro.value(Respondeste) + QLatin1Char(' ') +
                                  QString::number(dist) + QLatin1Char('.'),
                      jogadasDoNivel.size() == 1);
    });
}

// Kind C -------------------------------------------------------------------------------------

void ProcurarTesouro::entraQuadriculas()
{
    listaRespostas.clear();
    constroiTabuleiro();
    setMensagemPirata(Textos::txtsTesouro.value(Estrelas));
    const Tesouro::Estrelas sorteio = Tesouro::sorteiaEstrelas(ladoGrelha, jogadasDoNivel, Services::random());
    // In this kind pirataLoc is the square of the clue, and dist the number written on it.
    pirataLoc = sorteio.pista;
    dist = sorteio.dist;
    listaCertos = sorteio.certos;
    for (const QList<Quadricula *> &coluna : std::as_const(quadriculas))
        for (Quadricula *q : coluna) {
            q->ligaBut(true);
            q->setAccao([this, p = QPoint(q->X, q->Y)] { marcaEstrela(p); });
        }
    Quadricula *pista = quadricula(pirataLoc);
    // Has to follow the loop that makes every square live: the clue's own square is at distance 0
    // and takes no star.
    pista->ligaBut(false);
    pista->mostraNumero(dist, Paleta::azulEscuro);
    okButInst->accao = [this] {
        Sons::somClique.play();
        julgaEstrelas();
    };
    ligaOk(false);
    Funcoes::enableBut(avancarBut, false);
    jogadasDoNivel << pirataLoc;
    // Closing the instruction leads on to the help animation, both on the first problem and when
    // the child asks for help.
    instrucao(Textos::txtsTesouro.value(InstrucaoC), [this] { showHelp(); });
}

// Puts a star on a square or takes it back. The star's visibility and the square's place in
// listaRespostas change together, which is why the visible star can serve as the test.
void ProcurarTesouro::marcaEstrela(QPoint p)
{
    if (problemaJulgado())
        return;
    Quadricula *q = quadricula(p);
    if (q->star->isVisible()) {
        listaRespostas.removeOne(p);
        q->star->setVisible(false);
    } else {
        listaRespostas << p;
        q->star->gotoAndStop(1);
        q->star->setVisible(true);
    }
    Sons::pim.play();
    ligaOk(!listaRespostas.isEmpty());
}

void ProcurarTesouro::julgaEstrelas()
{
    if (problemaJulgado())
        return;
    const Tesouro::Marcacao m = Tesouro::julgaEstrelas(listaRespostas, listaCertos);
    for (const QList<Quadricula *> &coluna : std::as_const(quadriculas))
        for (Quadricula *q : coluna)
            q->ligaBut(false);
    for (QPoint p : m.certas)
        quadricula(p)->star->gotoAndStop(QStringLiteral("certo"));
    for (QPoint p : m.erradas)
        quadricula(p)->star->gotoAndStop(QStringLiteral("errado"));
    // These squares carry no star of the child's, so theirs must be made visible as well as given
    // its look.
    for (QPoint p : m.falhadas) {
        quadricula(p)->star->gotoAndStop(QStringLiteral("miss"));
        quadricula(p)->star->setVisible(true);
    }
    const bool certo = m.certo();
    RemoveCortina();
    mostraSoAtras();
    julga(certo);
    setMensagemPirata(falaDoPirata(certo));
    showMess(mensagem(Tesouro::mensagemEstrelas(m, Services::random())));
    // Here the next button comes on at once, without waiting for the message to be closed as
    // mensagemFinal() does.
    Funcoes::enableBut(avancarBut, true);
}

// Kind D -------------------------------------------------------------------------------------

void ProcurarTesouro::entraTesouro()
{
    listaRespostas.clear();
    listaCertos.clear();
    setMensagemPirata(Textos::txtsTesouro.value(OndeEsta));
    Tesouro::Pistas sorteio = Tesouro::sorteiaTesouro(ladoGrelha, nivel.modo, jogadasDoNivel, Services::random());
    constroiTabuleiro();
    tesouroLoc = sorteio.tesouro;
    for (const QList<Quadricula *> &coluna : std::as_const(quadriculas))
        for (Quadricula *q : coluna) {
            // Stored for every square before the clues are placed: the loop below reads it both as
            // the number on the clue and as the radius of its ring.
            q->d = Grelha::getDistancia({q->X, q->Y}, tesouroLoc);
            q->ligaBut(true);
            q->setAccao([this, q] { escolher(q); });
        }
    quadricula(tesouroLoc)->temTesouro = true;
    for (int k = 0; k < sorteio.pistas.size(); ++k) {
        Quadricula *q = quadricula(sorteio.pistas[k]);
        const QColor cor(Tesouro::cores().value(k));
        q->mostraNumero(q->d, nivel.ajuda ? cor : Paleta::azulEscuro);
        // Stays empty without nivel.ajuda, when the number is also plain dark blue. With it, the
        // ring holds the grid squares at the clue's distance, the treasure's among them.
        QList<Quadricula *> anel;
        if (nivel.ajuda)
            for (QPoint p : Grelha::getQuadsFromDist(sorteio.pistas[k], q->d, ladoGrelha))
                anel << quadricula(p);
        q->setPista(cor, anel);
    }
    okButInst->accao = [this] {
        Sons::somClique.play();
        validarAccao();
    };
    ligaOk(false);
    Funcoes::enableBut(avancarBut, false);
    jogadasDoNivel << tesouroLoc;
    // The help shows the same text with nothing to follow; here it is closing the first problem's
    // instruction that starts the clock.
    ajudaComo(Textos::txtsTesouro.value(InstrucaoD));
    if (primeiro())
        showMess(Textos::txtsTesouro.value(InstrucaoD), [this] { iniciaRelogio(); });
}

void ProcurarTesouro::escolher(Quadricula *q)
{
    if (problemaJulgado())
        return;
    Sons::pim.play();
    q->pa->setVisible(!q->pa->isVisible());
    if (q->pa->isVisible())
        quadComPa << q;
    else
        quadComPa.removeOne(q);
    // Several shovels may stand at once, but OK needs exactly one: a second turns it off, and
    // taking either back turns it on again.
    ligaOk(quadComPa.size() == 1);
}

void ProcurarTesouro::validarAccao()
{
    if (nivel.enredo != Tesouro::Enredo::D || problemaJulgado())
        return;
    QList<QPoint> comPa;
    for (const Quadricula *q : std::as_const(quadComPa))
        comPa << QPoint(q->X, q->Y);
    const Tesouro::Escavacao e = Tesouro::julgaPa(comPa, tesouroLoc);
    for (const QList<Quadricula *> &coluna : std::as_const(quadriculas))
        for (Quadricula *q : coluna) {
            q->ligaBut(false);
            q->largaPista();
        }
    // Without an answer nothing is dug and the treasure is not revealed here. respondeu has to
    // imply at least one shovel, since first() needs a list that is not empty.
    if (e.respondeu) {
        Quadricula *cavada = quadComPa.first();
        cavada->pa->setVisible(false);
        if (e.certo) {
            cavada->tesouro->gotoAndStop(2);
            cavada->tesouro->setVisible(true);
            Sons::encontraTesouro.play();
        } else {
            cavada->caveira->setVisible(true);
            // After a wrong dig the real place is shown too, with a look of its own.
            quadricula(tesouroLoc)->tesouro->gotoAndStop(QStringLiteral("errou"));
            quadricula(tesouroLoc)->tesouro->setVisible(true);
        }
    }
    // The judgement's message takes the place of any window the child left open (help, say).
    RemoveCortina();
    mostraSoAtras();
    // Noted before julga(), so that the message depends on whether a clock existed when the
    // judgement began.
    const bool cronometrado = relogio != nullptr;
    julga(e.certo);
    setMensagemPirata(falaDoPirata(e.certo));
    showMess(mensagem(Tesouro::mensagemTesouro(e, cronometrado, EndFlag, Services::random())));
    Funcoes::enableBut(avancarBut, true);
}

// Makes a new animation for each request, so it opens on its first frame with a fresh board.
void ProcurarTesouro::showHelp() { showHelpMovie(new HelpAnim3); }

} // namespace treasure
