/*
 * Starts the real app in a process of its own on a fresh store of three players and records the
 * CPU time and wake-ups it spends over a window in which nothing is touched. The cases differ in
 * the screen reached through extra arguments and in whether the saved music setting is on. CPU
 * samples go into the figure itself, while the wake-ups appear only as a median in its note.
 */
#include "bench/Benches.h"

#include "bench/AppProcess.h"
#include "bench/Figures.h"
#include "bench/Players.h"

#include <QTemporaryDir>

namespace {

constexpr int kSettleMs = 1500; // the transition over the first screen has ended by then
constexpr int kWindowMs = 10000;

struct Case {
    QString what;
    bool music;
    QStringList extra;
};

}

void benchIdle(const Bench &b)
{
    b.report.group(QStringLiteral("Idle (the real app, nothing moving, 10 s)"));
    const std::vector<Case> cases{
        {QStringLiteral("home screen, music on"), true, {}},
        {QStringLiteral("home screen, music off"), false, {}},
        {QStringLiteral("level chooser (--game Soma)"), true, {QStringLiteral("--game"), QStringLiteral("Soma")}},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        writePlayers(dir.path(), 3, c.music);
        Figure cpu{c.what, QStringLiteral("CPU ms"), {}, 0, {}};
        std::vector<double> wakeUps;
        // Ten seconds each: three runs are enough for a figure that should be nothing at all.
        for (int run = 0; run < qMin(b.runs, 3); ++run) {
            AppProcess app(b.app, QStringList{QStringLiteral("--data-dir"), dir.path()} + c.extra);
            // A negative answer ends the case. The note set here also keeps the wake-up text below
            // from replacing it.
            if (app.waitFor(QStringLiteral("Ready for input")) < 0) {
                cpu.note = QStringLiteral("the app did not report its start-up");
                break;
            }
            app.idle(kSettleMs);
            // Both counters are read before and after the window, so the cost of start-up and
            // settling drops out of the difference.
            const double cpuBefore = app.cpuMs();
            const qint64 wakeUpsBefore = app.wakeUps();
            app.idle(kWindowMs);
            cpu.samples.push_back(app.cpuMs() - cpuBefore);
            wakeUps.push_back(double(app.wakeUps() - wakeUpsBefore));
        }
        if (cpu.note.isEmpty())
            cpu.note = QStringLiteral("%1 wake-ups").arg(median(wakeUps));
        b.report.add(std::move(cpu));
    }
}
