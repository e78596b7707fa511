#include "bench/Benches.h"

#include "bench/AppProcess.h"
#include "bench/Figures.h"
#include "bench/Players.h"
#include "platform/Scheduler.h"
#include "shell/LumeraMovie.h"

#include <QTemporaryDir>

namespace {

const QString kFirstFrame = QStringLiteral("First frame painted");
const QString kReady = QStringLiteral("Ready for input");

// The maker's logo enters its first frame when the app is made and one more each frame tick.
constexpr double kLogoMs = (LumeraMovie::kFrames - 1) * Scheduler::kFrameMs;

}

void benchStartup(const Bench &b)
{
    b.report.group(QStringLiteral("Start-up (the real app, from process start)"));
    for (int players : {3, 1000}) {
        QTemporaryDir dir;
        writePlayers(dir.path(), players);
        Figure first{QStringLiteral("first frame painted, %1 players").arg(players), QStringLiteral("ms"), {}, 100, {}};
        Figure inApp{QStringLiteral("first frame, as the app counts it from main(), %1 players").arg(players),
                     QStringLiteral("ms"), {}, {}, {}};
        Figure home{QStringLiteral("home screen interactive, %1 players").arg(players), QStringLiteral("ms"), {}, {}, {}};
        Figure late{QStringLiteral("home screen after the first frame, beyond the logo's %1 ms, %2 players").arg(kLogoMs).arg(players),
                    QStringLiteral("ms"), {}, Scheduler::kFrameMs, {}};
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
            // The logo starts when the app is made, just before its first frame: what it takes
            // beyond its own length is what the child waits for the home screen.
            late.samples.push_back(app.numberInLine() - shownInApp - kLogoMs);
        }
        for (Figure *f : {&first, &inApp, &home, &late})
            b.report.add(std::move(*f));
    }
}
