/*
 * Holds the level tables and draws the problems from them. jogadasPossiveis builds a level's pool
 * of pairs; sorteiaAB takes a pair not yet played, thins the pool with desbasta, orders the terms,
 * picks the boxes to hide and records the pair. The pool and the list of played pairs belong to
 * the caller and are changed in place, so both must be kept from one draw to the next. The results
 * are worked out separately, from the sign and the two terms.
 */
#include "arithmetic/Regras.h"

#include "pieces/Funcoes.h"

#include <algorithm>

namespace arithmetic {

namespace Aritmetica {

namespace {

// Both ends are included; the list is empty when ate is below de.
QList<int> intervalo(int de, int ate)
{
    QList<int> out;
    for (int i = de; i <= ate; ++i)
        out << i;
    return out;
}

QList<Par> produto(const QList<int> &bs, const QList<int> &as)
{
    QList<Par> out;
    for (int b : bs)
        for (int a : as)
            out.push_back({b, a});
    return out;
}

// For x and y from the two lists: the pair (x + y, x or y), the term drawn once per pair.
QList<Par> subtraccoes(const QList<int> &xs, const QList<int> &ys)
{
    // x = 3 and y = 5 give (8, 3) or (8, 5), so the result is never negative. The same pair can
    // come up more than once; desbasta removes all its copies together.
    QList<Par> out;
    for (int x : xs)
        for (int y : ys)
            out.push_back({x + y, Funcoes::sorteiaNum(2) == 0 ? x : y});
    return out;
}

// The b list walked in order with the a list, which becomes 2, 3, 4 from the first b above 11.
QList<Par> multiplicacoes(const QList<int> &bs, const QList<int> &as)
{
    QList<Par> out;
    bool grandes = false;
    for (int b : bs) {
        // Once set, this stays set, so bs has to be in ascending order. In the hardest list 11
        // still gets the a list, while 12 and everything after it get 2, 3 and 4.
        grandes = grandes || b > 11;
        for (int a : grandes ? QList<int>{2, 3, 4} : as)
            out.push_back({b, a});
    }
    return out;
}

QList<Par> divisoes(const QList<int> &dividendos, bool restoZero)
{
    QList<Par> out;
    for (int d : dividendos)
        for (int j = 1; j <= qMin(d, 15); ++j)
            if (d % j == 0 || !restoZero)
                out.push_back({d, j});
    return out;
}

Valor valorDe(const Par &par) { return Valor::lista({Valor(par[0]), Valor(par[1])}); }

bool jogada(const Par &par, const Lista &jogadas) { return Funcoes::is_on_list(valorDe(par), jogadas); }

// A pool thinned down to nothing fresh is filled again with the level's whole pool, so the draw
// always ends; a pair comes back only once every pair of the level has been played.
Par sorteiaPar(Operacao op, const Nivel &nivel, QList<Par> &pool, const Lista &jogadas)
{
    const auto temNovo = [&] {
        return std::any_of(pool.begin(), pool.end(), [&](const Par &par) { return !jogada(par, jogadas); });
    };
    // desbasta can remove pairs that were never played, so an exhausted pool does not mean an
    // exhausted level.
    if (!temNovo())
        pool = jogadasPossiveis(op, nivel.dificuldade, nivel.restoZero);
    // Even the whole pool has nothing fresh, and the loop below would never end, so a played pair
    // is accepted.
    if (!temNovo())
        return *Funcoes::obtemElemDeLista(pool);
    Par par{};
    do {
        par = *Funcoes::obtemElemDeLista(pool);
    } while (jogada(par, jogadas));
    return par;
}

} // namespace

// The entries are indexed by the enum's value, so they must stay in the order of Operacao. A
// level's number is its position in niveis plus one.
const Jogo &jogo(Operacao op)
{
    static const QList<Nivel> somaSubt{{true, 0, 0, false},  {true, 1, 0, false},  {false, 1, 0, false},
                                       {false, 2, 0, false}, {false, 3, 0, false}, {false, 2, 12, false},
                                       {false, 3, 20, false}, {false, 3, 15, false}};
    static const Jogo jogos[] = {
        {QStringLiteral("Soma"), QStringLiteral("mais"), 0, somaSubt, 5, {4, 3, 4, 4, 4, 4, 4, 2}, 6},
        {QStringLiteral("Subt"), QStringLiteral("menos"), 1, somaSubt, 5, {4, 3, 4, 4, 1, 3, 0, 0}, 6},
        {QStringLiteral("Mult"), QStringLiteral("vezes"), 2,
         {{true, 0, 0, false}, {true, 1, 0, false}, {false, 1, 0, false}, {false, 2, 0, false},
          {false, 3, 0, false}, {false, 3, 20, false}, {false, 3, 13, false}, {false, 3, 9, false}},
         5, {4, 3, 4, 4, 4, 4, 4, 0}, 8},
        {QStringLiteral("Div"), QStringLiteral("dividir"), 3,
         {{true, 1, 0, true}, {false, 1, 0, true}, {true, 2, 0, true}, {true, 1, 0, false},
          {false, 2, 0, false}, {false, 2, 0, false}, {false, 2, 40, false}, {false, 2, 25, false}},
         6, {4, 3, 4, 4, 4, 4, 4, 1}, 6},
    };
    return jogos[int(op)];
}

// Counts from 1, like the level numbers: 3 for addition, 2 for division. 0 means that every level
// has help.
int primeiroNivelComTabuas(const Jogo &j)
{
    const auto it = std::find_if(j.niveis.begin(), j.niveis.end(), [](const Nivel &n) { return !n.ajuda; });
    return it == j.niveis.end() ? 0 : int(it - j.niveis.begin()) + 1;
}

// Difficulties 0 and 1 share a pool; what sets them apart is the choice of hidden box in
// sorteiaAB.
QList<Par> jogadasPossiveis(Operacao op, int dificuldade, bool restoZero)
{
    switch (op) {
    case Operacao::Soma:
        if (dificuldade <= 1)
            return produto(intervalo(1, 5), intervalo(0, 9));
        return produto(intervalo(8, 47), dificuldade == 2 ? intervalo(0, 9) : intervalo(8, 47));
    case Operacao::Subt:
        if (dificuldade <= 1)
            return subtraccoes(intervalo(0, 5), intervalo(0, 5));
        return subtraccoes(intervalo(8, 47), dificuldade == 2 ? intervalo(0, 5) : intervalo(8, 47));
    case Operacao::Mult:
        if (dificuldade <= 1)
            return produto(intervalo(0, 10), intervalo(1, 5));
        if (dificuldade == 2)
            return multiplicacoes({4, 5, 6, 7, 8, 9, 10, 20}, intervalo(6, 9));
        return multiplicacoes({5, 6, 7, 8, 9, 11, 12, 15, 20, 25}, intervalo(6, 9));
    case Operacao::Div:
        return divisoes(dificuldade <= 1 ? intervalo(1, 10)
                                         : QList<int>{8, 10, 15, 16, 18, 20, 22, 24, 25, 30, 40, 50, 60, 70, 80, 90, 100},
                        restoZero);
    }
    return {};
}

// The class is that of the easy cases: drawing 4 + 0 removes every sum with a zero, and drawing 6
// ÷ 6 every number divided by itself. Any other pair stands only for itself. The order of the
// tests decides overlaps: 1 ÷ 1 counts as equal terms, not as a division by 1.
bool daClasse(Operacao op, const Par &par, const Par &sorteado)
{
    switch (op) {
    case Operacao::Soma:
        return sorteado[0] == 0 || sorteado[1] == 0 ? par[0] == 0 || par[1] == 0 : par == sorteado;
    case Operacao::Subt:
        if (sorteado[1] == 0)
            return par[1] == 0;
        return sorteado[0] == sorteado[1] ? par[0] == par[1] : par == sorteado;
    case Operacao::Mult:
        return sorteado[0] == 1 || sorteado[1] == 1 ? par[0] == 1 || par[1] == 1 : par == sorteado;
    case Operacao::Div:
        if (sorteado[0] == sorteado[1])
            return par[0] == par[1];
        return sorteado[1] == 1 ? par[1] == 1 : par == sorteado;
    }
    return false;
}

void desbasta(Operacao op, QList<Par> &pool, const Par &sorteado)
{
    pool.removeIf([&](const Par &par) { return daClasse(op, par, sorteado); });
}

Sentenca sorteiaAB(Operacao op, const Nivel &nivel, QList<Par> &pool, Lista &jogadas)
{
    const Par par = sorteiaPar(op, nivel, pool, jogadas);
    desbasta(op, pool, par);

    Sentenca s;
    switch (op) {
    case Operacao::Soma: {
        // The two lists behind a pair have different ranges, so shuffling lets either term come
        // first.
        QList<int> termos{par[0], par[1]};
        Funcoes::baralhaArray(termos);
        s.numA = termos[0];
        s.numB = termos[1];
        break;
    }
    case Operacao::Mult:
        // Multiplication pairs are stored as (b, a): (20, 3) is shown as 3 × 20.
        s.numA = par[1];
        s.numB = par[0];
        break;
    case Operacao::Subt:
    case Operacao::Div:
        s.numA = par[0];
        s.numB = par[1];
        break;
    }

    s.editFlags = QList<bool>(op == Operacao::Div ? 4 : 3, false);
    switch (op) {
    case Operacao::Soma:
    case Operacao::Subt:
        // Difficulty 0 hides the result; above that any of the three boxes may be hidden.
        s.editFlags[nivel.dificuldade == 0 ? 2 : Funcoes::sorteiaNum(3)] = true;
        break;
    case Operacao::Mult:
        // Gives 1 or 2, so the first factor always stays visible.
        s.editFlags[nivel.dificuldade == 0 ? 2 : 1 + Funcoes::sorteiaNum(2)] = true;
        break;
    case Operacao::Div:
        s.editFlags[2] = true;
        // In levels without remainders the fourth box is shown, holding 0.
        s.editFlags[3] = !nivel.restoZero;
        break;
    }

    jogadas.push_back(valorDe(par));
    // The reverse is added even when both terms are equal: JogoAritmetico::primeiroProblemaDoNivel
    // relies on two entries per problem here.
    if (op == Operacao::Soma || op == Operacao::Mult)
        jogadas.push_back(valorDe({par[1], par[0]}));
    return s;
}

QList<int> getResultado(const QString &sinal, int a, int b)
{
    if (sinal == QStringLiteral("menos"))
        return {a - b};
    if (sinal == QStringLiteral("vezes"))
        return {a * b};
    if (sinal == QStringLiteral("dividir")) {
        // 17 and 5 give [3, 2]; a zero divisor gives quotient 0 and leaves a as the remainder.
        const int q = b != 0 ? a / b : 0;
        return {q, a - b * q};
    }
    // Any other sign, "mais" included, adds.
    return {a + b};
}

// The order is that of the boxes, which Conta fills and checks by index.
QList<int> valores(const QString &sinal, int a, int b) { return QList<int>{a, b} + getResultado(sinal, a, b); }

} // namespace Aritmetica

} // namespace arithmetic
