#pragma once

#include <QList>
#include <array>

namespace choices {

// The rules of the choices game, apart from any picture: the level table, every arrangement of a
// level, what makes two photos the same, and how the time bar scores.
namespace Escolhas {

struct Nivel {
    int nBonecos;              // characters on the shelf
    int pBonecos;              // places on the stage or podium
    bool ordFlag;              // a podium: the order of the places matters
    std::array<int, 3> tempos; // how the gold, silver and bronze zones weigh in the time
};

const QList<Nivel> &niveis();
inline constexpr int niveisAbertos = 8;
// The progress shown when the game runs alone.
QList<int> amostra();

// Every arrangement of n characters on p places (n! / (n - p)!), or every choice of p of them
// when the order does not matter (divided by p! as well).
int totalFotos(int n, int p, bool ordem);
int totalFotos(const Nivel &nivel);
// Seconds for the whole level: the zones' weights times the photos to take.
int tempoTotal(const Nivel &nivel);

// A photo: the character standing on each place, in the places' order.
using Foto = QList<int>;

// Every photo of the level, in the order the solutions are shown: the choices of characters in
// ascending order, and on a podium each choice in its every order right after it.
QList<Foto> listaFotosAll(int n, int p, bool ordem);
// The photo the places make: on a flat stage who stands where does not matter, so it is sorted.
Foto foto(Foto nosLugares, bool ordem);

// The time bar, in its own units: 400 long at the start, shrinking by an equal step each second.
inline constexpr int kLargura = 400;

// Where the bar's zones meet: bronze up to wPrata, silver up to wOuro, gold beyond; whole units.
struct Zonas {
    int wPrata;
    int wOuro;
};
Zonas zonas(const std::array<int, 3> &tempos);
// The bar's length after `tiques` seconds of `tempoTotal`, from the count itself, so that a long
// level runs out on its very last second.
double comprimento(int tiques, int tempoTotal);
// The score the bar gives after `tiques` seconds: 4 in the gold zone, 3 in the silver, 2 in the
// bronze, 1 once it is used up.
int classificacao(int tiques, int tempoTotal, Zonas z);

} // namespace Escolhas

} // namespace choices
