/*
 * Plays the ball game through its own buttons and takes a picture at chosen moments. abre opens a
 * level, fecha closes the window in front and carrega presses a row of buttons; each ends with a
 * wait, so that the game can catch up before the next step. The order of steps in fotos follows
 * the windows each level opens with.
 */
#include "balls/Galeria.h"

#include "balls/ApanhaBolas.h"
#include "balls/ComandLines.h"
#include "balls/PainelDeControlo.h"
#include "kit/Galeria.h"
#include "pieces/Cortina.h"
#include "pieces/HelpMovieWindow.h"
#include "platform/Button.h"
#include "platform/Procura.h"

namespace balls {

namespace {

ApanhaBolas *abre(Galeria &galeria, int nivel)
{
    auto *jogo = static_cast<ApanhaBolas *>(galeria.abre(nivel));
    galeria.espera(1200);
    return jogo;
}

// Closes the window on the screen as its close button would.
void fecha(Galeria &galeria, ApanhaBolas *jogo)
{
    // The help window is looked for first and the curtain only when there is none; with neither,
    // this just waits.
    if (auto *ajuda = procura<HelpMovieWindow>(jogo))
        ajuda->closeBut->click();
    else if (auto *cortina = dynamic_cast<Cortina *>(jogo->child(QStringLiteral("cortina"))))
        cortina->backBut->click();
    galeria.espera(600);
}

void carrega(Galeria &galeria, const QList<Button *> &botoes)
{
    for (Button *b : botoes) {
        b->click();
        galeria.espera(350);
    }
}

} // namespace

void fotos(Galeria &galeria)
{
    ApanhaBolas *jogo = abre(galeria, 1);
    galeria.foto(QStringLiteral("instruction"));
    fecha(galeria, jogo);
    // The help window must be open by now, as the result is used unchecked: closing the first
    // window has to bring it.
    procura<HelpMovieWindow>(jogo)->reiniciarBut->click();
    galeria.espera(2600);
    galeria.foto(QStringLiteral("help-1"));
    fecha(galeria, jogo);
    PainelDeControlo *p = jogo->painel;
    carrega(galeria, {p->frontBut, p->frontBut, p->frontBut});
    galeria.foto(QStringLiteral("level-1-program"));
    jogo->okButInst->click();
    galeria.espera(1500);
    galeria.foto(QStringLiteral("level-1-run"));
    galeria.espera(5000);
    galeria.foto(QStringLiteral("happy"));

    jogo = abre(galeria, 1);
    fecha(galeria, jogo);
    fecha(galeria, jogo);
    carrega(galeria, {jogo->painel->rotEBut, jogo->painel->frontBut});
    jogo->okButInst->click();
    galeria.espera(3000);
    galeria.foto(QStringLiteral("sad"));

    jogo = abre(galeria, 5);
    // The panel's reset shows the limit message by itself on level 5, and the help taken below
    // follows once it is closed.
    galeria.foto(QStringLiteral("forward-limit"));
    fecha(galeria, jogo);
    procura<HelpMovieWindow>(jogo)->reiniciarBut->click();
    galeria.espera(10500);
    galeria.foto(QStringLiteral("help-2"));
    fecha(galeria, jogo);

    jogo = abre(galeria, 4);
    p = jogo->painel;
    ComandLines *linhas = p->linhasDeComandos;
    // The second repeat press raises the first to 3. The lines read 3 x (forward), left; then 2 x
    // (forward, right, forward); then left and three forwards: 14 commands. The buttons can be
    // listed beforehand because a redraw replaces pictures, not these.
    carrega(galeria, {p->frontBut, p->repeatBut, p->repeatBut, p->rotEBut, linhas->enterBut, p->frontBut,
                      p->rotDBut, p->frontBut, p->repeatBut, linhas->enterBut, p->rotEBut, p->frontBut, p->frontBut,
                      p->frontBut});
    galeria.foto(QStringLiteral("three-lines"));
    jogo->okButInst->click();
    galeria.espera(4800);
    galeria.foto(QStringLiteral("run-trail"));
}

} // namespace balls
