/*
 * Drives the app step by step: a step clicks a button or sends a clip to a frame, and the steps
 * that change screens then advance the manual clock. Order matters, since openGame looks for the
 * games list on the stage and playLevel for the level chooser inside the game.
 */
#include "bench/Route.h"

#include "app/Jogos.h"
#include "bench/Players.h"
#include "kit/CelebracaoMovie.h"
#include "kit/JogoBase.h"
#include "kit/LevelChooser.h"
#include "kit/NivelItem.h"
#include "kit/ScoreMovie.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/Services.h"
#include "shell/GameItem.h"
#include "shell/ListaJogos.h"
#include "shell/Main.h"

#include <QCoreApplication>

void Route::wait(int ms)
{
    m_clock.advance(ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Route::toHome() { wait(3500); }

void Route::toGamesList(int player)
{
    Main &main = *m_app.main;
    Main::userSelected = player;
    // Keeps only the first entry of the path and puts the games list after it, dropping deeper
    // steps from an earlier visit.
    Main::caminho = {Main::caminho.front(), {&main, QStringLiteral("Games")}};
    main.gotoAndStop(QStringLiteral("Games"));
    wait(1000);
}

JogoBase *Route::openGame(int index)
{
    ListaJogos *lista = procura<ListaJogos>(m_app.stage.stageScene());
    if (!lista || index >= lista->gamesItems.size())
        return nullptr;
    lista->gamesItems[index]->but->click();
    wait(1000);
    // The loader has the same index as the card, and a slot still empty after the click gives
    // null.
    return static_cast<JogoBase *>(m_app.main->loaders.at(size_t(index)).data());
}

void Route::playLevel(JogoBase *jogo, int level)
{
    // Levels count from 1 and niveis from 0, so level 3 presses niveis.at(2).
    procura<LevelChooser>(jogo)->niveis.at(level - 1)->but->click();
    wait(1500);
}

CelebracaoMovie *Route::finishLevel(JogoBase *jogo, int asLevel)
{
    // Level and score are set before "Final" is entered, so that they are in place when the result
    // is shown.
    jogo->nivelEmJogo = asLevel;
    if (jogo->scoreMovie)
        jogo->scoreMovie->classificacao = 4;
    jogo->gotoAndStop(QStringLiteral("Final"));
    jogo->festejos->gotoAndStop(CelebracaoMovie::kConfetis);
    return jogo->festejos;
}

void Route::back()
{
    Main::backStep();
    wait(1000);
}

// prepare() runs while app's argument is being worked out, so the services and the store exist
// before Numbix is built. It uses clock, random and dir, which must therefore stay declared above
// app.
ClockedApp::ClockedApp(Sound &sound, int players) : app(prepare(sound, players)), route(clock, app)
{
    app.stage.resize(960, 1600);
    app.stage.show();
}

// Members are destroyed after this body, so pending deletions run while the app and its clock
// still exist.
ClockedApp::~ClockedApp() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QString ClockedApp::prepare(Sound &sound, int players)
{
    Services::install(&clock, &random, &sound);
    registaJogos();
    writePlayers(dir.path(), players);
    return dir.path();
}
