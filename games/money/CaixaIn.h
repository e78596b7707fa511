#pragma once

#include "money/Regras.h"
#include "platform/Clip.h"

namespace money {

class MoneySource;
class Superficie;

// One side of the counter: the wallet (money from the buyer to the seller) or the till (from
// the seller to the buyer). Its panel of money opens and closes; what lies on the counter stays
// there, in sight, until the side is reset.
//
// States: 1 (hidden), 2 (reset: hidden, the counter empty, closed with its money laid out anew),
// "open1" and "close1" for the wallet, "open2" and "close2" for the till.
class CaixaIn : public Clip {
    Q_OBJECT
public:
    // The side's panel stands at `lugar`; `balcao` is the counter. Both in the parent's coordinates.
    CaixaIn(QPointF lugar, const QRectF &balcao, QGraphicsItem *parent);

    bool EsquerdaDireita = true;
    Dinheiro::ListaMoney listaMoney;
    // What the side's pieces on the counter are worth.
    Dinheiro::Centimos dinheiroNaMesa = 0;
    Superficie *interior;
    MoneySource *carteira = nullptr;
    MoneySource *caixa = nullptr;

    void openMoney();
    void closeMoney();
    void reset() { gotoAndStop(2); }
    bool aberto() const;
    // The panel of the side's variant.
    MoneySource *painel() const { return EsquerdaDireita ? carteira : caixa; }
    // Whether a finger let go at this scene point lets a piece lie on the counter.
    bool noBalcao(QPointF scenePos) const;

private:
    void assenta(bool aberta);

    bool m_porFazer = true; // the panel is laid out anew when the side next shows it
};

} // namespace money
