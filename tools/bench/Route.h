#pragma once

#include "app/Startup.h"
#include "platform/ManualScheduler.h"
#include "platform/Random.h"

#include <QTemporaryDir>

class CelebracaoMovie;
class JogoBase;
class Sound;

// The app on the manual clock, driven the way the gallery drives it: time moves only when
// asked, and the child's presses are the buttons' own clicks.
class Route {
public:
    Route(ManualScheduler &clock, Numbix &app) : m_clock(clock), m_app(app) {}

    // Lets `ms` pass, then deletes what was taken off the screen meanwhile, as the event loop would.
    void wait(int ms);
    // The maker's logo and the transition, through to the home screen.
    void toHome();
    void toGamesList(int player);
    // From the games list onto the game's level chooser; none when no module has that game.
    JogoBase *openGame(int index);
    // Presses the tile of `level` (from 1) on the level chooser of `jogo`.
    void playLevel(JogoBase *jogo, int level);
    // Ends the level being played with full marks, its result screen showing the confetti
    // that level `asLevel` earns (the shower grows with the level).
    CelebracaoMovie *finishLevel(JogoBase *jogo, int asLevel);
    void back();

private:
    ManualScheduler &m_clock;
    Numbix &m_app;
};

// The whole app in this process on the manual clock, over a store of `players` players, its
// window at the size of the figures (960 × 1600) and shown on the offscreen platform.
struct ClockedApp {
    explicit ClockedApp(Sound &sound, int players = 3);
    ~ClockedApp();

    ManualScheduler clock;
    Random random{1};
    QTemporaryDir dir;
    Numbix app;
    Route route;

private:
    // What the app needs before it is made: the services, the games, the store. Its folder.
    QString prepare(Sound &sound, int players);
};
