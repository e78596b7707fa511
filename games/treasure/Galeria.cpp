/*
 * Plays four levels by script and photographs each at chosen moments. fotos() presses the game's
 * own buttons, but calls some methods directly where the answer is known, such as the right
 * distance or the squares for the stars. Waits stand between the steps because windows and
 * animations need time, so neither the order nor the pauses can be changed freely.
 */
#include "treasure/Galeria.h"

#include "kit/Galeria.h"
#include "kit/NumbOpWind.h"
#include "pieces/Cortina.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/MessWindow.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "treasure/CaixaDeResposta.h"
#include "treasure/ProcurarTesouro.h"
#include "treasure/Quadricula.h"

namespace treasure {

namespace {

// A level as it plays once its instruction is closed.
ProcurarTesouro *joga(Galeria &galeria, int nivel)
{
    auto *jogo = static_cast<ProcurarTesouro *>(galeria.abre(nivel));
    galeria.espera(1200);
    if (auto *m = procura<MessWindow>(jogo))
        m->closeBut->click();
    galeria.espera(600);
    return jogo;
}

// The first square of the grid that `e` picks, if any.
template <typename E>
Quadricula *primeira(const ProcurarTesouro *jogo, E e)
{
    // Searches column by column and down each one; the result is null when nothing matches, which
    // the callers test.
    for (const QList<Quadricula *> &coluna : jogo->quadriculas)
        for (Quadricula *q : coluna)
            if (e(q))
                return q;
    return nullptr;
}

} // namespace

void fotos(Galeria &galeria)
{
    auto *jogo = static_cast<ProcurarTesouro *>(galeria.abre(1));
    galeria.espera(1200);
    galeria.foto(QStringLiteral("instruction"));
    jogo = joga(galeria, 1);
    // Two steps on, whichever way the arrows point, away from the treasure.
    for (int passo = 0; passo < 2; ++passo)
        if (Quadricula *q = primeira(jogo, [jogo](Quadricula *q) {
                // Arrows mark the squares he may step to. The treasure is passed over because
                // reaching it ends the walk with a judgement.
                return q->setas->isVisible() && QPoint(q->X, q->Y) != jogo->tesouroLoc;
            })) {
            q->but->click();
            galeria.espera(300);
        }
    galeria.foto(QStringLiteral("walk"));

    jogo = joga(galeria, 2);
    jogo->Resposta->but->click();
    galeria.espera(600);
    galeria.foto(QStringLiteral("distance-window"));
    // Gives the window's action the right answer, as if that number had been tapped, which turns
    // OK on for the click below.
    procura<NumbOpWind>(jogo)->accao(jogo->distMin);
    galeria.espera(300);
    jogo->okButInst->click();
    galeria.espera(900);
    galeria.foto(QStringLiteral("pirate-walks"));

    jogo = static_cast<ProcurarTesouro *>(galeria.abre(3));
    galeria.espera(1200);
    procura<MessWindow>(jogo)->closeBut->click();
    galeria.espera(600);
    // Closing the instruction opened this window; its animation stands still until this button
    // starts it.
    procura<HelpMovieWindow>(jogo)->reiniciarBut->click();
    galeria.espera(4000);
    galeria.foto(QStringLiteral("help"));
    procura<HelpMovieWindow>(jogo)->closeBut->click();
    galeria.espera(600);
    // Marks all the right squares but the last, so that the judgement has a missed star to show.
    for (int i = 0; i + 1 < jogo->listaCertos.size(); ++i)
        jogo->marcaEstrela(jogo->listaCertos[i]);
    galeria.espera(300);
    galeria.foto(QStringLiteral("stars"));
    jogo->okButInst->click();
    galeria.espera(600);
    galeria.foto(QStringLiteral("stars-missed"));

    jogo = joga(galeria, 4);
    galeria.foto(QStringLiteral("clues"));
    if (Quadricula *pista = primeira(jogo, [](Quadricula *q) { return q->pista->isVisible(); })) {
        pista->mostraAnel(true);
        galeria.espera(100);
        galeria.foto(QStringLiteral("clue-ring"));
        pista->mostraAnel(false);
    }
    // One shovel, on the treasure itself: exactly one is what turns OK on.
    jogo->escolher(jogo->quadricula(jogo->tesouroLoc));
    jogo->okButInst->click();
    galeria.espera(600);
    galeria.foto(QStringLiteral("treasure-found"));
}

} // namespace treasure
