#include "bench/Benches.h"

#include "bench/AppProcess.h"
#include "bench/Figures.h"
#include "bench/Players.h"
#include "platform/Scheduler.h"
#include "shell/LumeraMovie.h"

#include <QTemporaryDir>

#include <map>

namespace {

const QString kFirstFrame = QStringLiteral("First frame painted");
const QString kReady = QStringLiteral("Ready for input");

// The maker's logo enters its first frame when the app is made and one more each frame tick.
constexpr double kLogoMs = (LumeraMovie::kFrames - 1) * Scheduler::kFrameMs;

constexpr int kPlayers[] = {1, 100, 1000, 10000};
// The store whose runs go on to the CPU of the first seconds: a school's players.
constexpr int kBusyPlayers = 1000;
constexpr int kFirstSecondsMs = 8000;
}

void benchStartup(const Bench &b)
{
    b.report.group(QStringLiteral("Start-up (the real app, from process start)"));
    std::map<int, double> firstMs;
    std::map<int, double> ownMs;
    Figure firstSeconds{QStringLiteral("CPU of the app in its first %1 s, %2").arg(kFirstSecondsMs / 1000).arg(playersText(kBusyPlayers)),
                        QStringLiteral("CPU ms"), {}, {}, {}};
    for (int players : kPlayers) {
        const QString counted = playersText(players);
        QTemporaryDir dir;
        writePlayers(dir.path(), players);
        Figure first{QStringLiteral("first frame painted, %1").arg(counted), QStringLiteral("ms"), {}, timesRef(100), {}};
        Figure inApp{QStringLiteral("first frame, as the app counts it from main(), %1").arg(counted), QStringLiteral("ms"), {},
                     {}, {}};
        Figure home{QStringLiteral("home screen interactive, %1").arg(counted), QStringLiteral("ms"), {}, {}, {}};
        Figure late{QStringLiteral("home screen after the first frame, beyond the logo's %1 ms, %2").arg(kLogoMs).arg(counted),
                    QStringLiteral("ms"), {}, timesRef(Scheduler::kFrameMs), {}};
        std::vector<double> own;
        for (int run = 0; run < b.runs; ++run) {
            AppProcess app(b.app, {QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--seed"), QStringLiteral("1")});
            const double shown = app.waitFor(kFirstFrame);
            const double shownInApp = app.numberInLine();
            const double ready = app.waitFor(kReady);
            if (shown < 0 || ready < 0) {
                first.note = QStringLiteral("the app did not report its start-up");
                continue;
            }
            first.samples.push_back(shown);
            inApp.samples.push_back(shownInApp);
            home.samples.push_back(ready);
            own.push_back(ready - kLogoMs);
            // The logo starts when the app is made, just before its first frame: what it takes
            // beyond its own length is what the child waits for the home screen.
            late.samples.push_back(app.numberInLine() - shownInApp - kLogoMs);
            if (players == kBusyPlayers) {
                app.idle(int(kFirstSecondsMs - app.elapsed()));
                firstSeconds.samples.push_back(app.cpuMs());
            }
        }
        firstMs[players] = median(first.samples);
        ownMs[players] = median(own);
        for (Figure *f : {&first, &inApp, &home, &late})
            b.report.add(std::move(*f));
    }
    b.report.add(growth(QStringLiteral("first frame painted"), firstMs[1000], firstMs[10000]));
    // The logo's length is the same for any store.
    b.report.add(growth(QStringLiteral("home screen interactive, less the logo's %1 ms").arg(kLogoMs), ownMs[1000], ownMs[10000]));
    firstSeconds.note = QStringLiteral("the logo, the home screen, the effects decoded and the music started");
    b.report.add(std::move(firstSeconds));
}
