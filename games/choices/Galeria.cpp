/*
 * Plays scripted stretches of several levels and takes a named picture at each state worth
 * showing. joga opens a level and closes its message, poe and fotografaAs then act as the player
 * would, and the waits let time run on. The steps build on one another within a level, so moving
 * one changes the pictures after it.
 */
#include "choices/Galeria.h"

#include "choices/Prateleira.h"
#include "choices/QuantasEscolhas.h"
#include "kit/Galeria.h"
#include "kit/Questionwindow.h"
#include "pieces/Cortina.h"
#include "platform/Button.h"
#include "platform/Procura.h"

namespace choices {

namespace {

// The level as it plays once its opening message, if it has one, is closed.
QuantasEscolhas *joga(Galeria &galeria, int nivel)
{
    // The cast is unchecked: nivel must be a level that opens as a QuantasEscolhas.
    auto *jogo = static_cast<QuantasEscolhas *>(galeria.abre(nivel));
    galeria.espera(1200);
    if (auto *cortina = dynamic_cast<Cortina *>(jogo->child(QStringLiteral("cortina"))))
        cortina->backBut->click();
    galeria.espera(400);
    return jogo;
}

// Sets these characters on the places, as the child's drags do.
void poe(QuantasEscolhas *jogo, const Escolhas::Foto &quem)
{
    // The position in quem is the place and its value the character, so {1, 2} sets character 1 on
    // place 0 and character 2 on place 1.
    for (int i = 0; i < quem.size(); ++i)
        jogo->coloca(jogo->bonecosPlace->toys[quem[i]], i);
}

// Photographs the first `quantas` arrangements of the level.
void fotografaAs(QuantasEscolhas *jogo, int quantas)
{
    // The level must have at least `quantas` arrangements in its list.
    for (int i = 0; i < quantas; ++i) {
        poe(jogo, jogo->listaFotosAll[i]);
        jogo->fotografa();
    }
}

} // namespace

void fotos(Galeria &galeria)
{
    galeria.abre(1);
    galeria.espera(1200);
    galeria.foto(QStringLiteral("instructions"));
    QuantasEscolhas *jogo = joga(galeria, 1);
    fotografaAs(jogo, 1);
    poe(jogo, {1, 2});
    galeria.espera(3000);
    galeria.foto(QStringLiteral("stage-gold"));

    galeria.abre(3);
    galeria.espera(1200);
    galeria.foto(QStringLiteral("podium-message"));

    jogo = joga(galeria, 8);
    fotografaAs(jogo, 9);
    // Arrangements 0 to 8 have been photographed, so number 10 stands there as one not yet in the
    // album.
    poe(jogo, jogo->listaFotosAll[10]);
    galeria.espera(200000);
    galeria.foto(QStringLiteral("podium-silver"));
    // Number 4 is among the nine already taken, which makes this photo a repeat; the short wait
    // catches the response to it.
    poe(jogo, jogo->listaFotosAll[4]);
    jogo->fotografa();
    galeria.espera(300);
    galeria.foto(QStringLiteral("photo-again"));
    galeria.espera(100000);
    galeria.foto(QStringLiteral("bronze"));
    galeria.espera(100000);
    galeria.foto(QStringLiteral("time-out"));
    jogo->quitBut->click();
    galeria.espera(400);
    galeria.foto(QStringLiteral("give-up"));
    // The question window is there only after the click on quitBut, and accepting it leads on to
    // the solutions.
    procura<Questionwindow>(jogo)->okBut->click();
    galeria.espera(1500);
    galeria.foto(QStringLiteral("solutions"));

    jogo = joga(galeria, 7);
    fotografaAs(jogo, 14);
    galeria.espera(400);
    galeria.foto(QStringLiteral("album-of-twenty"));
}

} // namespace choices
