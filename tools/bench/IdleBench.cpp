#include "bench/Benches.h"

#include "bench/AppProcess.h"
#include "bench/Figures.h"
#include "bench/Players.h"
#include "shell/UserDados.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace {

constexpr int kSettleMs = 1500; // the transition over the first screen has ended by then
constexpr int kWindowMs = 10000;
// How long each app's log waits while the others' are read: short enough that none fills its pipe.
constexpr int kSliceMs = 20;

// A screen left idle: its app's arguments and folder, and what it did meanwhile.
struct Case {
    Case(const QString &what, bool music, QStringList extra)
        : cpu{what, QStringLiteral("CPU ms in 10 s"), {}, 0, {}}, extra(std::move(extra))
    {
        writePlayers(dir.path(), 3, music);
    }

    Figure cpu;
    QStringList extra;
    QTemporaryDir dir;
    std::vector<double> wakeUps;
};

// Lets time pass over all the apps at once, each one's log read as it comes, so that none blocks
// on it.
void idle(const std::vector<std::unique_ptr<AppProcess>> &apps, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        for (const auto &app : apps)
            app->idle(kSliceMs);
}

}

void benchIdle(const Bench &b)
{
    b.report.group(QStringLiteral("Idle (the real app, nothing moving, 10 s)"));
    std::deque<Case> cases;
    cases.emplace_back(QStringLiteral("home screen, music on"), true, QStringList());
    cases.emplace_back(QStringLiteral("home screen, music off"), false, QStringList());
    for (const char *name : UserDados::kModulos)
        cases.emplace_back(QStringLiteral("level chooser of %1 (--game %1)").arg(QLatin1String(name)), true,
                           QStringList{QStringLiteral("--game"), QLatin1String(name)});
    // The apps idle side by side, each on a folder of its own: a figure that should be nothing at
    // all needs no machine to itself, and three runs are enough for it.
    for (int run = 0; run < qMin(b.runs, 3); ++run) {
        std::vector<std::unique_ptr<AppProcess>> apps;
        for (const Case &c : cases)
            apps.push_back(std::make_unique<AppProcess>(b.app, QStringList{QStringLiteral("--data-dir"), c.dir.path()} + c.extra));
        std::vector<bool> started;
        for (const auto &app : apps)
            started.push_back(app->waitFor(QStringLiteral("Ready for input")) >= 0);
        idle(apps, kSettleMs);
        std::vector<double> cpuBefore;
        std::vector<qint64> wakeUpsBefore;
        for (const auto &app : apps) {
            cpuBefore.push_back(app->cpuMs());
            wakeUpsBefore.push_back(app->wakeUps());
        }
        idle(apps, kWindowMs);
        for (size_t i = 0; i < cases.size(); ++i) {
            if (!started[i]) {
                cases[i].cpu.note = QStringLiteral("the app did not report its start-up");
                continue;
            }
            cases[i].cpu.samples.push_back(apps[i]->cpuMs() - cpuBefore[i]);
            cases[i].wakeUps.push_back(double(apps[i]->wakeUps() - wakeUpsBefore[i]));
        }
    }
    for (Case &c : cases) {
        if (c.cpu.note.isEmpty())
            c.cpu.note = QStringLiteral("%1 wake-ups").arg(median(c.wakeUps));
        b.report.add(std::move(c.cpu));
    }
}
