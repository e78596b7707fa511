#pragma once

#include <QList>
#include <QString>

namespace money {

// The rules of the money game, apart from any picture: the level table, the coins and notes, what
// the wallet and the till hold, and how amounts are written.
namespace Dinheiro {

// Every amount is a whole number of cents. Euros summed as binary fractions leave crumbs behind
// (a counter emptied again worth -0,00€, with OK offered), and a child's money has none.
using Centimos = int;

// What a level's money and prices are: whole euros, cents below one euro, or both.
enum class Tipo { Euros, Cent, Todos };

struct Nivel {
    Tipo moneyType;
    bool precBaixos; // articles dearer than the cap are drawn again
    bool limitMoney; // the wallet holds a random few pieces rather than the full set
    bool precFlag;   // the till shows what was paid
    int tempo;       // seconds per attempt; 0 untimed
};

const QList<Nivel> &niveis();
inline constexpr int niveisAbertos = 5;
// The progress shown when the game runs alone.
QList<int> amostra();

// A coin or note kind: the name its picture is drawn under, and its value.
struct Especie {
    QString nome;
    Centimos valor;
};
// The fifteen kinds, from 1 cent to 500 euros.
const QList<Especie> &especies();
// 0 for a name that is no kind.
Centimos valorDe(const QString &especie);

// One pile of a money panel: a kind and how many pieces of it lie there.
struct Pilha {
    QString especie;
    int quantos;
};
using ListaMoney = QList<Pilha>;

// What the till (`clienteFlag` false) or the wallet holds at a level. A limited wallet draws a
// count for each kind: none of the two smallest, three of the largest, 0 to 3 of the others; the
// kinds it holds none of are left out.
ListaMoney getListaMoney(bool clienteFlag, const Nivel &nivel);

// The till's display: "12,50€", "0,05€", "-3,00€".
QString getStringMoney(Centimos valor);
// The till's display as each purchase begins.
inline const QString kVisorVazio = QStringLiteral("0 €");

} // namespace Dinheiro

} // namespace money
