/*
 * Runs the game of docking relation signs on number comparisons. setNivel picks the level,
 * preparaNivel builds the panels and two layers once, and geraNovaJogada empties and refills those
 * layers for every screen. A docked sign and its comparison point at each other through their
 * hospede fields, which pega and larga keep in step; validarAccao judges the screen from these
 * links alone. The new screen is drawn before the state "Jogo2" is entered, because entering it
 * adds to jogadas, whose size the draw reads.
 */
#include "compare/MaiorMenorIgual.h"

#include "compare/ComparaMovie.h"
#include "compare/Registo.h"
#include "compare/Sinal2.h"
#include "kit/Arrasto.h"
#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"

#include <algorithm>
#include <cmath>

namespace compare {

namespace {
const QPointF kSitioSinais(240, 135);
const QPointF kSitioComparacoes(240, 404);
constexpr qreal kYBotoes = 660;
constexpr qreal kXRelogio = 440;
const QStringList kRelacoes{QStringLiteral("menor"), QStringLiteral("igual"), QStringLiteral("maior")};
}

MaiorMenorIgual::MaiorMenorIgual(QGraphicsItem *parent) : JogoBase(compare::descritor(), parent)
{
    setFrameCount(kEstadosBase + 1);
    addLabel(QStringLiteral("Jogo2"), kEstadosBase + 1);
    // Every screen of a level passes through here, so `jogadas` counts them.
    onEnter(QStringLiteral("Jogo2"), [this] {
        stop();
        jogadas.push_back(Valor(int(jogadas.size())));
    });
    setAjuda([this] { showMess(Textos::txtsMaiorMenorIgual.value(0)); });
}

void MaiorMenorIgual::setNivel(int k)
{
    JogoBase::setNivel(k);
    // Levels count from 1 and the table from 0; value() gives a zeroed Nivel when k lies outside
    // the table.
    nivel = Compara::niveis().value(k - 1);
    Funcoes::baralhaArray(nivel1Comps);
}

void MaiorMenorIgual::preparaNivel()
{
    Clip *ecra = this->ecra();
    painel1 = new Clip(ecra);
    painel1->setLook(QStringLiteral("compara"), QStringLiteral("bandeja"));
    painel1->setPos(kSitioSinais + QPointF(0, 14)); // the piles sit in the tray's dips
    painel2 = new Clip(ecra);
    painel2->setLook(QStringLiteral("compara"), QStringLiteral("painelCompara"));
    painel2->setPos(kSitioComparacoes);
    // Neither panel takes mouse buttons, so a press on it is left to the other items under the
    // pointer.
    for (Clip *p : {painel1, painel2})
        p->setAcceptedMouseButtons(Qt::NoButton);
    // Siblings of equal z stack in the order of creation, so the signs, made last, lie over the
    // comparisons and panels.
    compMovies = new Clip(ecra);
    compMovies->setPos(kSitioComparacoes);
    sinais = new Clip(ecra);
    sinais->setPos(kSitioSinais);
    poeBotoes({150, kYBotoes}, {330, kYBotoes});

    geraNovaJogada();
    if (nivelEmJogo == 1)
        showMess(Textos::txtsMaiorMenorIgual.value(0));
    // Cleared before the state is entered, so that its handler adds the first entry and
    // primeiroEcra sees a size of 1.
    jogadas.clear();
    gotoAndStop(QStringLiteral("Jogo2"));
}

QPointF MaiorMenorIgual::posicaoRelogio() const { return {kXRelogio, kYBotoes}; }

void MaiorMenorIgual::geraNovaJogada()
{
    for (QGraphicsItem *c : compMovies->childItems())
        discard(c);
    for (QGraphicsItem *s : sinais->childItems())
        discard(s);
    // These lists hold bare pointers to the items just discarded, so they are emptied before
    // anything can walk them.
    compMcs.clear();
    sinaisMcs.clear();
    pares = Compara::geraPares(nivel, nivel1Comps, int(jogadas.size()));
    const int n = int(pares.size());

    // Each comparison brings one sign of each relation, stacked at x -125, 0 and 125. With n = 4
    // each pile holds four signs, enough even if the child gives the same answer everywhere.
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < kRelacoes.size(); ++k) {
            auto *s = new Sinal2(kRelacoes[k], QPointF(-125 + 125 * k, 0), sinais);
            s->tornaArrastavel(kLimitesArrasto);
            // The handlers can be set only now: arrasto is null until tornaArrastavel has made it.
            s->arrasto->pegou = [this, s] { pega(s); };
            s->arrasto->largou = [this, s](QPointF p, bool interrompido) { larga(s, p, interrompido); };
            sinaisMcs << s;
        }

    QList<int> linhas;
    for (int i = 0; i < n; ++i)
        linhas << i;
    // The relations come in a fixed pattern, so the rows are shuffled to keep the place on the
    // screen from giving the answer away.
    Funcoes::baralhaArray(linhas);
    // The rows span 300 units: n = 4 gives d = 100 and rows at -150, -50, 50 and 150. A single
    // comparison skips the division by zero and stays centred in x at -150.
    const qreal d = n > 1 ? std::round(300.0 / (n - 1)) : 0;
    for (int i = 0; i < n; ++i) {
        auto *comp = new ComparaMovie(pares[i].a, pares[i].b, nivel.medFlag, compMovies);
        comp->ordem = i;
        const int linha = linhas[i];
        comp->setPos(n > 1 ? (linha % 2 == 0 ? 100 : -100) : 0, -150 + linha * d);
        comp->geraComp();
        if (n == 1)
            comp->desenhaRisquinhos();
        compMcs << comp;
    }
    transicao();
}

bool MaiorMenorIgual::todosComSinal() const
{
    return std::all_of(compMcs.begin(), compMcs.end(), [](const ComparaMovie *c) { return c->hospede; });
}

void MaiorMenorIgual::pega(Sinal2 *s)
{
    // The counter only grows, so the sign picked up last lies over all the others.
    s->setZValue(++m_topo);
    // The comparison is reached through the sign's own link, so its side is cleared first.
    // Otherwise it would still count as answered while its sign is in the finger.
    if (s->hospede) {
        s->hospede->hospede = nullptr;
        s->hospede = nullptr;
    }
    permiteConfirmar(false);
    Sons::pegaSinal.play();
}

// An interrupted drag counts as a drop outside every comparison and sends the sign home. Otherwise
// the first comparison that accepts the point takes it, and OK is worked out afresh after either
// outcome.
void MaiorMenorIgual::larga(Sinal2 *s, QPointF scenePos, bool interrompido)
{
    ComparaMovie *alvo = nullptr;
    if (!interrompido)
        for (ComparaMovie *c : std::as_const(compMcs))
            if (c->recebeEm(scenePos)) {
                alvo = c;
                break;
            }
    if (!alvo) {
        s->regressaABase();
    } else {
        // A comparison holds one sign: the earlier one goes home and clears its own link, while
        // the comparison's link is overwritten below.
        if (alvo->hospede && alvo->hospede != s)
            alvo->hospede->regressaABase();
        // The sign stays a child of sinais, so the comparison's origin is mapped into that layer:
        // a comparison at (100, -50) puts the sign at (100, 219), since the layers lie 269 apart
        // in y.
        s->setPos(sinais->mapFromItem(alvo, QPointF(0, 0)));
        alvo->hospede = s;
        s->hospede = alvo;
        Sons::pum.play();
    }
    const bool pronto = todosComSinal() && !problemaJulgado();
    permiteConfirmar(pronto);
    if (pronto && primeiroEcra())
        chamaAtencaoAqui(okButInst);
}

void MaiorMenorIgual::trancaSinais()
{
    // The docked signs are the answer: they lock without fading, so that it stays readable while
    // the child looks at the result; the piles fade.
    for (Sinal2 *s : std::as_const(sinaisMcs))
        if (s->hospede)
            s->but->setInputEnabled(false);
        else
            Funcoes::enableBut(s->but, false);
}

void MaiorMenorIgual::validarAccao()
{
    // A comparison without a sign makes the whole screen wrong, which matters when the clock runs
    // out before all are answered.
    confirma(std::all_of(compMcs.begin(), compMcs.end(),
                         [](const ComparaMovie *c) { return c->hospede && c->hospede->compStatus == c->compStatus; }));
}

// A wrong screen is tried again as it stands: its signs stay free, without a flicker.
void MaiorMenorIgual::confirmaCerto()
{
    trancaSinais();
    Funcoes::enableBut(avancarBut, true);
    if (primeiroEcra())
        chamaAtencaoAqui(avancarBut);
}

void MaiorMenorIgual::proximoProblema()
{
    // Drawn before the state is entered, while jogadas still counts only the earlier screens: the
    // second screen is drawn with index 1.
    geraNovaJogada();
    gotoAndStop(QStringLiteral("Jogo2"));
}

} // namespace compare
