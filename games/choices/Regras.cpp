#include "choices/Regras.h"

#include <algorithm>

namespace choices::Escolhas {

namespace {

int fatorial(int n) { return n <= 1 ? 1 : n * fatorial(n - 1); }

// The orders of one choice of two or three characters, in the order the solutions show them,
// as positions in the choice: the choice itself first.
const QList<QList<int>> &ordens(int p)
{
    static const QList<QList<int>> dois{{0, 1}, {1, 0}};
    static const QList<QList<int>> tres{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {2, 0, 1}, {1, 2, 0}, {2, 1, 0}};
    return p == 2 ? dois : tres;
}

// Every choice of p of the characters from `de` on, each in ascending order, the choices in
// ascending order too.
void escolhas(int n, int p, int de, Foto &escolha, QList<Foto> &out)
{
    if (int(escolha.size()) == p) {
        out << escolha;
        return;
    }
    for (int i = de; i < n; ++i) {
        escolha << i;
        escolhas(n, p, i + 1, escolha, out);
        escolha.removeLast();
    }
}

} // namespace

const QList<Nivel> &niveis()
{
    static const QList<Nivel> tabela{
        {3, 2, false, {6, 4, 4}}, {4, 2, false, {6, 4, 4}}, {3, 2, true, {7, 4, 4}}, {3, 3, true, {7, 4, 4}},
        {5, 3, false, {8, 4, 4}}, {4, 2, true, {8, 4, 4}},  {6, 3, false, {8, 4, 4}}, {4, 3, true, {8, 4, 4}},
    };
    return tabela;
}

QList<int> amostra() { return {4, 4, 2, 2, 3, 1, 2, 0}; }

int totalFotos(int n, int p, bool ordem)
{
    const int arranjos = fatorial(n) / fatorial(n - p);
    return ordem ? arranjos : arranjos / fatorial(p);
}

int totalFotos(const Nivel &nivel) { return totalFotos(nivel.nBonecos, nivel.pBonecos, nivel.ordFlag); }

int tempoTotal(const Nivel &nivel)
{
    const auto &t = nivel.tempos;
    return (t[0] + t[1] + t[2]) * totalFotos(nivel);
}

QList<Foto> listaFotosAll(int n, int p, bool ordem)
{
    QList<Foto> escolhidas;
    Foto escolha;
    escolhas(n, p, 0, escolha, escolhidas);
    if (!ordem)
        return escolhidas;
    QList<Foto> out;
    for (const Foto &e : std::as_const(escolhidas))
        for (const QList<int> &posicoes : ordens(p)) {
            Foto f;
            for (int i : posicoes)
                f << e[i];
            out << f;
        }
    return out;
}

Foto foto(Foto nosLugares, bool ordem)
{
    if (!ordem)
        std::sort(nosLugares.begin(), nosLugares.end());
    return nosLugares;
}

Zonas zonas(const std::array<int, 3> &tempos)
{
    const int s = tempos[0] + tempos[1] + tempos[2];
    return {kLargura * tempos[2] / s, kLargura * (tempos[1] + tempos[2]) / s};
}

double comprimento(int tiques, int tempoTotal) { return double(kLargura) * (tempoTotal - tiques) / tempoTotal; }

int classificacao(int tiques, int tempoTotal, Zonas z)
{
    // The length against a border, both times the total, in whole numbers: no rounding decides.
    const int resto = kLargura * (tempoTotal - tiques);
    if (resto > z.wOuro * tempoTotal)
        return 4;
    if (resto > z.wPrata * tempoTotal)
        return 3;
    return resto > 0 ? 2 : 1;
}

} // namespace choices::Escolhas
