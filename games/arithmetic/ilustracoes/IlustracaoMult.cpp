#include "arithmetic/ilustracoes/IlustracaoMult.h"

#include "arithmetic/ilustracoes/IlustracaoDeNumero.h"
#include "arithmetic/ilustracoes/IlustracaoDeProduto.h"
#include "arithmetic/ilustracoes/Sinal.h"

namespace arithmetic {

namespace {
constexpr qreal kCestosW = 400, kCestosH = 196;
constexpr qreal kProdutoW = 400, kProdutoH = 106;
constexpr int kCorProduto = 6;
// The baskets' box stands in the middle of its panel; the sign must stay clear of the product's
// balls, so their row is set below the middle of its panel.
constexpr qreal kCestosY = -75;
constexpr qreal kIgualY = 54;
constexpr qreal kProdutoY = 138;
}

IlustracaoMult::IlustracaoMult(QGraphicsItem *parent) : Ilustracao(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    painel1 = novoPainel(QStringLiteral("painel1"), QRectF(-220, -195, 440, 240));
    painel2 = novoPainel(QStringLiteral("painel2"), QRectF(-220, 70, 440, 130));
    AvezesB = new IlustracaoDeProduto(this);
    AvezesB->setPos(0, kCestosY);
    setName(AvezesB, QStringLiteral("AvezesB"));
    C = new IlustracaoDeNumero(this);
    C->escalaBola = 0.3;
    C->setPos(0, kProdutoY);
    setName(C, QStringLiteral("C"));
    igual = new Sinal(QStringLiteral("igual"), this);
    igual->setPos(0, kIgualY);
    setName(igual, QStringLiteral("igual"));
}

void IlustracaoMult::setNewIlustracao(const QList<int> &valores, const QList<bool> &editFlags)
{
    const auto valor = [&](int i) { return editFlags.value(i) ? 0 : valores.value(i); };
    AvezesB->config(valor(0), valor(1), kCestosW, kCestosH);
    C->config(valor(2), kCorProduto, kProdutoW, kProdutoH);
}

void IlustracaoMult::mudaNumero(int numero, int indice)
{
    if (indice == 1)
        AvezesB->mudaValorB(numero);
    else
        C->mudaValor(numero);
}

} // namespace arithmetic
