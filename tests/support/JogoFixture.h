#pragma once

#include "support/JogoDeTeste.h"
#include "support/ShellFixture.h"

#include <QStringList>

// The shell with the test game registered as the first module ("Soma"), opened from the games
// list of a named player whose scores for it are `pontos`.
struct JogoFixture : ShellFixture {
    explicit JogoFixture(const QList<int> &pontos = {0, 0, 0, 0, 0, 0, 0, 0});
    ~JogoFixture();

    // Enters the game from the player's games list and waits until its level chooser shows.
    JogoDeTeste *abreJogo();
    // Touches the tile of a level.
    void escolheNivel(int nivel);
    QStringList caminho() const;
    // The player's own list of scores for the game.
    ListaPtr pontosDoJogador() const;

    JogoDeTeste *jogo = nullptr;
};
