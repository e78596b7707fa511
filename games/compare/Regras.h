#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace compare {

// The rules of the comparison game, apart from any picture: the level table, the draw of the
// number pairs of a screen and the texts that a comparison shows.
namespace Compara {

struct Nivel {
    double amplitude; // how far apart the two values of a pair may be
    int nCasDec;      // decimal places of the values
    bool medFlag;     // values shown as lengths or masses
    int tempo;        // seconds per screen; 0 untimed
    int nContas;      // comparisons per screen
};

const QList<Nivel> &niveis();
inline constexpr int niveisAbertos = 6;
// The progress shown when the game runs alone.
QList<int> amostra();

// A value in [0, n) with at most nCasDec decimals, cut rather than rounded.
double sorteiaN(double n, int nCasDec);
// To 5 decimals, half up.
double arredonda5(double v);

struct Par {
    double a;
    double b;
};

// One pair for the relation "menor", "igual" or "maior". At most one pair per screen has the
// same digits at different place values; `saiuDifComDigIguais` records that it has been made.
Par geraPar(const QString &relacao, const Nivel &nivel, bool &saiuDifComDigIguais);
// The pairs of one screen. A single-comparison level takes its relation from
// nivel1Comps[jogadasFeitas], the screens already shown in the level.
QList<Par> geraPares(const Nivel &nivel, const QStringList &nivel1Comps, int jogadasFeitas);
// The relation of each of a screen's comparisons.
QStringList relacoesDoEcra(int nContas);
// "menor", "igual" or "maior" for a against b; values closer than 0.000001 are equal.
QString relacao(double a, double b);

struct Textos2 {
    QString esquerda;
    QString direita;
    QString relacao;
};

// The texts of one comparison, with the decimal comma, and its right relation. Equal values may
// gain trailing zeros and close ones a trailing digit, so that the child reads every place.
Textos2 geraComp(double a, double b, bool medidas);

// From the largest unit to the smallest.
const QStringList &comprimentos();
const QStringList &massas();
// The two values as measures, one in a smaller unit and the other converted into a larger one,
// with a decimal point; the relation is the one given.
Textos2 insereMedidas(double a, double b, const QString &relacao);

// A value as a person writes it: no exponent, no trailing zeros, a decimal point.
QString formaCurta(double v);

} // namespace Compara

} // namespace compare
