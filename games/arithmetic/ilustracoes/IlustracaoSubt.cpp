/*
 * Draws a subtraction as two rows of balls: the upper row holds the first number with the second
 * taken from it, the lower row the result. The constructor places the pieces once;
 * setNewIlustracao then loads a whole exercise, and mudaNumero replaces a single number, using the
 * same indices 0, 1 and 2.
 */
#include "arithmetic/ilustracoes/IlustracaoSubt.h"

#include "arithmetic/ilustracoes/IlustracaoDeNumero.h"
#include "arithmetic/ilustracoes/Sinal.h"

namespace arithmetic {

namespace {
// The boxes stop short of the middle row, where the equals sign stands between them.
constexpr qreal kCaixaW = 400, kCaixaH = 118;
constexpr qreal kLinha = 90;
}

IlustracaoSubt::IlustracaoSubt(QGraphicsItem *parent) : Ilustracao(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    painel1 = novoPainel(QStringLiteral("painel1"), QRectF(-220, -kLinha - 80, 440, 160));
    painel2 = novoPainel(QStringLiteral("painel2"), QRectF(-220, kLinha - 80, 440, 160));
    AmenosB = new IlustracaoDeNumero(this);
    AmenosB->setPos(0, -kLinha);
    setName(AmenosB, QStringLiteral("AmenosB"));
    C = new IlustracaoDeNumero(this);
    C->setPos(0, kLinha);
    setName(C, QStringLiteral("C"));
    igual = new Sinal(QStringLiteral("igual"), this);
    setName(igual, QStringLiteral("igual"));
}

void IlustracaoSubt::setNewIlustracao(const QList<int> &valores, const QList<bool> &editFlags)
{
    const int cor = 1 + Funcoes::sorteiaNum(5);
    // A flagged number starts as 0 until mudaNumero brings one: {7, 3, 4} with only the third flag
    // set gives 7, 3 and 0. Past a list's end value() yields false or 0, so short lists are fine.
    const auto valor = [&](int i) { return editFlags.value(i) ? 0 : valores.value(i); };
    AmenosB->config(valor(0), cor, kCaixaW, kCaixaH);
    AmenosB->subtrai(valor(1));
    C->config(valor(2), cor, kCaixaW, kCaixaH);
}

void IlustracaoSubt::mudaNumero(int numero, int indice)
{
    switch (indice) {
    case 0:
        AmenosB->mudaValor(numero);
        break;
    case 1:
        AmenosB->subtrai(numero);
        break;
    case 2:
        C->mudaValor(numero);
        break;
    default:
        break;
    }
}

} // namespace arithmetic
