#include "bench/Benches.h"

#include "bench/ClockedApp.h"
#include "bench/Figures.h"
#include "bench/Players.h"
#include "platform/RecordingSound.h"
#include "shell/Main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <map>

namespace {

constexpr double kSaveLimit = timesRef(50);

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
        writePlayers(c.dir.path(), players);

        Figure save{QStringLiteral("Main::saveData (records to JSON, written atomically), %1").arg(counted), QStringLiteral("ms"), {},
                    kSaveLimit, {}};
        Figure flush{QStringLiteral("Store::flush alone, %1").arg(counted), QStringLiteral("ms"), {}, {}, {}};
        Figure open{QStringLiteral("Store::open (read and parse), %1").arg(counted), QStringLiteral("ms"), {}, {}, {}};
        Figure load{QStringLiteral("Main::loadData (records checked and taken in), %1").arg(counted), QStringLiteral("ms"), {}, {}, {}};
        for (int run = 0; run < qMax(b.runs, 10); ++run) {
            open.samples.push_back(timed([&] { store.open(); }));
            load.samples.push_back(timed([&] { c.app.main->loadData(); }));
            save.samples.push_back(timed([] { Main::saveData(); }));
            flush.samples.push_back(timed([&] { store.flush(); }));
        }
        // The carousel makes only the cards near its centre; the rest come as the strip moves.
        Figure home{QStringLiteral("home screen made for every player, %1").arg(counted), QStringLiteral("ms"), {}, {}, {}};
        for (int run = 0; run < b.runs; ++run) {
            home.samples.push_back(timed([&] { c.app.main->gotoAndStop(QStringLiteral("Home")); }));
            c.rota.espera(1000);
        }
        save.note = QStringLiteral("%1 KiB").arg(QFileInfo(store.filePath()).size() / 1024);
        saveMs[players] = median(save.samples);
        for (Figure *f : {&save, &flush, &open, &load, &home})
            b.report.add(std::move(*f));
    }
    b.report.add(growth(QStringLiteral("Main::saveData"), saveMs[1000], saveMs[10000]));
}
