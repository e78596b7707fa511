/*
 * Holds the money game's tables and the arithmetic on them, with amounts as whole cents. A level's
 * money type picks a list of piles, which getListaMoney gives out whole or thins at random for a
 * limited wallet. Kinds are known by name, and valorDe turns a name into its value.
 */
#include "money/Regras.h"

#include "pieces/Funcoes.h"

#include <cstdlib>

namespace money {

namespace Dinheiro {

namespace {

ListaMoney listaDoNivel(Tipo tipo)
{
    static const ListaMoney cents{{QStringLiteral("cent1"), 5},  {QStringLiteral("cent2"), 5},
                                  {QStringLiteral("cent5"), 2},  {QStringLiteral("cent10"), 2},
                                  {QStringLiteral("cent20"), 3}, {QStringLiteral("cent50"), 2}};
    static const ListaMoney euros{{QStringLiteral("euro1"), 5},  {QStringLiteral("euro2"), 2},
                                  {QStringLiteral("euro5"), 2},  {QStringLiteral("euro10"), 2},
                                  {QStringLiteral("euro20"), 3}, {QStringLiteral("euro50"), 3}};
    switch (tipo) {
    case Tipo::Euros:
        return euros;
    case Tipo::Cent:
        return cents;
    case Tipo::Todos:
        // Cents come first, so the joined list still rises in value; getListaMoney relies on that
        // order when it treats the first and last kinds apart.
        return cents + euros;
    }
    return {};
}

} // namespace

const QList<Nivel> &niveis()
{
    static const QList<Nivel> tabela{
        {Tipo::Euros, true, false, true, 0},  {Tipo::Cent, true, false, true, 0},   {Tipo::Todos, true, false, true, 0},
        {Tipo::Todos, false, true, true, 0},  {Tipo::Todos, false, true, false, 0}, {Tipo::Todos, false, true, false, 35},
        {Tipo::Todos, false, true, false, 25},
    };
    return tabela;
}

QList<int> amostra() { return {4, 4, 2, 2, 3, 1, 0}; }

const QList<Especie> &especies()
{
    static const QList<Especie> todas{
        {QStringLiteral("cent1"), 1},       {QStringLiteral("cent2"), 2},       {QStringLiteral("cent5"), 5},
        {QStringLiteral("cent10"), 10},     {QStringLiteral("cent20"), 20},     {QStringLiteral("cent50"), 50},
        {QStringLiteral("euro1"), 100},     {QStringLiteral("euro2"), 200},     {QStringLiteral("euro5"), 500},
        {QStringLiteral("euro10"), 1000},   {QStringLiteral("euro20"), 2000},   {QStringLiteral("euro50"), 5000},
        {QStringLiteral("euro100"), 10000}, {QStringLiteral("euro200"), 20000}, {QStringLiteral("euro500"), 50000},
    };
    return todas;
}

// An unknown name is worth 0, so it would add nothing to a sum.
Centimos valorDe(const QString &especie)
{
    for (const Especie &e : especies())
        if (e.nome == especie)
            return e.valor;
    return 0;
}

ListaMoney getListaMoney(bool clienteFlag, const Nivel &nivel)
{
    const ListaMoney lista = listaDoNivel(nivel.moneyType);
    // The limit applies to the customer's side alone; the other side gets the full list on every
    // level.
    if (!clienteFlag || !nivel.limitMoney)
        return lista;
    ListaMoney carteira;
    for (int i = 0; i < lista.size(); ++i) {
        // The two smallest kinds are left out and the largest comes three times. With both money
        // types that means no cent1 or cent2, and three euro50. The kinds between are drawn, and a
        // draw of 0 leaves no pile, so pile numbers can differ from places in the full list.
        const int quantos = i == lista.size() - 1 ? 3 : i < 2 ? 0 : Funcoes::sorteiaNum(4);
        if (quantos > 0)
            carteira << Pilha{lista[i].especie, quantos};
    }
    return carteira;
}

QString getStringMoney(Centimos valor)
{
    // The sign is written apart because division drops it for small amounts: -5 / 100 is 0, yet
    // the text must be "-0,05€". The cents are padded to two digits, so 205 gives "2,05€".
    const Centimos absoluto = std::abs(valor);
    return QStringLiteral("%1%2,%3€")
        .arg(valor < 0 ? QStringLiteral("-") : QString())
        .arg(absoluto / 100)
        .arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

} // namespace Dinheiro

} // namespace money
