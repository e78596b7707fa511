/*
 * Runs one level of the game, from drawing its layout to storing its score. setNivel draws the
 * random layout, preparaNivel builds the field and the panel from it, and validarAccao hands the
 * panel's flattened program to the field. The field answers through accaoFim, which leads to
 * fimDaCorrida, where the result is judged and the next button takes the place of OK.
 */
#include "balls/ApanhaBolas.h"

#include "balls/AjudaBolas.h"
#include "balls/CampoDeBolas.h"
#include "balls/ComandLines.h"
#include "balls/PainelDeControlo.h"
#include "balls/Registo.h"
#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Services.h"

namespace balls {

namespace {
const QPointF kSitioOk(240, 760);
constexpr qreal kEscalaOk = 0.75;
enum Texto { Instrucao = 6 };
} // namespace

ApanhaBolas::ApanhaBolas(QGraphicsItem *parent) : JogoBase(balls::descritor(), parent)
{
    setAjuda([this] { mostraAjuda(); });
}

// Gives an empty string when all holds, otherwise the first broken rule. The cap is tested before
// the program is expanded for the count.
QString ApanhaBolas::invariante() const
{
    if (!painel)
        return {};
    const Programa &p = painel->linhasDeComandos->programa();
    const int n = p.nComandos();
    if (n > Programa::kMaxComandos)
        return QStringLiteral("a program of %1 commands, over the cap of %2").arg(n).arg(Programa::kMaxComandos);
    if (n != p.flatList().size())
        return QStringLiteral("a program counted as %1 commands expands to %2").arg(n).arg(p.flatList().size());
    if (p.linhas().size() > Programa::kMaxLinhas)
        return QStringLiteral("a program of %1 lines").arg(p.linhas().size());
    return {};
}

void ApanhaBolas::setNivel(int k)
{
    JogoBase::setNivel(k);
    layout = Niveis::getLevel(k, Services::random());
}

void ApanhaBolas::mostraAjuda()
{
    // Levels 1 to 4 have no limit on forward; from level 5 on each layout sets one, so help goes
    // to the panel's explanation of it.
    if (nivelEmJogo <= 4)
        showMess(Textos::txtsApanhaBolas.value(Instrucao), [this] { showHelp(1); });
    else
        painel->maxClicsShowInfoAction();
}

void ApanhaBolas::preparaNivel()
{
    transicao();
    Clip *ecra = this->ecra();
    cena = new CampoDeBolas(layout, ecra);
    cena->setPos(kSitioCena);
    cena->accaoFim = [this](int pontos) { fimDaCorrida(pontos); };
    painel = new PainelDeControlo(this, ecra);
    painel->setPos(kSitioPainel);
    // Both buttons share one place because only one shows at a time: OK until the run ends, next
    // afterwards.
    poeBotoes(kSitioOk, kSitioOk);
    for (Button *b : {okButInst, avancarBut})
        b->setScale(kEscalaOk);
    avancarBut->setVisible(false);
    painel->reset();
    // Level 1 leads the child in: the message, then the help animation, then a pointer to forward.
    // That button is held weakly, since the panel may be gone when the help closes.
    if (nivelEmJogo == 1)
        showMess(Textos::txtsApanhaBolas.value(Instrucao), [this, frente = QPointer<Button>(painel->frontBut)] {
            showHelp(1, [this, frente] {
                if (frente)
                    chamaAtencaoAqui(frente);
            });
        });
}

void ApanhaBolas::validarAccao()
{
    // corrida() stays set after a run has ended, so this also refuses a second run on the same
    // field, not just one under way.
    if (problemaJulgado() || cena->corrida() || painel->flatList.isEmpty())
        return;
    painel->disablePainel();
    Funcoes::enableBut(okButInst, false);
    cena->startViagem(painel->flatList, painel->flatMovies);
}

// Help has nothing left to help with: the top bar keeps back alone, switched off, so that the
// child leaves by next, which stores the score.
void ApanhaBolas::fimDaCorrida(int pontos)
{
    julga(pontos == 4);
    RemoveCortina();
    mostraSoAtras(false);
    okButInst->setVisible(false);
    avancarBut->setVisible(true);
    Funcoes::enableBut(avancarBut, true);
    // The score is handed over only when next is pressed, so the child can look at the end of the
    // run first.
    avancarBut->accao = [this, pontos] {
        Sons::somClique.play();
        acabaComPontuacao(pontos);
    };
    if (nivelEmJogo == 1)
        chamaAtencaoAqui(avancarBut);
}

void ApanhaBolas::showHelp(int k, std::function<void()> acaoFecha)
{
    // The cast gives both branches one type, which the conditional needs. Any k other than 1 shows
    // the second animation.
    showHelpMovie(k == 1 ? static_cast<AnimacaoAjuda *>(new HelpAnim1) : new HelpAnim2, std::move(acaoFecha));
}

} // namespace balls
