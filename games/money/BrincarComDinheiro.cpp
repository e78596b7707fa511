/*
 * Runs the shop game for a level, from building the scene to judging each payment. The scene is
 * built once per level, and each purchase then resets the wallet's side, the till's side and their
 * buttons. Opening a side raises the veil and turns OK off; closing it works out the net payment
 * again, which decides whether OK is on. Judging closes whatever is still open first, so the sum
 * compared with the price is settled.
 */
#include "money/BrincarComDinheiro.h"

#include "money/CaixaIn.h"
#include "money/Compras.h"
#include "money/CortinaJogo.h"
#include "money/MoneySource.h"
#include "money/Nota.h"
#include "money/OpenCaixa.h"
#include "money/OpenMoney.h"
#include "money/Registo.h"
#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDinheiro, "numbix.money")

namespace money {

using namespace Dinheiro;

namespace {
const QString kArt = QStringLiteral("loja");
const QPointF kLugarArtigo(240, 196);
const QPointF kLugarBotaoCarteira(72, 618);
const QPointF kLugarBotaoCaixa(196, 612);
constexpr qreal kYBotoes = 640;
// From the back: the shop and its controls, the veil while a side is open, the counter, the
// article and its tag, the money.
constexpr qreal kZCortina = 10;
constexpr qreal kZBalcao = 11;
constexpr qreal kZArtigo = 12;
constexpr qreal kZMovimentos = 13;
}

BrincarComDinheiro::BrincarComDinheiro(QGraphicsItem *parent) : JogoBase(money::descritor(), parent)
{
    setAjuda([this] { showMess(Textos::txtsDinheiro.value(1)); });
}

void BrincarComDinheiro::setNivel(int k)
{
    JogoBase::setNivel(k);
    // Levels count from 1, the list from 0.
    nivel = niveis().value(k - 1);
    moneyType = nivel.moneyType;
    precBaixos = nivel.precBaixos;
    limitMoney = nivel.limitMoney;
    precFlag = nivel.precFlag;
    // primeiraCompra() goes by the size of this list, so emptying it lets the first-purchase hints
    // show again.
    jogadas.clear();
}

// Needs setNivel() to have run: the article, the display and both money lists are made from the
// level's values.
void BrincarComDinheiro::preparaNivel()
{
    Clip *ecra = this->ecra();
    for (const QString &parte : {QStringLiteral("loja_parede"), QStringLiteral("loja_frente")}) {
        auto *loja = new Clip(ecra);
        loja->setLook(kArt, parte);
        loja->setAcceptedMouseButtons(Qt::NoButton);
    }
    auto *balcao = new Clip(ecra);
    balcao->setLook(kArt, QStringLiteral("loja_balcao"));
    balcao->setAcceptedMouseButtons(Qt::NoButton);
    balcao->setZValue(kZBalcao);

    carteiraAbreFecha = new OpenMoney(ecra);
    carteiraAbreFecha->setPos(kLugarBotaoCarteira);
    caixaAbreFecha = new OpenCaixa(ecra);
    caixaAbreFecha->setPos(kLugarBotaoCaixa);
    caixaAbreFecha->mostra(kVisorVazio);
    caixaAbreFecha->showSoma->setVisible(precFlag);
    poeBotoes({320, kYBotoes}, {424, kYBotoes});

    cortinaJogo = new CortinaJogo(ecra);
    cortinaJogo->setZValue(kZCortina);
    cortinaJogo->setVisible(false);
    // The constructor already draws a purchase, reading nivel through the pointer passed here.
    artigo = new Compras(this, ecra);
    artigo->setPos(kLugarArtigo);
    artigo->setZValue(kZArtigo);
    movimentos = new Clip(ecra);
    movimentos->setZValue(kZMovimentos);
    movCompVend = new CaixaIn(kLugarCarteira, kBalcao, movimentos);
    movVendComp = new CaixaIn(kLugarCaixa, kBalcao, movimentos);
    // The two sides need different depths from the start: poeAFrente() only swaps them, so equal
    // values would never bring either side forward.
    movCompVend->setZValue(1);

    // The lists are drawn once a level: every purchase starts from the same wallet and till.
    listaCarteira = getListaMoney(true, nivel);
    listaCaixa = getListaMoney(false, nivel);
    // This flag picks which panel painel() returns, so it is set, like the lists, before
    // geraNovaJogada() resets the sides.
    movCompVend->EsquerdaDireita = true;
    movCompVend->listaMoney = listaCarteira;
    movVendComp->EsquerdaDireita = false;
    movVendComp->listaMoney = listaCaixa;
    carteiraAbreFecha->but->accao = [this] { abreCarteira(); };
    caixaAbreFecha->but->accao = [this] { abreCaixa(); };

    geraNovaJogada();
    if (nivelEmJogo == 1)
        showMess(Textos::txtsDinheiro.value(1), [this] { chamaAtencaoAqui(carteiraAbreFecha); });
}

void BrincarComDinheiro::geraNovaJogada()
{
    transicao();
    artigo->novaCompra();
    escondeCortina();
    carteiraAbreFecha->gotoAndStop(2);
    caixaAbreFecha->gotoAndStop(1);
    movCompVend->reset();
    movVendComp->reset();
    Funcoes::enableBut(carteiraAbreFecha->but, true);
    // Change makes sense only after a payment, so the till stays off until the wallet closes with
    // a net payment above zero.
    Funcoes::enableBut(caixaAbreFecha->but, false);
    caixaAbreFecha->mostra(kVisorVazio);
    // The first purchase brings the size to 1, which primeiraCompra() still accepts; the second
    // brings it to 2 and ends the hints.
    jogadas.push_back(Valor(int(jogadas.size())));
}

// With 500 cents from the wallet and 120 from the till, the payment is 380. It goes below zero
// when the change outweighs the money paid.
Centimos BrincarComDinheiro::getValorDoPagamento() const { return movCompVend->dinheiroNaMesa - movVendComp->dinheiroNaMesa; }

// Adds up the pieces on each side's counter and compares them with the side's running count. An
// empty string means both agree; a side with no panel yet is skipped.
QString BrincarComDinheiro::invariante() const
{
    for (const CaixaIn *lado : {movCompVend, movVendComp}) {
        if (!lado || !lado->painel())
            continue;
        Centimos soma = 0;
        for (const Nota *nota : lado->painel()->naMesa())
            soma += nota->valor;
        if (soma != lado->dinheiroNaMesa)
            return QStringLiteral("the counter holds %1 cents but counts %2").arg(soma).arg(lado->dinheiroNaMesa);
    }
    return {};
}

// Swaps depths only when the side is behind: with the wallet at 1 and the till at 0, opening the
// till leaves them at 0 and 1, and opening it again changes nothing.
void BrincarComDinheiro::poeAFrente(CaixaIn *lado)
{
    CaixaIn *outro = lado == movCompVend ? movVendComp : movCompVend;
    if (lado->zValue() < outro->zValue()) {
        const qreal z = outro->zValue();
        outro->setZValue(lado->zValue());
        lado->setZValue(z);
    }
}

// The method passed in is the same toggle that opened the side. The side is open by the time the
// veil can be touched, so calling it again closes it.
void BrincarComDinheiro::mostraCortina(void (BrincarComDinheiro::*fecha)())
{
    cortinaJogo->setVisible(true);
    cortinaJogo->but->accao = [this, fecha] { (this->*fecha)(); };
    permiteConfirmar(false);
}

void BrincarComDinheiro::escondeCortina()
{
    cortinaJogo->setVisible(false);
    cortinaJogo->but->accao = nullptr;
}

// Works as a toggle, called by the wallet's button and by the veil alike.
void BrincarComDinheiro::abreCarteira()
{
    Sons::somClique.play();
    if (!movCompVend->aberto()) {
        carteiraAbreFecha->gotoAndStop(3);
        movCompVend->openMoney();
        poeAFrente(movCompVend);
        mostraCortina(&BrincarComDinheiro::abreCarteira);
        return;
    }
    carteiraAbreFecha->gotoAndStop(2);
    movCompVend->closeMoney();
    // Must follow closeMoney() and come before the hints, since it turns OK on or off.
    fechou();
    const Centimos pago = getValorDoPagamento();
    Funcoes::enableBut(caixaAbreFecha->but, pago > 0);
    if (primeiraCompra() && pago > 0) {
        chamaAtencaoAqui(okButInst);
        chamaAtencaoAqui(caixaAbreFecha);
    }
}

void BrincarComDinheiro::abreCaixa()
{
    if (!movVendComp->aberto()) {
        caixaAbreFecha->gotoAndPlay(QStringLiteral("abrir"));
        movVendComp->openMoney();
        poeAFrente(movVendComp);
        mostraCortina(&BrincarComDinheiro::abreCaixa);
        return;
    }
    caixaAbreFecha->gotoAndPlay(QStringLiteral("fechar"));
    movVendComp->closeMoney();
    fechou();
    if (primeiraCompra() && getValorDoPagamento() > 0)
        chamaAtencaoAqui(okButInst);
}

// Any net amount but zero allows OK, even a negative one; 500 paid and 500 taken back leaves it
// off.
void BrincarComDinheiro::fechou()
{
    escondeCortina();
    const Centimos pago = getValorDoPagamento();
    permiteConfirmar(pago != 0);
    caixaAbreFecha->mostra(getStringMoney(pago));
}

// A held piece goes back first, so that it is in its place before its side closes and the payment
// is read. With both sides closed, only that step can have an effect.
void BrincarComDinheiro::fechaOAberto()
{
    for (CaixaIn *lado : {movCompVend, movVendComp})
        if (MoneySource *painel = lado->painel())
            painel->largaNotaNoAr();
    if (movCompVend->aberto()) {
        carteiraAbreFecha->gotoAndStop(2);
        movCompVend->closeMoney();
        fechou();
    }
    if (movVendComp->aberto()) {
        caixaAbreFecha->gotoAndPlay(QStringLiteral("fechar"));
        movVendComp->closeMoney();
        fechou();
    }
}

void BrincarComDinheiro::botoesDoDinheiro(bool ligados)
{
    Funcoes::enableBut(carteiraAbreFecha->but, ligados);
    Funcoes::enableBut(caixaAbreFecha->but, ligados);
}

void BrincarComDinheiro::validarAccao()
{
    if (problemaJulgado())
        return;
    fechaOAberto();
    // Closing a side may just have turned OK on through fechou(), so it is turned off after that,
    // not before.
    Funcoes::enableBut(okButInst, false);
    // Only the exact net amount is right: for a price of 380, both 380 alone and 500 with 120 in
    // change pass.
    const bool certo = getValorDoPagamento() == artigo->preco;
    botoesDoDinheiro(false);
    if (!confirma(certo))
        return;
    qCDebug(lcDinheiro) << (certo ? "CERTO" : "ERRADO");
    // A wrong payment is tried again as it lies: the child may correct it, or put back change
    // taken by mistake.
    if (!problemaJulgado())
        botoesDoDinheiro(true);
}

void BrincarComDinheiro::confirmaCerto()
{
    Funcoes::enableBut(avancarBut, true);
    if (primeiraCompra())
        chamaAtencaoAqui(avancarBut);
}

void BrincarComDinheiro::proximoProblema() { geraNovaJogada(); }

} // namespace money
