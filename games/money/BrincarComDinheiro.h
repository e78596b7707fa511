#pragma once

#include "kit/JogoBase.h"
#include "money/Regras.h"

namespace money {

class CaixaIn;
class Compras;
class CortinaJogo;
class OpenCaixa;
class OpenMoney;

// The shop: the child pays an article's price from the wallet onto the counter, takes the
// change from the till when it paid too much, and presses OK. Every amount is in cents.
class BrincarComDinheiro : public JogoBase {
    Q_OBJECT
public:
    // The counter, where the money is put down; the wallet's panel opens under it, the till's
    // over it.
    static inline const QRectF kBalcao{178, 314, 290, 188};
    static inline const QPointF kLugarCarteira{240, 620};
    static inline const QPointF kLugarCaixa{240, 196};

    explicit BrincarComDinheiro(QGraphicsItem *parent = nullptr);

    Dinheiro::Nivel nivel{};
    Dinheiro::Tipo moneyType = Dinheiro::Tipo::Euros;
    bool precBaixos = true;
    bool limitMoney = false;
    bool precFlag = true;
    Dinheiro::ListaMoney listaCarteira;
    Dinheiro::ListaMoney listaCaixa;

    Compras *artigo = nullptr;
    Clip *movimentos = nullptr;
    CaixaIn *movCompVend = nullptr; // the wallet's side: the payment
    CaixaIn *movVendComp = nullptr; // the till's side: the change
    OpenMoney *carteiraAbreFecha = nullptr;
    OpenCaixa *caixaAbreFecha = nullptr;
    CortinaJogo *cortinaJogo = nullptr;

    void setNivel(int k) override;
    void geraNovaJogada();
    void abreCarteira();
    void abreCaixa();
    // OK, or the clock running out: the money on the counter is judged as it lies.
    void validarAccao() override;
    // What lies on the counter from the wallet, less the change taken from the till.
    Dinheiro::Centimos getValorDoPagamento() const;
    // Each side's pieces on the counter are worth what the side counts.
    QString invariante() const override;

protected:
    void preparaNivel() override;
    void confirmaCerto() override;
    void proximoProblema() override;
    // Beside the score strip: the only place that neither panel covers.
    QPointF posicaoRelogio() const override { return {448, 752}; }

private:
    void poeAFrente(CaixaIn *lado);
    void mostraCortina(void (BrincarComDinheiro::*fecha)());
    void escondeCortina();
    // After the wallet or the till closes: OK if anything changes hands, the till's count.
    void fechou();
    // The open side closes, with any piece in the finger put back where it was picked up.
    void fechaOAberto();
    void botoesDoDinheiro(bool ligados);
    bool primeiraCompra() const { return nivelEmJogo == 1 && jogadas.size() <= 1; }
};

} // namespace money
