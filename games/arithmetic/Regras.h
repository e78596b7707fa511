#pragma once

#include "platform/Valor.h"

#include <QList>
#include <QString>
#include <array>

namespace arithmetic {

// The rules of the four arithmetic games, apart from any picture: level tables, problem pools,
// the draw of a sentence and its results.
namespace Aritmetica {

enum class Operacao { Soma, Subt, Mult, Div };

using Par = std::array<int, 2>;

struct Nivel {
    bool ajuda;     // played with the picture visible, without boards
    int dificuldade;
    int tempo;      // seconds per attempt; 0 untimed
    bool restoZero; // division: no remainders
};

struct Jogo {
    QString nome;  // the module's name in the games table
    QString sinal; // the sentence's operation
    int indice;    // the game's place in the games table and in the player record
    QList<Nivel> niveis;
    int niveisAbertos;
    QList<int> amostra;   // the progress shown when the game runs alone
    int golpes;           // hammer strokes while the boards are nailed
};

const Jogo &jogo(Operacao op);
// The first level played under the boards: the first that has a continue button to point at.
int primeiroNivelComTabuas(const Jogo &j);

// The pool of a level, built anew (subtraction draws which term each pair takes away).
QList<Par> jogadasPossiveis(Operacao op, int dificuldade, bool restoZero);

// Whether a drawn pair stands for a whole class that leaves the pool with it.
bool daClasse(Operacao op, const Par &par, const Par &sorteado);
// Takes the drawn pair, or its whole class, out of the pool.
void desbasta(Operacao op, QList<Par> &pool, const Par &sorteado);

struct Sentenca {
    int numA = 0;
    int numB = 0;
    QList<bool> editFlags; // [a, b, result] or, for division, [a, b, quotient, remainder]
};

// Draws the next sentence of a level: never one already in `jogadas` (pairs by text form) while
// the level has a fresh one, and records it there (addition and multiplication with its reverse
// too). A pool left with nothing fresh is filled again with the level's whole pool.
Sentenca sorteiaAB(Operacao op, const Nivel &nivel, QList<Par> &pool, Lista &jogadas);

// The result of a op b: [c], or for division [quotient, remainder].
QList<int> getResultado(const QString &sinal, int a, int b);
// The right values of the boxes: [a, b, c] or [a, b, q, r].
QList<int> valores(const QString &sinal, int a, int b);

} // namespace Aritmetica

} // namespace arithmetic
