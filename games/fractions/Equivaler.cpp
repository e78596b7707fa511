// The problems of equivalent fractions: the left cake cut finer to match the right one (kind B),
// and the right one's chocolate slices named too (kind C).
#include "fractions/Bolo.h"
#include "fractions/Caixas.h"
#include "fractions/FraccaoMovie.h"
#include "fractions/FraccesChocolate.h"
#include "fractions/PainelDeFraccoes.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Services.h"

namespace fractions {

// Sets up both kinds. On the left only the multiplier can be chosen; on the right the numerator is
// open in kind C and given in kind B. The fields of each fraction are filled before its inicia,
// which reads them.
void PainelDeFraccoes::entraEquivalencia()
{
    stop();
    const Nivel &nivel = m_jogo->nivel;
    // The triples played so far go into the draw; this problem's own is added to them further
    // down, after it is drawn.
    equivalencia = sorteiaEquivalencia(nivel.enredo, nivel.dificuldade, m_jogadasTriplo, Services::random());
    const ProblemaEquivalencia &p = *equivalencia;
    m_equivalencia.emplace(nivel.enredo, p);
    const bool kindC = nivel.enredo == Enredo::C;

    frA->Num = p.esquerda.num;
    frA->Den = p.esquerda.den;
    frA->editFlags = {false, false, true};
    frA->listaNum.clear();
    frA->listaDen.clear();
    frA->listaAux.clear();
    for (int k : p.multiplicadores)
        frA->listaAux << Multiplicador{QString::fromLatin1(kPrefixoMultiplicador), k};
    // A multiplier left from the last problem would be shown by inicia in place of the knife.
    frA->AuxData.reset();
    frA->accao = [this] { escolheuEquivalencia(); };
    frA->inicia();

    // -1 stands for a numerator not chosen yet.
    frB->Num = kindC ? -1 : p.direita.num;
    frB->Den = p.direita.den;
    frB->editFlags = {kindC, false, false};
    frB->listaNum = p.opcoesNumDireita;
    frB->listaDen.clear();
    frB->listaAux.clear();
    frB->AuxData.reset();
    frB->accao = [this] { escolheuEquivalencia(); };
    frB->inicia();

    arrumaWidgets({frA, igual, frB});
    // The left cake must come first: escolheuEquivalencia cuts lista[0].
    lista = {novoBolo(p.esquerda, true), novoBolo(p.direita, true)};
    arrumaDraws({lista[0], igualEntreBolos(), lista[1]});
    m_jogadasTriplo << Triplo{p.esquerda.num, p.esquerda.den, p.k};
    registaProblema();
    m_jogo->instrucao(escreve(instrucaoEquivalencia(nivel.enredo, nivel.tapados), Textos::txtsFracoes),
                      [this] { m_jogo->chamaAtencaoAqui(frA->aux); }, primeiroProblema());
}

// Runs after a choice on either fraction, passes it to the rules object and asks that object
// whether the answer is complete.
void PainelDeFraccoes::escolheuEquivalencia()
{
    m_jogo->apagaErrados();
    Equivalencia &e = *m_equivalencia;
    // In kind C a choice of the right numerator comes through here as well. Comparing with the
    // multiplier already held keeps it from cutting the left cake again.
    if (frA->AuxData && frA->AuxData->k != e.multiplicador()) {
        e.escolheMultiplicador(frA->AuxData->k);
        lista[0]->cortaFatias(frA->AuxData->k);
    }
    if (m_jogo->nivel.enredo == Enredo::C)
        e.escolheNumDireita(frB->Num);
    m_jogo->permiteConfirmar(e.pronto());
    if (!primeiroProblema())
        return;
    // On the first problem the child is led to the next step: OK when all is chosen, the right
    // numerator when only the multiplier is, and otherwise the knife.
    if (e.pronto())
        m_jogo->chamaAtencaoAqui(m_jogo->okButInst);
    else if (e.multiplicador() > 0)
        m_jogo->chamaAtencaoAqui(frB->NumBox);
    else
        m_jogo->chamaAtencaoAqui(frA->aux);
}

void PainelDeFraccoes::julgaEquivalencia()
{
    // Both fractions are shut before judging, so that no choice can change while an explanation is
    // on the screen.
    frA->desliga();
    frB->desliga();
    const Equivalencia::Julgamento j = m_equivalencia->julga();
    QList<QPointF> errados;
    if (!j.fatiasCertas)
        errados << marcaEm(frA->aux);
    // The right numerator is the child's own only in kind C, so only there can it earn a mark.
    if (m_jogo->nivel.enredo == Enredo::C && !j.valorCerto)
        errados << marcaEm(frB->NumBox);
    // Holds copies of the result and the marks, because it may run when the message closes, long
    // after this method has returned. The cakes are uncovered first, then the outcome is shown.
    auto termina = [this, certo = j.certo(), errados] {
        for (Bolo *b : std::as_const(lista))
            b->destapaBolos();
        m_jogo->terminaJulgamento(certo, errados);
    };
    if (j.explicacao.isEmpty())
        termina();
    else
        m_jogo->showMess(escreve(j.explicacao, Textos::txtsFracoes), termina);
}

} // namespace fractions
