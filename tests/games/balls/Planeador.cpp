#include "Planeador.h"

#include <QHash>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <optional>

namespace balls {

namespace {

using Plano = QList<QList<Item>>;
using Campo::Facing;

const Item F{};
const Item E{Comando::RodaE};
const Item D{Comando::RodaD};

Facing facingDe(QPoint d) { return Campo::facingDoAngulo(Campo::getAngD(d)); }
Facing oposto(Facing f) { return facingDe(-Campo::passo(f)); }

// The turns from one facing to another, worked out from Campo::roda rather than from the order
// of the enum, so that a plan follows whichever way the field turns.
QList<Item> vira(Facing de, Facing para)
{
    if (de == para)
        return {};
    for (const Item &volta : {E, D})
        if (Campo::roda(de, volta.comando) == para)
            return {volta};
    return {E, E};
}

QList<Item> vezes(int n, Item item) { return QList<Item>(n, item); }

// A walk to the balls in a chosen order, as plain commands, taking the balls the run would take
// on the way. It stops at the last ball: whatever came after would never run.
struct Passeio {
    QPoint celula;
    Facing facing;
    QHash<QPoint, int> bolas;
    int restantes = 0;
    QList<Comando> comandos;

    void anda(QPoint d, int n)
    {
        if (n <= 0 || restantes == 0)
            return;
        for (const Item &volta : vira(facing, facingDe(d)))
            comandos << volta.comando;
        facing = facingDe(d);
        for (int i = 0; i < n && restantes > 0; ++i) {
            comandos << Comando::Frente;
            celula += d;
            if (bolas.value(celula) > 0) {
                --bolas[celula];
                --restantes;
            }
        }
    }

    void vaiA(QPoint alvo, bool xPrimeiro)
    {
        if (alvo == celula) {
            // A second ball on the cell it stands on needs a second arrival: a step off and back,
            // ahead when that stays on the field, else behind, which then does.
            const QPoint ahead = Campo::passo(facing);
            const QPoint fora = Campo::dentro(celula + ahead) ? ahead : -ahead;
            anda(fora, 1);
            anda(-fora, 1);
            return;
        }
        const QPoint d = alvo - celula;
        const QPoint dx(d.x() > 0 ? 1 : -1, 0);
        const QPoint dy(0, d.y() > 0 ? 1 : -1);
        if (xPrimeiro) {
            anda(dx, std::abs(d.x()));
            anda(dy, std::abs(d.y()));
        } else {
            anda(dy, std::abs(d.y()));
            anda(dx, std::abs(d.x()));
        }
    }
};

// Commands i to j as one line: the straight run of forwards it opens with written once and
// repeated, when that is narrower, and the rest one by one. A line's width grows by a command
// picture and its gap for each command, and by a label and a bracket for each repeat.
struct Corte {
    const QList<Comando> &c;
    QList<int> corrida; // the forwards in a row from each command on

    explicit Corte(const QList<Comando> &comandos) : c(comandos), corrida(comandos.size() + 1, 0)
    {
        for (qsizetype i = c.size() - 1; i >= 0; --i)
            corrida[i] = c[i] == Comando::Frente ? corrida[i + 1] + 1 : 0;
    }
    int repetidos(int i, int j) const { return std::min(corrida[i], j - i) >= 3 ? std::min(corrida[i], j - i) : 0; }
    qreal largura(int i, int j) const
    {
        const int k = repetidos(i, j);
        const qreal passo = Linhas::kComando + Linhas::dW;
        const qreal repete = Linhas::kRotulo + Linhas::dW + Linhas::kFecho;
        return Linhas::kInicio + passo * (j - i - (k > 0 ? k - 1 : 0)) + (k > 0 ? repete : 0);
    }
    bool cabe(int i, int j) const { return largura(i, j) <= Linhas::linhaMaxW; }
    QList<Item> linha(int i, int j) const
    {
        const int k = repetidos(i, j);
        QList<Item> itens;
        if (k > 0)
            itens << F << Item::repete(k);
        for (int m = i + k; m < j; ++m)
            itens << Item{c[m]};
        return itens;
    }
};

// The commands cut into as few such lines as they fit in, none full, or nothing past five.
std::optional<Plano> emLinhas(const QList<Comando> &c)
{
    const int n = int(c.size());
    const Corte corte(c);
    QList<int> linhas(n + 1, INT_MAX);
    QList<int> desde(n + 1, -1);
    linhas[0] = 0;
    for (int j = 1; j <= n; ++j)
        for (int i = 0; i < j; ++i)
            if (linhas[i] != INT_MAX && linhas[i] + 1 < linhas[j] && corte.cabe(i, j)) {
                linhas[j] = linhas[i] + 1;
                desde[j] = i;
            }
    if (n == 0 || linhas[n] > Programa::kMaxLinhas)
        return std::nullopt;
    Plano plano;
    for (int j = n; j > 0; j = desde[j])
        plano.prepend(corte.linha(desde[j], j));
    return plano;
}

// Walks to the balls in every order (all of them for a few balls, the layout's own for more),
// each leg along x or y first, and keeps the plan of fewest lines, then fewest commands.
Plano aPe(const Layout &l)
{
    const int n = int(l.listaPts.size());
    QList<int> ordem(n);
    std::iota(ordem.begin(), ordem.end(), 0);
    std::optional<Plano> melhor;
    int comandosDoMelhor = INT_MAX;
    do {
        for (int eixos = 0; eixos < (1 << n); ++eixos) {
            Passeio p{l.posInicio, Campo::facingDoAngulo(l.rotInicio), {}, n, {}};
            for (const QPoint &bola : l.listaPts)
                ++p.bolas[bola];
            for (int k = 0; k < n; ++k)
                if (p.bolas.value(l.listaPts[ordem[k]]) > 0)
                    p.vaiA(l.listaPts[ordem[k]], (eixos >> k) & 1);
            if (p.restantes > 0)
                continue;
            const std::optional<Plano> plano = emLinhas(p.comandos);
            if (plano && (!melhor || plano->size() < melhor->size() ||
                          (plano->size() == melhor->size() && p.comandos.size() < comandosDoMelhor))) {
                melhor = plano;
                comandosDoMelhor = int(p.comandos.size());
            }
        }
    } while (n <= 4 && std::next_permutation(ordem.begin(), ordem.end()));
    return melhor.value_or(Plano{});
}

} // namespace

QList<QList<Item>> planeia(int nivel, const Layout &layout)
{
    const QList<QPoint> &b = layout.listaPts;
    const Facing f = Campo::facingDoAngulo(layout.rotInicio);
    const int n = int(b.size());
    // The facing of the step onto ball i from the ball before it, or from the start.
    const auto rumo = [&](int i) { return facingDe(b[i] - (i > 0 ? b[i - 1] : layout.posInicio)); };
    const auto naLinhaDoInicio = [&] {
        return int(std::count_if(b.cbegin(), b.cend(), [&](QPoint p) { return p.y() == layout.posInicio.y(); }));
    };
    const Item rep2 = Item::repete(2);
    switch (nivel) {
    case 5:
        return {{F, Item::repete(n)}};
    case 6: {
        const int a = naLinhaDoInicio();
        return {QList<Item>{F, Item::repete(a)} + vira(f, rumo(a)), {F, Item::repete(n - a)}};
    }
    case 7: {
        // Two equal sides: the first side and its turn, twice.
        const int a = n / 2;
        return {QList<Item>{F, Item::repete(a)} + vira(f, rumo(a)) + QList<Item>{rep2}};
    }
    case 8:
        return {QList<Item>{F} + vira(f, rumo(1)) + QList<Item>{Item::repete(3)}};
    case 9: {
        // Four sides of n with the same turn after each; the last side is one short, and the
        // run ends on its last ball.
        const int lado = (n + 1) / 4;
        return {QList<Item>{F, Item::repete(lado)} + vira(f, rumo(lado)) + QList<Item>{Item::repete(4)}};
    }
    case 10: {
        const Facing lado = rumo(1);
        return {QList<Item>{F} + vira(f, lado) + QList<Item>{F} + vira(lado, f) + QList<Item>{Item::repete(n / 2)}};
    }
    case 11: {
        // Down the start's column to the corner, the turn alone on its line so that the repeat
        // after it copies only the steps; then the zigzag of 2 along and b aside, four times.
        const int m = int(std::count_if(b.cbegin(), b.cend(), [&](QPoint p) { return p.x() == layout.posInicio.x(); }));
        const int aoLado = (n - m) / 4 - 2;
        const Facing desce = rumo(0);
        const Facing lado = oposto(desce);
        return {vira(f, desce), QList<Item>{F, Item::repete(m)} + vira(desce, f),
                QList<Item>{F, rep2} + vira(f, lado) + vezes(aoLado, F) + vira(lado, f) + QList<Item>{Item::repete(4)}};
    }
    case 12: {
        // Along the edge, a U-turn after the repeat; a staircase up the diagonal; the turn onto
        // the last side closes the staircase's line, for a repeat would copy it on the next.
        const int a = naLinhaDoInicio();
        const Facing volta = oposto(f);
        const Facing lado = facingDe(b[a] - b[a - 1] + Campo::passo(f));
        const QList<Item> x = vira(lado, volta);
        const QList<Item> y = vira(volta, lado);
        return {QList<Item>{F, Item::repete(a)} + x + x,
                y + QList<Item>{F} + x + QList<Item>{F, Item::repete(a)} + x,
                {F, Item::repete(n - 2 * a)}};
    }
    default:
        return aPe(layout);
    }
}

int frentes(const QList<QList<Item>> &programa)
{
    int n = 0;
    for (const QList<Item> &linha : programa)
        n += int(std::count(linha.cbegin(), linha.cend(), F));
    return n;
}

Corrida::Fim corre(const Layout &layout, const QList<QList<Item>> &programa)
{
    Programa p(layout.maxFrenteCliques);
    for (int l = 0; l < programa.size(); ++l) {
        const QByteArray onde = "line " + QByteArray::number(l + 1);
        if (l > 0 && !QTest::qVerify(p.newLine(), "p.newLine()", onde.constData(), __FILE__, __LINE__))
            return Corrida::Fim::Correndo;
        for (int i = 0; i < programa[l].size(); ++i) {
            const Item &item = programa[l][i];
            const Item tecla = item.repeticao() ? Item::repete(2) : item;
            const QByteArray qual = onde + ", item " + QByteArray::number(i + 1);
            for (int k = 0; k < (item.repeticao() ? item.vezes - 1 : 1); ++k)
                if (!QTest::qVerify(p.addInstruction(tecla), "p.addInstruction()", qual.constData(), __FILE__, __LINE__))
                    return Corrida::Fim::Correndo;
        }
    }
    if (!QTest::qVerify(p.linhas() == programa, "p.linhas() == programa", "written as planned", __FILE__, __LINE__))
        return Corrida::Fim::Correndo;
    QList<Comando> comandos;
    for (const Passo &passo : p.flatList())
        comandos << passo.comando;
    Corrida corrida(layout, comandos);
    corrida.arranca();
    while (corrida.correndo())
        corrida.tick();
    return corrida.fim();
}

} // namespace balls
