/*
 * Times the saving and loading of the players' data with 1,000 and with 10,000 players, along with
 * the heap each player takes and the making of the home screen. Each size gets a whole app on the
 * manual clock, whose store is filled with made-up players and then read, saved and flushed in
 * turn. The median save times of the two sizes are kept to the end, where they show how saving
 * grows with the number of players.
 */
#include "bench/Benches.h"

#include "bench/ClockedApp.h"
#include "bench/Figures.h"
#include "bench/Players.h"
#include "platform/RecordingSound.h"
#include "shell/Carga.h"
#include "shell/Main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <malloc.h>
#include <map>
#include <memory>

namespace {

constexpr double kSaveLimit = timesRef(50);

// The result of the step is dropped and only its time kept: 1,500,000 ns come back as 1.5 ms.
template <typename Step>
double timed(Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return double(clock.nsecsElapsed()) / 1e6;
}

}

void benchStore(const Bench &b)
{
    b.report.group(QStringLiteral("Store (wall time, file on %1)").arg(QDir::tempPath()));
    std::map<int, double> saveMs;
    for (int players : {1000, 10000}) {
        const QString counted = playersText(players);
        RecordingSound sound;
        ClockedApp c(sound);
        Store &store = c.app.store;
        // Replaces the data in the folder the app was made with; the app takes it in at the first
        // open and loadData below.
        writePlayers(c.dir.path(), players);

        Figure save{QStringLiteral("Main::saveData, what the screen waits for (the records made bytes), %1").arg(counted),
                    QStringLiteral("ms"), {}, kSaveLimit, {}};
        Figure write{QStringLiteral("its write on the writer's thread (atomic and checked), %1").arg(counted), QStringLiteral("ms"), {}, {}, {}};
        Figure flush{QStringLiteral("Store::flush alone, %1").arg(counted), QStringLiteral("ms"), {}, {}, {}};
        Figure open{QStringLiteral("Store::open (read and parse), %1").arg(counted), QStringLiteral("ms"), {}, {}, {}};
        Figure load{QStringLiteral("Main::loadData (records checked and taken in), %1").arg(counted), QStringLiteral("ms"), {}, {}, {}};
        // At least ten runs, even when fewer were asked for.
        for (int run = 0; run < qMax(b.runs, 10); ++run) {
            open.samples.push_back(timed([&] { store.open(); }));
            load.samples.push_back(timed([&] { c.app.main->loadData(); }));
            // As the start does away from the screen, so that a save finds the store as the app's do.
            Main::poeDados(store);
            // Background work is held so that saveData returns with its write still waiting.
            // finishBackground then does that write under its own clock, which keeps the two costs
            // apart. Without the hold, the write could fall into either figure.
            c.clock.holdBackground(true);
            save.samples.push_back(timed([] { Main::saveData(); }));
            write.samples.push_back(timed([&] { c.clock.finishBackground(); }));
            c.clock.holdBackground(false);
            flush.samples.push_back(timed([&] { store.flush(); }));
        }
        // What each player holds once the start has read the store, the store's own copy included.
        Figure heap{QStringLiteral("heap per player once the start has read the store (the records and the store), %1").arg(counted),
                    QStringLiteral("KiB"), {}, {}, {}};
        for (int run = 0; run < b.runs; ++run) {
            // uordblks counts the bytes in use in the heap proper, hblkhd those in blocks mapped
            // on their own; a large buffer would be missed by the first alone.
            const auto used = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; }; // the large buffers are mapped apart
            const size_t before = used();
            auto fresh = std::make_unique<Store>(c.dir.path());
            // Both the store and what was read from it are still alive when the heap is read
            // again, so both are counted. With 10,000 players, 20,480,000 bytes more make 2 KiB
            // each.
            const Carga carga = carrega(*fresh);
            heap.samples.push_back(double(used() - before) / 1024.0 / players);
        }
        // The carousel makes only the cards near its centre; the rest come as the strip moves.
        Figure home{QStringLiteral("home screen made for every player, %1").arg(counted), QStringLiteral("ms"), {}, {}, {}};
        for (int run = 0; run < b.runs; ++run) {
            home.samples.push_back(timed([&] { c.app.main->gotoAndStop(QStringLiteral("Home")); }));
            // Outside the timing: the app's clock moves on a second before the screen is made
            // again.
            c.rota.espera(1000);
        }
        save.note = QStringLiteral("%1 KiB").arg(QFileInfo(store.filePath()).size() / 1024);
        // The median is taken before the figure is moved into the report below.
        saveMs[players] = median(save.samples);
        for (Figure *f : {&save, &write, &flush, &open, &load, &heap, &home})
            b.report.add(std::move(*f));
    }
    b.report.add(growth(QStringLiteral("Main::saveData"), saveMs[1000], saveMs[10000]));
}
