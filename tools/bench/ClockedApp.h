#pragma once

#include "app/Startup.h"
#include "platform/ManualScheduler.h"
#include "platform/Random.h"
#include "support/Rota.h"

#include <QTemporaryDir>

class CelebracaoMovie;
class JogoBase;
class Sound;

// The whole app in this process on the manual clock, over a store of `players` players, its
// window at the size of the figures (960 × 1600) and shown on the offscreen platform. Time
// moves only when asked, and the way into a game is a child's.
struct ClockedApp {
    explicit ClockedApp(Sound &sound, int players = 3);
    ~ClockedApp();

    // The maker's logo and the transition, through to the home screen.
    void toHome() const { rota.espera(3500); }
    // Touches the tile of `level` on the level chooser of `jogo` and lets the level settle; false
    // when no chooser shows that tile.
    bool playLevel(JogoBase *jogo, int level) const;

    ManualScheduler clock;
    Random random{1};
    QTemporaryDir dir;
    Numbix app;
    Rota rota;

private:
    // What the app needs before it is made: the services, the games, the store. Its folder.
    QString prepare(Sound &sound, int players);
};

// The place in the games table of the registered module `name`.
int placeOf(const QString &name);

// Ends the level being played with full marks, its result screen showing the confetti that
// level `asLevel` earns (the shower grows with the level).
CelebracaoMovie *finishLevel(JogoBase *jogo, int asLevel);
