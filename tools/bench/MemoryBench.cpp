/*
 * Measures how much memory the app takes once every level of its games has been shown. benchMemory
 * starts this same program again with --memory-walk, and memoryWalk in that child plays through
 * the games and prints lines of a word and two numbers, which the parent reads back with a regular
 * expression. The two halves share nothing but that text, so a change to a printed line needs the
 * same change in the parser. The separate process matters because VmHWM is a peak that never falls
 * while a process lives.
 */
#include "bench/Benches.h"

#include "bench/ClockedApp.h"
#include "bench/Figures.h"
#include "kit/JogoBase.h"
#include "kit/Registo.h"
#include "pieces/Sons.h"
#include "platform/MixerSound.h"
#include "shell/UserDados.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>

namespace {

// 90,000,000 bytes over 1,048,576 is about 85.8, in the MiB of the samples it is compared with.
constexpr double kLimitMiB = 90e6 / (1024 * 1024); // 90 MB

// repaint() draws before it returns, where update() would wait for the event loop.
void paint(ClockedApp &c) { c.app.stage.viewport()->repaint(); }

// Real time for the sound thread, which decodes the effects meanwhile, as it does in the app.
void letSoundWork(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void printMemory(const char *where)
{
    // The order counts: the peak comes first and the resident size second, and benchMemory takes
    // them by position.
    std::printf("%s %.1f %.1f\n", where, statusMiB("VmHWM"), statusMiB("VmRSS"));
    std::fflush(stdout);
}

// Every level of a game, with a few frames each, then a result with its confetti: the levels
// played.
int visit(ClockedApp &c, JogoBase *jogo)
{
    // The scores are stored before the chooser is entered below.
    for (int nivel = 1; nivel <= jogo->nNiveis(); ++nivel)
        jogo->guardaPontuacao(nivel, 4);
    jogo->gotoAndStop(QStringLiteral("inicio"));
    paint(c);
    int played = 0;
    for (int nivel = 1; nivel <= jogo->nNiveis(); ++nivel) {
        if (c.playLevel(jogo, nivel))
            ++played;
        for (int frame = 0; frame < 3; ++frame) {
            c.rota.espera(500);
            paint(c);
        }
        // Back to the chooser, where the next playLevel presses its tile.
        c.rota.atras();
    }
    // The last level is opened once more because the loop has left it; this second visit is not in
    // the count returned.
    c.playLevel(jogo, jogo->nNiveis());
    finishLevel(jogo, jogo->nNiveis());
    // Six seconds of the manual clock in 60 steps of 100 ms, with a repaint after each, so that
    // the shower is drawn all the way and not only at its end.
    for (int t = 0; t < 6000; t += 100) {
        c.rota.espera(100);
        paint(c);
    }
    c.rota.atras();
    return played;
}

}

int memoryWalk()
{
    MixerSound sound;
    ClockedApp c(sound);
    sound.preload(Sons::efeitos());
    c.toHome();
    // Five seconds of real time, since the manual clock does not move the sound thread: the
    // effects preloaded above are to be part of the "home" reading.
    letSoundWork(5000);
    paint(c);
    printMemory("home");
    int games = 0;
    int levels = 0;
    for (const ModuloDeJogo &modulo : Registo::modulos()) {
        c.rota.listaDeJogos(1);
        c.rota.espera(Rota::kAssenta);
        // The music changes with the screen; a child's touches come seconds apart, which lets
        // the sound thread take one tune down before the next is decoded.
        letSoundWork(300);
        paint(c);
        // A module whose game does not open is left out of both counts, which the note of the
        // figure then shows.
        if (JogoBase *j = c.rota.abreJogo(modulo.descritor.jogo)) {
            ++games;
            levels += visit(c, j);
        }
    }
    c.rota.listaDeJogos(1);
    c.rota.espera(Rota::kAssenta);
    paint(c);
    letSoundWork(1000);
    printMemory("games");
    std::printf("visited %d %d\n", games, levels);
    return 0;
}

void benchMemory(const Bench &b)
{
    b.report.group(QStringLiteral("Peak memory (VmHWM, the app with its sound, in a process of its own)"));
    Figure home{QStringLiteral("on the home screen"), QStringLiteral("MiB"), {}, {}, {}};
    Figure games{QStringLiteral("after every level of every game"), QStringLiteral("MiB"), {}, kLimitMiB, {}};
    Figure resident{QStringLiteral("resident at the end (VmRSS)"), QStringLiteral("MiB"), {}, {}, {}};
    const QRegularExpression line(QStringLiteral("^(\\w+) (\\S+) (\\S+)$"), QRegularExpression::MultilineOption);
    // At most three walks, however many runs were asked for, as each one goes through all the
    // games.
    for (int run = 0; run < qMin(b.runs, 3); ++run) {
        QProcess walk;
        walk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        walk.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory-walk")});
        // A walk may take five minutes. One that fails ends the loop, and the samples of earlier
        // walks are kept.
        if (!walk.waitForFinished(300000) || walk.exitCode() != 0) {
            games.note = QStringLiteral("the walk failed");
            break;
        }
        // With MultilineOption, ^ and $ match at each line: "games 80.5 72.0" gives a peak of 80.5
        // and a resident size of 72.0.
        for (const QRegularExpressionMatch &m : line.globalMatch(QString::fromUtf8(walk.readAllStandardOutput()))) {
            if (m.captured(1) == QLatin1String("home"))
                home.samples.push_back(m.captured(2).toDouble());
            if (m.captured(1) == QLatin1String("games")) {
                games.samples.push_back(m.captured(2).toDouble());
                resident.samples.push_back(m.captured(3).toDouble());
            }
            if (m.captured(1) == QLatin1String("visited"))
                games.note = QStringLiteral("%1 of the %2 games, %3 levels played; 90 MB")
                                 .arg(m.captured(2))
                                 .arg(UserDados::kJogos)
                                 .arg(m.captured(3));
        }
    }
    // Pointers, because the elements of an initializer list are const and a Figure in it could
    // only be copied, not moved.
    for (Figure *f : {&home, &games, &resident})
        b.report.add(std::move(*f));
}
