// The problems that name one cake: by its slices (kind A), and as a fraction, hundredths, a
// decimal and a percent (kind D).
#include "fractions/Bolo.h"
#include "fractions/Caixas.h"
#include "fractions/FraccaoMovie.h"
#include "fractions/FraccesChocolate.h"
#include "fractions/PainelDeFraccoes.h"
#include "pieces/Textos.h"
#include "platform/Services.h"

namespace fractions {

// Sets up kind A with both numbers unchosen. Only the denominator is open at first, and
// escolheuDefinicao opens the numerator once a denominator has been picked.
void PainelDeFraccoes::entraDefinicao()
{
    stop();
    // The draw is given the cakes already played; this one joins them only after it has been
    // drawn.
    definicao = sorteiaDefinicao(m_jogadasFr, Services::random());
    m_definicao.emplace(definicao->bolo);
    // What was chosen for the last cake is gone with it: a denominator chosen again is new.
    m_numOld = -1;
    m_denOld = -1;
    frA->Num = -1;
    frA->Den = -1;
    frA->editFlags = {false, true, false};
    frA->listaNum = definicao->opcoesNum;
    frA->listaDen = definicao->opcoesDen;
    frA->listaAux.clear();
    frA->AuxData.reset();
    frA->accao = [this] { escolheuDefinicao(); };
    frA->inicia();
    arrumaWidgets({frA});
    lista = {novoBolo(definicao->bolo, false)};
    arrumaDraws({lista[0]});
    m_jogadasFr << definicao->bolo;
    registaProblema();
    m_jogo->instrucao(escreve(instrucaoDefinicao(), Textos::txtsFracoes),
                      [this] { m_jogo->chamaAtencaoAqui(frA->DenBox); }, primeiroProblema());
}

// Both boxes call this one handler, which finds out what changed by comparing the fraction with
// m_denOld and m_numOld.
void PainelDeFraccoes::escolheuDefinicao()
{
    m_jogo->apagaErrados();
    Definicao &d = *m_definicao;
    if (frA->Den != m_denOld) {
        m_denOld = frA->Den;
        d.escolheDen(frA->Den);
        // A numerator belongs to the denominator it was chosen for, so it is dropped here. Going
        // from 3/4 to a denominator of 8 leaves Num and m_numOld both at -1, so the test further
        // down doesn't take the reset for a choice.
        frA->Num = -1;
        m_numOld = -1;
        frA->editFlags[0] = true;
        // The boxes copy the fields only when started, so without this the numerator would stay
        // closed and keep showing its old value.
        frA->inicia();
        if (primeiroProblema())
            m_jogo->chamaAtencaoAqui(frA->NumBox);
    }
    if (frA->Num != m_numOld) {
        m_numOld = frA->Num;
        d.escolheNum(frA->Num);
    }
    // The cake cut as finely as the slices chosen, when they are a multiple of its own; any
    // other choice shows the cake as it is.
    if (const int k = d.cortes(); k > 0)
        lista[0]->cortaFatias(k);
    else
        lista[0]->apagaCortes();
    podeConfirmar(d.pronto());
}

void PainelDeFraccoes::julgaDefinicao()
{
    frA->desliga();
    const Definicao::Julgamento j = m_definicao->julga();
    QList<QPointF> errados;
    if (!j.numCerto)
        errados << marcaEm(frA->NumBox);
    if (!j.denCerto)
        errados << marcaEm(frA->DenBox);
    // Kept as copies, since it may have to wait for the explanation to be closed; the marks and
    // the next button appear only then.
    auto termina = [this, certo = j.certo(), errados] { m_jogo->terminaJulgamento(certo, errados); };
    if (j.explicacao.isEmpty())
        termina();
    else
        m_jogo->showMess(escreve(j.explicacao, Textos::txtsFracoes), termina);
}

// Sets up all four widgets at every difficulty, even those that won't be shown, because
// escolheuTudo reads all of them. Only the row laid out at the end depends on the difficulty.
void PainelDeFraccoes::entraTudo()
{
    stop();
    const int dificuldade = m_jogo->nivel.dificuldade;
    // The list of played cakes is the one kind A uses too, so each kind adds to what the other's
    // draw is given.
    tudo = sorteiaTudo(dificuldade, m_jogadasFr, Services::random());
    m_tudo.emplace(dificuldade, *tudo);
    const Fraccao &f = tudo->bolo;
    frA->Num = -1;
    // The denominators are given, the cake's own on the left and 100 on the right; the child
    // chooses only the numerators.
    frA->Den = f.den;
    frA->editFlags = {true, false, false};
    frA->listaNum = tudo->opcoesNumA;
    frA->listaDen.clear();
    frB->Num = -1;
    frB->Den = 100;
    frB->editFlags = {true, false, false};
    frB->listaNum = tudo->opcoesNumB;
    frB->listaDen.clear();
    for (FraccaoMovie *fr : {frA, frB}) {
        fr->listaAux.clear();
        fr->AuxData.reset();
        fr->accao = [this] { escolheuTudo(); };
        fr->inicia();
    }
    NumDec->Num = -1;
    NumDec->editFlag = true;
    NumDec->listaNum = tudo->opcoesDecimal;
    Perc->Num = -1;
    Perc->editFlag = true;
    Perc->listaNum = reais(tudo->opcoesPercentagem);
    for (CaixaDeValor *c : std::initializer_list<CaixaDeValor *>{NumDec, Perc}) {
        c->accao = [this] { escolheuTudo(); };
        c->inicia();
    }
    // Decides the row: with the fraction, all four widgets joined by three equals signs; without
    // it, the decimal alone or else the percent alone.
    const Widgets v = visiveis(dificuldade);
    QList<QGraphicsItem *> linha;
    if (v.fraccao)
        linha << frA << igual1 << frB << igual2 << NumDec << igual3 << Perc;
    else if (v.decimal)
        linha << NumDec;
    else
        linha << Perc;
    arrumaWidgets(linha);
    lista = {novoBolo(f, true)};
    arrumaDraws({lista[0]});
    m_jogadasFr << f;
    registaProblema();
    // `v` is copied into the action, which help can run again long after this method has ended.
    // Each flag points at its own box, so a full row can have all four pointed out.
    m_jogo->instrucao(escreve(instrucaoTudo(dificuldade), Textos::txtsFracoes), [this, v] {
        if (v.fraccao) {
            m_jogo->chamaAtencaoAqui(frA->NumBox);
            m_jogo->chamaAtencaoAqui(frB->NumBox);
        }
        if (v.decimal)
            m_jogo->chamaAtencaoAqui(NumDec->NumBox);
        if (v.percentagem)
            m_jogo->chamaAtencaoAqui(Perc->NumBox);
    }, primeiroProblema());
}

// Hands over all four values after each choice, without working out which one changed; a numerator
// still unchosen goes in as -1.
void PainelDeFraccoes::escolheuTudo()
{
    m_jogo->apagaErrados();
    Tudo &t = *m_tudo;
    t.escolheNumA(frA->Num);
    t.escolheNumB(frB->Num);
    t.escolheDecimal(NumDec->valor());
    t.escolhePercentagem(Perc->percentagem());
    podeConfirmar(t.pronto());
}

void PainelDeFraccoes::julgaTudo()
{
    m_jogo->RemoveCortina();
    frA->desliga();
    frB->desliga();
    NumDec->desliga();
    Perc->desliga();
    // The same struct that tells which widgets are shown, but here a true flag means that the
    // widget's answer is wrong.
    const Widgets w = m_tudo->errados();
    QList<QPointF> errados;
    if (w.fraccao)
        errados << marcaEm(frA->NumBox);
    if (w.centesimas)
        errados << marcaEm(frB->NumBox);
    if (w.decimal)
        errados << marcaEm(NumDec->NumBox);
    if (w.percentagem)
        errados << marcaEm(Perc->NumBox);
    // This kind has no explanation to show, so the outcome follows at once.
    m_jogo->terminaJulgamento(m_tudo->certo(), errados);
}

} // namespace fractions
