/*
 * Builds the app on a clock moved by hand and drives it: placeOf finds a game, playLevel enters
 * one of its levels, and finishLevel jumps to the result screen without the level being played.
 */
#include "bench/ClockedApp.h"

#include "app/Jogos.h"
#include "bench/Players.h"
#include "kit/CelebracaoMovie.h"
#include "kit/JogoBase.h"
#include "kit/Registo.h"
#include "kit/ScoreMovie.h"
#include "platform/Services.h"

#include <QCoreApplication>

// Members are built in declaration order, so prepare can already use clock, random and dir, and
// app gets the folder it returns.
ClockedApp::ClockedApp(Sound &sound, int players) : app(prepare(sound, players)), rota(clock, &app.stage)
{
    app.stage.resize(960, 1600);
    app.stage.show();
}

// Runs before the members go, so deferred deletions happen while app and clock still exist.
ClockedApp::~ClockedApp() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QString ClockedApp::prepare(Sound &sound, int players)
{
    Services::install(&clock, &random, &sound);
    registaJogos();
    writePlayers(dir.path(), players);
    return dir.path();
}

bool ClockedApp::playLevel(JogoBase *jogo, int level) const
{
    const bool shown = rota.escolheNivel(jogo, level);
    rota.espera(1500);
    return shown;
}

int placeOf(const QString &name)
{
    for (const ModuloDeJogo &modulo : Registo::modulos())
        if (modulo.descritor.nome == name)
            return modulo.descritor.jogo;
    return -1;
}

CelebracaoMovie *finishLevel(JogoBase *jogo, int asLevel)
{
    jogo->nivelEmJogo = asLevel;
    if (jogo->scoreMovie)
        jogo->scoreMovie->classificacao = 4;
    jogo->gotoAndStop(QStringLiteral("Final"));
    jogo->festejos->gotoAndStop(CelebracaoMovie::kConfetis);
    return jogo->festejos;
}
