/*
 * Takes the pictures of the grown-ups' corner by pressing its way through it as a user would, on
 * the app's manual clock. Each press is followed by a wait that lets the screen move on before the
 * picture, and each step needs the screen the one before it opened.
 */
#include "gallery/Shots.h"

#include "adultos/Cantinho.h"
#include "adultos/Portao.h"
#include "adultos/TabelaDaTurma.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "shell/BotaoGeral.h"
#include "shell/Main.h"
#include "shell/MenuOp.h"
#include "shell/TopBar.h"
#include "support/TestEnv.h"

// The grown-ups' corner as a parent reaches it: the options menu, the gate held and answered,
// the class table and the medals of the child well on the way.
void cantoDosAdultos(const Sessao &s)
{
    Main &main = s.main();
    // The path is cut back to its first entry, so that Home is entered as from the start.
    Main::caminho = {Main::caminho.front()};
    main.gotoAndStop(QStringLiteral("Home"));
    s.rota.espera(1000);
    TopBar::menuBut->click();
    s.rota.espera(500);
    s.fotos.foto(QStringLiteral("options-menu-grown-ups"));
    main.BarraCima->menuOp->adultos->But->click();
    s.rota.espera(1000);
    auto *cantinho = procura<adultos::Cantinho>(s.scene());
    s.fotos.foto(QStringLiteral("grown-ups-gate"));
    adultos::Portao *portao = cantinho->portao;
    Toque::press(&s.app.stage, Toque::centre(portao->cadeado));
    // Half the holding time, for a picture of the gate partly held; the full time that follows
    // takes the hold past its end before the release.
    s.rota.espera(adultos::Portao::kSeguraMs / 2);
    s.fotos.foto(QStringLiteral("grown-ups-gate-held"));
    s.rota.espera(adultos::Portao::kSeguraMs);
    Toque::release(&s.app.stage, Toque::centre(portao->cadeado));
    // The gate asks for a number of three digits. For 407, the keys 4 and 0 are pressed, the
    // picture is taken, and the 7 then completes the answer.
    const QString numero = QString::number(portao->pedido());
    for (int i = 0; i < 2; ++i)
        portao->teclas[numero[i].digitValue()]->click();
    s.rota.espera(300);
    s.fotos.foto(QStringLiteral("grown-ups-gate-number"));
    portao->teclas[numero[2].digitValue()]->click();
    s.rota.espera(1000);
    s.fotos.foto(QStringLiteral("grown-ups-class"));
    cantinho->tabela->linha(kAdiantado - 1)->click();
    s.rota.espera(1000);
    s.fotos.foto(QStringLiteral("grown-ups-child"));
    // Goes back to Home with a short path, so that the next pictures do not start inside the
    // corner.
    Main::caminho = {Main::caminho.front()};
    main.gotoAndStop(QStringLiteral("Home"));
    s.rota.espera(1000);
}
