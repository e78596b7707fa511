/*
 * Times the loading and saving of a large store, and the making of the home screen over it, inside
 * this process. The app starts on a small store, then writePlayers replaces its file and leaves
 * Main's list empty. Each round therefore opens and loads before it saves, or the first save would
 * write the emptied list over the players.
 */
#include "bench/Benches.h"

#include "bench/ClockedApp.h"
#include "bench/Figures.h"
#include "bench/Players.h"
#include "platform/RecordingSound.h"
#include "shell/Main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

constexpr int kPlayers = 1000;
constexpr double kSaveLimitMs = 50;

template <typename Step>
double timed(Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    // Nanoseconds keep the fraction that whole milliseconds would lose: 1250000 becomes 1.25.
    return double(clock.nsecsElapsed()) / 1e6;
}

}

void benchStore(const Bench &b)
{
    b.report.group(QStringLiteral("Store with %1 players (wall time, file on %2)").arg(kPlayers).arg(QDir::tempPath()));
    RecordingSound sound;
    ClockedApp c(sound);
    Store &store = c.app.store;
    writePlayers(c.dir.path(), kPlayers);

    Figure save{QStringLiteral("Main::saveData (records to JSON, written atomically)"), QStringLiteral("ms"), {}, kSaveLimitMs, {}};
    Figure flush{QStringLiteral("Store::flush alone"), QStringLiteral("ms"), {}, {}, {}};
    Figure open{QStringLiteral("Store::open (read and parse)"), QStringLiteral("ms"), {}, {}, {}};
    Figure load{QStringLiteral("Main::loadData (records checked and taken in)"), QStringLiteral("ms"), {}, {}, {}};
    // At least ten rounds are made, so the default of 7 becomes 10 while 20 stays 20.
    for (int run = 0; run < qMax(b.runs, 10); ++run) {
        open.samples.push_back(timed([&] { store.open(); }));
        load.samples.push_back(timed([&] { c.app.main->loadData(); }));
        save.samples.push_back(timed([] { Main::saveData(); }));
        flush.samples.push_back(timed([&] { store.flush(); }));
    }
    // The carousel makes only the cards near its centre; the rest come as the strip moves.
    Figure home{QStringLiteral("home screen made for every player"), QStringLiteral("ms"), {}, {}, {}};
    for (int run = 0; run < b.runs; ++run) {
        home.samples.push_back(timed([&] { c.app.main->gotoAndStop(QStringLiteral("Home")); }));
        // Lets the screen change finish outside the timed step, so that only the making of the
        // screen is counted.
        c.rota.espera(1000);
    }
    save.note = QStringLiteral("%1 players, %2 KiB").arg(Main::listaUsers.size()).arg(QFileInfo(store.filePath()).size() / 1024);
    for (Figure *f : {&save, &flush, &open, &load, &home})
        b.report.add(std::move(*f));
}
