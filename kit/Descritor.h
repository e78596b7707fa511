#pragma once

#include <QList>
#include <QString>

// Where a level's score (0 to 4) comes from.
enum class Pontuacao {
    Tira,         // the five-right strip: right answers before the fifth wrong one
    BarraDeTempo, // the game's own time bar: how much of it is left at the end
    Corrida,      // a run: 4 when it is won, 0 when it is lost
};

// The score of a level that its game ends itself: 0 to 4, and a run is won or lost, so anything
// short of 4 is a lost run.
int pontuacaoFinal(Pontuacao pontuacao, int pontos);

// A game's facts in one place: where it stands in the games table and the player record, its
// levels, and how its levels are played and scored. The kit builds the strip and the clock
// from it; the app checks it against the games table before the game is registered.
struct Descritor {
    QString nome;          // the module's name in the games table
    int jogo = 0;          // its place in the games table and in the player record
    QList<int> amostra;    // the progress shown when it runs alone, one score per level
    QList<int> tempos;     // the level table: seconds per attempt on each level, 0 untimed
    int niveisAbertos = 1; // levels open before any medal
    Pontuacao pontuacao = Pontuacao::Tira;
    // Whether the clock starts as play begins; a game that starts it later (when its first
    // instruction closes) says false and calls JogoBase::iniciaRelogio.
    bool relogioAoEntrar = true;

    int nNiveis() const { return int(amostra.size()); }
    // What disagrees with the games table and the player record; empty when nothing does.
    QString erro() const;
};
