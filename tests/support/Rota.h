#pragma once

class JogoBase;
class ManualScheduler;
class QGraphicsView;

// A child's way into a game through the shell: a player's games list, the game's tile, its level
// chooser, a level's tile. Each touch goes through the view; between the steps the manual clock
// runs, and what a step took off the screen is deleted, as the event loop would delete it.
class Rota {
public:
    // Long enough for a screen change to settle: the module made, the transition's band lifted.
    static constexpr int kAssenta = 1000;

    Rota(ManualScheduler &relogio, QGraphicsView *vista) : m_relogio(relogio), m_vista(vista) {}

    // Lets `ms` pass, then deletes what was taken off the screen meanwhile.
    void espera(int ms) const;
    // The games list of the player at `jogador` in Main::listaUsers: back along the path to it,
    // or, from another player's, back to the home screen and in again as that player's card
    // leads.
    void listaDeJogos(int jogador) const;
    // Touches the tile of game `jogo` on the games list and waits for its level chooser; null
    // when no module was made for that game.
    JogoBase *abreJogo(int jogo) const;
    // Touches the tile of level `nivel` (from 1) on the level chooser of `jogo`: an open level
    // starts at the touch. False when no chooser shows that tile.
    bool escolheNivel(const JogoBase *jogo, int nivel) const;
    // The whole way from the games list of `jogador` to game `jogo`: its level chooser, or
    // level `nivel` just started.
    JogoBase *abre(int jogador, int jogo, int nivel = 0) const;
    // Closes, with their close buttons, the windows that stand over the game's screen (a message,
    // a help window, a message that leads to a help window), as a child does who only wants to play.
    void fechaJanelas(const JogoBase *jogo) const;
    // One step back along the path, as the back button takes it, and the screen settled.
    void atras() const;

private:
    ManualScheduler &m_relogio;
    QGraphicsView *m_vista;
};
