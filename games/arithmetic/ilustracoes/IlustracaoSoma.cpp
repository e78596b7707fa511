/*
 * Draws an addition as two groups of balls above their total, each an IlustracaoDeNumero with its
 * own box. A new sentence configures all three, and a chosen number then changes only the group
 * its index names.
 */
#include "arithmetic/ilustracoes/IlustracaoSoma.h"

#include "arithmetic/ilustracoes/IlustracaoDeNumero.h"
#include "arithmetic/ilustracoes/Sinal.h"

namespace arithmetic {

namespace {
// The boxes stop short of the middle row, where the equals sign stands between them.
constexpr qreal kTermoW = 160, kTermoH = 118;
constexpr qreal kSomaW = 400, kSomaH = 118;
// With boxes 118 high, the rows cover -149 to -31 and 31 to 149, leaving 62 units for the equals
// sign at the origin.
constexpr qreal kLinha = 90; // the two rows stand this far above and below the origin
}

IlustracaoSoma::IlustracaoSoma(QGraphicsItem *parent) : Ilustracao(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    painel1 = novoPainel(QStringLiteral("painel1"), QRectF(-220, -kLinha - 80, 440, 160));
    painel2 = novoPainel(QStringLiteral("painel2"), QRectF(-220, kLinha - 80, 440, 160));
    const auto numero = [this](const QString &nome, QPointF lugar) {
        auto *n = new IlustracaoDeNumero(this);
        n->setPos(lugar);
        setName(n, nome);
        return n;
    };
    A = numero(QStringLiteral("A"), {-120, -kLinha});
    B = numero(QStringLiteral("B"), {120, -kLinha});
    C = numero(QStringLiteral("C"), {0, kLinha});
    soma = new Sinal(QStringLiteral("mais"), this);
    soma->setPos(0, -kLinha);
    setName(soma, QStringLiteral("soma"));
    igual = new Sinal(QStringLiteral("igual"), this);
    setName(igual, QStringLiteral("igual"));
}

void IlustracaoSoma::setNewIlustracao(const QList<int> &valores, const QList<bool> &editFlags)
{
    // One colour is drawn per sentence and shared, so the total's balls match those of the terms.
    const int cor = 1 + Funcoes::sorteiaNum(5);
    // A hidden term is drawn as 0, with no balls to give the answer away.
    const auto valor = [&](int i) { return editFlags.value(i) ? 0 : valores.value(i); };
    A->config(valor(0), cor, kTermoW, kTermoH);
    B->config(valor(1), cor, kTermoW, kTermoH);
    C->config(valor(2), cor, kSomaW, kSomaH);
}

void IlustracaoSoma::mudaNumero(int numero, int indice)
{
    // An index outside 0 to 2 selects no group and changes nothing.
    if (IlustracaoDeNumero *parte = indice == 0 ? A : indice == 1 ? B : indice == 2 ? C : nullptr)
        parte->mudaValor(numero);
}

} // namespace arithmetic
