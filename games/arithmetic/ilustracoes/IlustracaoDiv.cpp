/*
 * Passes a division's dividend and divisor to the heap-and-baskets picture, and later only the
 * chosen quotient.
 */
#include "arithmetic/ilustracoes/IlustracaoDiv.h"

#include "arithmetic/ilustracoes/IlustracaoDeDivisao.h"

namespace arithmetic {

namespace {
constexpr qreal kCaixaW = 450, kCaixaH = 250;
constexpr int kQuociente = 2;
}

IlustracaoDiv::IlustracaoDiv(QGraphicsItem *parent) : Ilustracao(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    painel1 = novoPainel(QStringLiteral("painel1"), QRectF(-235, -150, 470, 300));
    AdivB = new IlustracaoDeDivisao(this);
    setName(AdivB, QStringLiteral("AdivB"));
}

// The hidden-box flags are not consulted: the baskets start empty whatever the quotient, so the
// answer is not shown. A missing value counts as 0.
void IlustracaoDiv::setNewIlustracao(const QList<int> &valores, const QList<bool> &)
{
    AdivB->config(valores.value(0), valores.value(1), kCaixaW, kCaixaH);
}

void IlustracaoDiv::mudaNumero(int numero, int indice)
{
    // The remainder is what the faded heap leaves: choosing it changes nothing.
    if (indice == kQuociente)
        AdivB->mudaValorQ(numero);
}

} // namespace arithmetic
