/*
 * Passes file names and repeat counts to the shared sound service.
 */
#include "pieces/Sons.h"

#include "platform/Services.h"
#include "platform/Sound.h"

void Som::play(int vezes) const { Services::sound().play(ficheiro, vezes); }

QStringList Sons::efeitos()
{
    QStringList out;
    // Listed by hand: a new effect must be added here too. The two somAmbiente tunes are left out.
    for (const Som *s : {&somRelogio, &somClique, &somCerto, &somErrado, &somMartelo, &somOoooh, &somYay,
                         &somAplausos1, &somAplausos2, &somAplausos3, &somTrompete, &pegaSinal, &pum,
                         &caixaReg, &coin, &camera, &encontraTesouro, &pim})
        out << s->ficheiro;
    return out;
}

void Sons::stopAll() { Services::sound().stopAll(); }
