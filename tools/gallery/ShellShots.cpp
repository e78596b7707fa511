/*
 * Drives the window through the opening, the options menu, the new-player form, the player list
 * and the games list, stopping for a picture at each. shell runs first and jogadores carries on in
 * the same window. The players that jogadores puts in Main::listaUsers stay there, and the later
 * groups open games as those at kNovo and kAdiantado.
 */
#include "gallery/Shots.h"

#include "platform/Button.h"
#include "platform/Foco.h"
#include "platform/Procura.h"
#include "shell/Aviso.h"
#include "shell/BotaoGeral.h"
#include "shell/Main.h"
#include "shell/MenuOp.h"
#include "shell/NewUserMovie.h"
#include "shell/OpcaoGeral.h"
#include "shell/TopBar.h"
#include "shell/UserItem.h"
#include "shell/UsersMenu.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Four players: one new, one well on the way through several games, one just started, and
// one with a name as long as the form takes.
void juntaJogadores()
{
    // Each pair is a game's index and its scores, level by level: game 0 has six levels scored and
    // the last two at 0. The loop below replaces the game's whole score list, so the zeros must be
    // written out too: they keep the list at its full 8 or 12 entries.
    const std::vector<std::pair<int, Lista>> progresso{
        {0, {4, 4, 4, 3, 4, 2, 0, 0}}, {1, {4, 3, 2, 0, 0, 0, 0, 0}}, {2, {4, 4, 4, 4, 4, 4, 4, 4}},
        {4, {2, 1, 0, 0, 0, 0, 0, 0}}, {7, {3, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0}}, {9, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
    // The order matters: kNovo and kAdiantado are fixed places in this list, so a player added
    // ahead of the others would shift who they stand for.
    Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("2")));
    Main::listaUsers.push_back(UserDados(QStringLiteral("Tomás"), QStringLiteral("5")));
    Main::listaUsers.push_back(UserDados(QStringLiteral("Leonor"), QStringLiteral("7")));
    Main::listaUsers.push_back(UserDados(QStringLiteral("Maria Beatriz Santos"), QStringLiteral("8")));
    for (const auto &[jogo, pontos] : progresso)
        *(*Main::listaUsers[kAdiantado].getDadosAll())[size_t(jogo)].list()->at(0).list() = pontos;
}

// Types on the keyboard, key by key, the window drawing each letter as it comes.
void escreve(Stage &stage, const QString &texto)
{
    for (const QChar c : texto) {
        // Qt's codes for letter keys are those of the capitals: "a" is sent as key 0x41, while the
        // event's text keeps the small letter.
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&stage, &press);
        QCoreApplication::sendEvent(&stage, &release);
        QCoreApplication::processEvents();
    }
}

} // namespace

void shell(const Sessao &s)
{
    Main &main = s.main();
    s.rota.espera(1200);
    s.fotos.foto(QStringLiteral("startup"));
    // The waits add up: this picture comes after 1200 + 1230 = 2430 ms, in the middle of a
    // movement, so changing either wait changes what it catches.
    s.rota.espera(1230); // the logo has handed over and the band is lifting
    s.fotos.foto(QStringLiteral("transition"));
    s.rota.espera(1000);
    s.fotos.foto(QStringLiteral("home"));

    TopBar::menuBut->click();
    s.rota.espera(500);
    s.fotos.foto(QStringLiteral("options-menu"));
    for (int i = 0; i < 3; ++i)
        main.BarraCima->menuOp->idiomas->nextBut->click();
    s.rota.espera(1000);
    s.fotos.foto(QStringLiteral("options-menu-english"));
    main.BarraCima->menuOp->apoios->But->click();
    s.rota.espera(1000);
    s.fotos.foto(QStringLiteral("supporters"));
    Main::backStep();
    s.rota.espera(1000);
}

void jogadores(const Sessao &s)
{
    Main &main = s.main();
    Main::caminho.push_back({&main, QStringLiteral("NewUser")});
    main.gotoAndStop(QStringLiteral("NewUser"));
    NewUserMovie *form = procura<NewUserMovie>(s.scene());
    s.rota.espera(1000);
    s.fotos.foto(QStringLiteral("new-player"));
    form->seguinteBut->click();
    form->seguinteBut->click();
    s.rota.espera(500);
    escreve(s.app.stage, QStringLiteral("Maria Beatriz Santos"));
    s.rota.espera(500);
    s.fotos.foto(QStringLiteral("new-player-typed"));

    // Drops the NewUser step pushed above, since the form is left by a direct jump to Home.
    Main::caminho = {Main::caminho.front()};
    juntaJogadores();
    UsersMenu::kSelected = 3;
    main.gotoAndStop(QStringLiteral("Home"));
    s.rota.espera(1000);
    s.fotos.foto(QStringLiteral("home-players"));
    main.UsersMenuInst->UsersItem[3]->butDel->click();
    s.rota.espera(500);
    s.fotos.foto(QStringLiteral("delete-confirmation"));
    // The question is discarded, not answered, so the player is still there for the pictures that
    // follow.
    Clip::discard(main.child(QStringLiteral("cortina")));
    Aviso::umaVez(14, QStringLiteral("/home/ana/.local/share/Numbix/Numbix"));
    s.rota.espera(500);
    s.fotos.foto(QStringLiteral("notice-not-saved"));
    Clip::discard(main.child(QStringLiteral("aviso")));
    UsersMenu::kSelected = 5;
    main.gotoAndStop(QStringLiteral("Home"));
    s.rota.espera(1000);
    s.fotos.foto(QStringLiteral("home-long-name"));

    s.rota.listaDeJogos(kNovo);
    s.rota.espera(1000);
    s.fotos.foto(QStringLiteral("games-list-new-player"));
    s.rota.listaDeJogos(kAdiantado);
    s.rota.espera(1000);
    s.fotos.foto(QStringLiteral("games-list"));
    // A child with a keyboard: the ring moved by Tab over the top bar and on to a game.
    for (int i = 0; i < 4; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(&s.app.stage, &tab);
    }
    s.rota.espera(100);
    s.fotos.foto(QStringLiteral("games-list-keyboard"));
    // Puts the ring away, as the next groups go on in this same window.
    s.app.stage.foco()->esconde();
}
