/*
 * Draws the number pairs of a screen and writes them as texts. geraPares settles the relations and
 * has geraPar make two values for each; geraComp later works the relation out again from the
 * values, pads the texts or turns them into measures, and puts in the decimal comma. The values
 * stay plain doubles until formaCurta writes them, so small tolerances absorb their binary noise
 * along the way.
 */
#include "compare/Regras.h"

#include "pieces/Funcoes.h"

#include <algorithm>
#include <cmath>

namespace compare {

namespace Compara {

namespace {

const QString menor = QStringLiteral("menor");
const QString igual = QStringLiteral("igual");
const QString maior = QStringLiteral("maior");

// Cuts toward zero at the given decimals. 0.29 at two places is 28.999999999999996 once
// multiplied; the small addition lifts it past 29, so it stays 0.29 and does not become 0.28.
double corta(double v, int casas)
{
    const double m = std::pow(10.0, casas);
    // Binary fractions fall a hair short (2.9999…): the cut must not take a whole unit for that.
    return std::trunc(v * m + 1e-6) / m;
}

bool temParteDecimal(double v) { return std::floor(v) != v; }

double sorteio() { return Services::random().real(); }

QString comUnidade(double v, const QString &unidade) { return formaCurta(v) + QLatin1Char(' ') + unidade; }

} // namespace

const QList<Nivel> &niveis()
{
    // Row k - 1 is level k, in the field order of Nivel: {0.05, 3, false, 25, 3} means three
    // decimals, no measures, 25 seconds and three comparisons.
    static const QList<Nivel> tabela{
        {98, 0, false, 0, 1},   {98, 0, false, 0, 4},    {10, 1, false, 0, 4},    {0.5, 2, false, 0, 3},
        {0.03, 3, false, 0, 3}, {0.05, 3, false, 25, 3}, {200, 1, true, 0, 3},    {200, 1, true, 80, 3},
    };
    return tabela;
}

QList<int> amostra() { return {4, 4, 2, 2, 3, 1, 0, 0}; }

double sorteiaN(double n, int nCasDec) { return corta(sorteio() * n, nCasDec); }

double arredonda5(double v) { return std::floor(v * 100000.0 + 0.5) / 100000.0; }

Par geraPar(const QString &rel, const Nivel &nivel, bool &saiuDifComDigIguais)
{
    double a;
    // Below 100 the two draws and the 1 keep a between 1 and 99: amplitude 10 gives at most 88 +
    // 10 + 1. Larger amplitudes draw a straight from zero up.
    if (nivel.amplitude < 100) {
        const double base = sorteiaN(98 - nivel.amplitude, nivel.nCasDec);
        a = 1 + base + sorteiaN(nivel.amplitude, nivel.nCasDec);
    } else {
        a = sorteiaN(nivel.amplitude, nivel.nCasDec);
    }
    a = arredonda5(a);
    if (rel == igual)
        return {a, a};

    const double u = std::pow(10.0, -nivel.nCasDec);
    // A zero first value has no smaller partner that is not negative: one unit is the least.
    a = std::max(a, u);
    const double r = sorteio();
    double b;
    // The same draw decides on this branch and picks the power: r = 0.15 gives int(2.5) = 2, so
    // 45.2 is paired with 0.452. Levels without decimals never come here.
    if (r < 0.3 && !saiuDifComDigIguais && nivel.nCasDec > 0) {
        b = a / std::pow(10.0, int(r * 10 + 1));
        saiuDifComDigIguais = true;
    } else {
        // The gap is at least one unit u, and the draw is capped at a - u so that b does not fall
        // below zero. With amplitude 10, one decimal and a = 45.2, a draw of 3.4 gives 45.2 - 0.1
        // - 3.4 = 41.7.
        b = corta(a - u - sorteiaN(std::min(nivel.amplitude, a - u), nivel.nCasDec), nivel.nCasDec + 1);
    }
    b = arredonda5(b);
    // Both branches leave a as the larger value, so the relation only decides which side it stands
    // on.
    return rel == maior ? Par{a, b} : Par{b, a};
}

QStringList relacoesDoEcra(int nContas)
{
    static const QList<QStringList> listas{{igual, menor, maior}, {igual, maior, menor}, {menor, menor, maior}};
    const QStringList &lista = listas[Funcoes::sorteiaNum(int(listas.size()))];
    QStringList out;
    // Comparisons after the third repeat the third relation: four from the first list give igual,
    // menor, maior, maior.
    for (int i = 0; i < nContas; ++i)
        out << lista[std::min(i, 2)];
    return out;
}

QList<Par> geraPares(const Nivel &nivel, const QStringList &nivel1Comps, int jogadasFeitas)
{
    bool saiuDifComDigIguais = false;
    // The index is held at the last relation when more screens are shown than the list has
    // entries; nivel1Comps must not be empty, or the bounds of the clamp cross.
    const QStringList relacoes = nivel.nContas == 1
        ? QStringList{nivel1Comps.value(std::clamp(jogadasFeitas, 0, int(nivel1Comps.size()) - 1))}
        : relacoesDoEcra(nivel.nContas);
    QList<Par> out;
    for (const QString &rel : relacoes)
        out << geraPar(rel, nivel, saiuDifComDigIguais);
    return out;
}

QString relacao(double a, double b)
{
    if (std::abs(a - b) < 0.000001)
        return igual;
    return a < b ? menor : maior;
}

Textos2 geraComp(double a, double b, bool medidas)
{
    Textos2 t{formaCurta(a), formaCurta(b), relacao(a, b)};
    if (t.relacao == igual) {
        // Whole numbers are left alone, since a zero after 5 would make it 50. Otherwise each
        // fifth of the draw has its own padding, and the last fifth leaves both texts as they are.
        if (temParteDecimal(a)) {
            const double r = sorteio();
            if (r < 0.2)
                t.esquerda += QLatin1Char('0');
            else if (r < 0.4)
                t.direita += QLatin1Char('0');
            else if (r < 0.6)
                t.esquerda += QLatin1String("00");
            else if (r < 0.8)
                t.direita += QLatin1String("00");
        }
    } else if (t.relacao == menor) {
        // The digit goes on the smaller number, so the longer text is not the larger value: 3.4
        // and 3.7 may become 3.48 and 3.7. At equal length a has at least as many decimals as b,
        // so the added digit cannot lift it to b.
        if (temParteDecimal(a) && t.esquerda.size() == t.direita.size() && sorteio() < 0.4)
            t.esquerda += QString::number(Funcoes::sorteiaNum(10));
    } else if (temParteDecimal(b) && t.esquerda.size() == t.direita.size() && sorteio() < 0.25) {
        t.direita += QString::number(Funcoes::sorteiaNum(10));
    }
    // The measures replace the padded texts altogether; only the relation is carried over.
    if (medidas)
        t = insereMedidas(a, b, t.relacao);
    t.esquerda = Funcoes::pontoToVirgula(t.esquerda);
    t.direita = Funcoes::pontoToVirgula(t.direita);
    return t;
}

const QStringList &comprimentos()
{
    static const QStringList unidades{QStringLiteral("km"), QStringLiteral("hm"), QStringLiteral("dam"),
                                      QStringLiteral("m"),  QStringLiteral("dm"), QStringLiteral("cm"),
                                      QStringLiteral("mm")};
    return unidades;
}

const QStringList &massas()
{
    static const QStringList unidades{QStringLiteral("kg"), QStringLiteral("hg"), QStringLiteral("dag"),
                                      QStringLiteral("g"),  QStringLiteral("dg"), QStringLiteral("cg"),
                                      QStringLiteral("mg")};
    return unidades;
}

Textos2 insereMedidas(double a, double b, const QString &rel)
{
    const QStringList &unidades = Funcoes::sorteiaNum(2) == 0 ? comprimentos() : massas();
    const int u1 = 1 + Funcoes::sorteiaNum(6);
    // Units run from large to small, so u2 stands before u1 and the factor shrinks the number:
    // with cm as u1 and m as u2, 120.5 cm becomes 1.205 m. Both values count in u1 before one is
    // converted, so their relation holds.
    const int u2 = u1 - 1 - Funcoes::sorteiaNum(std::min(u1 - 1, 3));
    const auto convertido = [&](double v) {
        const double m = 10000000.0;
        return comUnidade(std::floor(v * std::pow(10.0, u2 - u1) * m + 0.5) / m, unidades[u2]);
    };
    if (Funcoes::sorteiaNum(2) == 0)
        return {comUnidade(a, unidades[u1]), convertido(b), rel};
    return {convertido(a), comUnidade(b, unidades[u1]), rel};
}

QString formaCurta(double v)
{
    // Zero is answered first because its logarithm is not finite.
    if (v == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide the noise of binary fractions, as 'g' would.
    const int inteiros = std::max(1, int(std::floor(std::log10(std::abs(v)))) + 1);
    // 41.7 has two whole digits, so it is written with 13 decimals and then stripped of its zeros.
    // The test for a point keeps the zeros of a whole number such as 100 from being stripped too.
    QString s = QString::number(v, 'f', std::max(0, 15 - inteiros));
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

} // namespace Compara

} // namespace compare
