/*
 * Holds one side of the counter as a set of states. openMoney and closeMoney choose the label for
 * the side's direction, and entering it runs assenta, which builds the panel if one is due and
 * then shows or hides its money.
 */
#include "money/CaixaIn.h"

#include "money/MoneySource.h"
#include "money/Superficie.h"

namespace money {

CaixaIn::CaixaIn(QPointF lugar, const QRectF &balcao, QGraphicsItem *parent)
    : Clip(parent), interior(new Superficie(balcao.translated(-lugar), this))
{
    setPos(lugar);
    setFrameCount(6);
    addLabel(QStringLiteral("open1"), 3);
    addLabel(QStringLiteral("close1"), 4);
    addLabel(QStringLiteral("open2"), 5);
    addLabel(QStringLiteral("close2"), 6);
    onEnter(1, [this] { setVisible(false); });
    onEnter(2, [this] {
        setVisible(false);
        dinheiroNaMesa = 0;
        // Set before closeMoney, whose state handler reads it and replaces the old panel with a
        // new one.
        m_porFazer = true;
        closeMoney();
    });
    onEnter(QStringLiteral("open1"), [this] { assenta(true); });
    onEnter(QStringLiteral("close1"), [this] { assenta(false); });
    onEnter(QStringLiteral("open2"), [this] { assenta(true); });
    onEnter(QStringLiteral("close2"), [this] { assenta(false); });
    gotoAndStop(1);
}

void CaixaIn::openMoney() { gotoAndStop(EsquerdaDireita ? QStringLiteral("open1") : QStringLiteral("open2")); }

void CaixaIn::closeMoney() { gotoAndStop(EsquerdaDireita ? QStringLiteral("close1") : QStringLiteral("close2")); }

// A side whose panel has not been built yet counts as closed.
bool CaixaIn::aberto() const { return painel() && painel()->aberto(); }

bool CaixaIn::noBalcao(QPointF scenePos) const { return interior->sceneBoundingRect().contains(scenePos); }

void CaixaIn::assenta(bool aberta)
{
    if (m_porFazer) {
        discard(std::exchange(carteira, nullptr));
        discard(std::exchange(caixa, nullptr));
        (EsquerdaDireita ? carteira : caixa) = new MoneySource(this);
        m_porFazer = false;
    }
    aberta ? painel()->showAllMoney() : painel()->hideSomeMoney();
    setVisible(true);
}

} // namespace money
