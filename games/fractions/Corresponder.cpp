// The matching problems (kind E): three cakes, each with its parking place, and a row of cards
// that the child lays on the places.
#include "fractions/Bolo.h"
#include "fractions/Cartoes.h"
#include "fractions/FraccesChocolate.h"
#include "fractions/PainelDeFraccoes.h"
#include "kit/Arrasto.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Services.h"

namespace fractions {

namespace {
// Clear space between two cards in the row; with the card width of 66 it makes a step of 96 from
// one card's position to the next.
constexpr qreal kEspacoCartoes = 30;
// From a cake's middle down to its place's: clear of the cake and of its count of slices.
constexpr qreal kAbaixoDoBolo = 158;
} // namespace

// Sets up a matching problem from nothing. The order matters: the cards and cakes are made first,
// arrumaDraws then gives the cakes their positions, and only after that can each parking place be
// put under its cake.
void PainelDeFraccoes::entraCorrespondencia()
{
    stop();
    setScale(1);
    correspondencia = sorteiaCorrespondencia(m_jogo->nivel.dificuldade, m_jogo->saidas, Services::random());
    const ProblemaCorrespondencia &p = *correspondencia;

    // The last problem's cards and places are children of these two layers and go with them.
    // frOnMove, listaObjs and listaPlaces still point at those items, so they are cleared below
    // before anything new is added.
    discard(frPlaces);
    discard(frMoveis);
    frPlaces = new Clip(this);
    // Made after frPlaces: siblings with equal z stack in the order they were added, so the cards
    // lie over the places.
    frMoveis = new Clip(this);
    for (Clip *camada : {frPlaces, frMoveis})
        camada->setAcceptedMouseButtons(Qt::NoButton);
    frOnMove = nullptr;
    listaObjs.clear();
    listaPlaces.clear();

    const int n = int(p.cartoes.size());
    const qreal passo = FrMovel::kLargura + kEspacoCartoes;
    for (int i = 0; i < n; ++i) {
        auto *cartao = new FrMovel(p.cartoes[i], frMoveis);
        // Centres the row on x = 0. With five cards and a step of 96 the first stands at -192, the
        // next at -96, then 0, 96 and 192.
        cartao->poeEmCasa(QPointF(-(n - 1) * passo / 2 + i * passo, 0));
        // arrasto is null until the card has been made draggable, so this call must come before
        // the two handlers are set on it.
        cartao->tornaArrastavel(kLimitesCartoes);
        cartao->arrasto->pegou = [this, cartao] { pega(cartao); };
        cartao->arrasto->largou = [this, cartao](QPointF sitio, bool interrompido) { larga(cartao, sitio, interrompido); };
        // The list keeps the order of p.cartoes, because judging names a card by its index here.
        listaObjs << cartao;
    }

    lista.clear();
    QList<QGraphicsItem *> desenhos;
    for (Fraccao f : p.bolos) {
        lista << novoBolo(f, true);
        desenhos << lista.last();
    }
    arrumaDraws(desenhos);
    for (Bolo *bolo : std::as_const(lista)) {
        auto *lugar = new Estacionamento(frPlaces);
        // The cake's position is in its parent's coordinates, so the drop is added there and the
        // sum mapped into this panel. That also suits frPlaces, which is never moved from the
        // panel's origin.
        lugar->setPos(mapFromItem(bolo->parentItem(), bolo->pos() + QPointF(0, kAbaixoDoBolo)));
        listaPlaces << lugar;
    }
    registaProblema();
    const bool guia = m_jogo->nivel.dificuldade == 1;
    // The closing action points at the cards at difficulty 1 and does nothing at the others. The
    // last argument decides only whether the instruction opens at once; help can show it later in
    // either case.
    m_jogo->instrucao(escreve(instrucaoCorrespondencia(), Textos::txtsFracoes), [this, guia] {
        if (!guia)
            return;
        for (FrMovel *c : std::as_const(listaObjs))
            m_jogo->chamaAtencaoAqui(c);
    }, guia && primeiroProblema());
}

// Starts a drag: the card is taken off its place, if it had one, and confirming is shut off until
// larga has counted the places again.
void PainelDeFraccoes::pega(FrMovel *cartao)
{
    // Tested before firsTime is cleared below, so the places are pointed out for the first card
    // picked up and not for later ones.
    if (firsTime && primeiroProblema() && m_jogo->nivel.dificuldade == 1)
        for (Estacionamento *l : std::as_const(listaPlaces))
            m_jogo->chamaAtencaoAqui(l);
    firsTime = false;
    cartao->setZValue(++m_topo);
    frOnMove = cartao;
    // Both ends of the link are cut together. If the place kept its frActual, it would still count
    // as filled while the card is in the air.
    if (Estacionamento *l = std::exchange(cartao->lugar, nullptr))
        l->frActual = nullptr;
    m_jogo->permiteConfirmar(false);
    Sons::pegaSinal.play();
}

// Ends a drag. `sitio` is a scene point, as recebeEm expects; a card dropped on no place goes
// home, and one dropped on a place is tied to it from both sides.
void PainelDeFraccoes::larga(FrMovel *cartao, QPointF sitio, bool interrompido)
{
    frOnMove = nullptr;
    // Once the answer is judged (the clock ran out with the card in the finger), a card let go
    // goes home and changes nothing.
    if (m_jogo->problemaJulgado() || interrompido) {
        cartao->regressaABase();
        return;
    }
    Estacionamento *alvo = nullptr;
    for (Estacionamento *l : std::as_const(listaPlaces))
        if (l->recebeEm(sitio)) {
            alvo = l;
            break;
        }
    if (!alvo) {
        cartao->regressaABase();
    } else {
        // A place holds one card, so the card already there is sent home before the new one takes
        // over frActual.
        if (alvo->frActual && alvo->frActual != cartao)
            alvo->frActual->regressaABase();
        alvo->frActual = cartao;
        cartao->lugar = alvo;
        // setPos works in the parent's coordinates, and card and place have different parents, so
        // the place's origin is first mapped into the cards' layer.
        cartao->setPos(frMoveis->mapFromItem(alvo, QPointF()));
        m_jogo->apagaErrados();
    }
    Sons::pum.play();
    // Counted after a miss too: with three places and two filled, confirming stays off until the
    // third has a card.
    const bool cheio = std::all_of(listaPlaces.begin(), listaPlaces.end(), [](const Estacionamento *l) { return l->frActual; });
    podeConfirmar(cheio);
}

void PainelDeFraccoes::julgaCorrespondencia()
{
    m_jogo->RemoveCortina();
    for (FrMovel *c : std::as_const(listaObjs))
        c->but->setInputEnabled(false);
    QList<int> noLugar;
    // One entry for each place, in the order of the cakes: the index of its card, or -1 if it is
    // empty, as it can be when the clock runs out. Cards 2 and 0 on the first and last of three
    // places give 2, -1, 0.
    for (const Estacionamento *l : std::as_const(listaPlaces))
        noLugar << (l->frActual ? int(listaObjs.indexOf(l->frActual)) : -1);
    // The namespace has to be written out: inside this method the bare name finds the member
    // function and hides the free one that applies the rules.
    const QList<bool> certos = fractions::julgaCorrespondencia(*correspondencia, noLugar);
    QList<QPointF> errados;
    for (int i = 0; i < certos.size(); ++i)
        if (!certos[i])
            errados << m_jogo->naVista(listaPlaces[i]);
    m_jogo->terminaJulgamento(todosCertos(certos), errados);
}

} // namespace fractions
