#pragma once

#include "shell/UserDados.h"

#include <QList>
#include <QString>
#include <array>
#include <vector>

// What the grown-ups' corner reads of the players' records, read only: the corner never changes
// a record, not even to pad a short list as the games list does.
namespace adultos {

// One game of one child, as the level chooser and the games list show it.
struct Jogo {
    QList<int> pontos;   // the best score of each level, 0 to 4, one per level of the game
    QList<bool> abertos; // whether each level can be played yet
    int meiasEstrelas = 0; // the game's star gauge: half stars lit, 0 to 10
};

struct Crianca {
    QString nome;
    QString foto;
    std::array<Jogo, UserDados::kJogos> jogos;
};

// A game's stars as a grown-up reads them: "3½", "5", "0".
QString estrelasEscritas(int meiasEstrelas);

// The levels each game opens before any medal, by its place in the games table.
using NiveisAbertos = std::array<int, UserDados::kJogos>;

// The registered games' own figures; 1 for a game not registered.
NiveisAbertos niveisAbertosRegistados();

// The record as the corner shows it: every game cut or padded with zeros to its number of
// levels, a field that holds no scores read as no medal anywhere.
Crianca le(const UserDados &jogador, const NiveisAbertos &niveisAbertos);

// Every named player, in the order of the home screen, the guest left out: its results last
// only until the app closes.
QList<Crianca> turma(const std::vector<UserDados> &jogadores, const NiveisAbertos &niveisAbertos);

} // namespace adultos
