/*
 * Runs the benchmark groups by name and prints their medians as one table, with the machine they
 * were taken on. A reference workload is run before and after the groups, and the report gets both
 * sets before it prints. The same program has two other uses: --memory-walk makes it the child
 * process of the memory group, and --reference runs the reference workload alone.
 */
#include "app/Startup.h"
#include "bench/Benches.h"
#include "bench/Figures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLoggingCategory>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The text after the colon in the first "model name" line; empty when the file cannot be opened or
// has no such line.
QString cpuModel()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (!info.open(QIODevice::ReadOnly))
        return {};
    // Read whole and then split, as files under /proc give their size as 0.
    for (const QByteArray &line : info.readAll().split('\n'))
        if (line.startsWith("model name"))
            return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    return {};
}

// The runs of the reference workload that make each of its medians, at the start and at the end.
constexpr int kReferenceRuns = 9;
// The runs of it alone, of which the best is the machine in a quiet moment.
constexpr int kQuietReferenceRuns = 200;

// The name is what --only accepts and what the progress line shows.
struct Group {
    const char *name;
    void (*run)(const Bench &);
};

// In the order they run: the figures taken in this process come after those of fresh processes.
constexpr Group kGroups[] = {
    {"startup", benchStartup}, {"idle", benchIdle}, {"memory", benchMemory},
    {"frames", benchFrames},   {"store", benchStore}, {"sound", benchSound},
    {"report", benchReport},
};

}

int main(int argc, char *argv[])
{
    // The figures are taken where the tests run: no display, and the app's own media backend.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both variables are set before the QApplication is made, which reads the platform as it
    // starts.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numbix_bench"));
    QLoggingCategory::setFilterRules(kQuietRules);
    Numbix::prepareApplication();
    // Answered before the parser is set up, which does not know this option and would end the
    // process with an error. It comes after prepareApplication, so the walk runs in an application
    // prepared like that of the other groups.
    if (argc == 2 && std::strcmp(argv[1], "--memory-walk") == 0)
        return memoryWalk();

    // Taken from the table, so a group added there is at once in the help text, in the default
    // choice and in the check of --only.
    QStringList names;
    for (const Group &g : kGroups)
        names << QLatin1String(g.name);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures the app on this machine and prints the medians as a table."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs behind each median (default 7)."), QStringLiteral("N"),
                      QStringLiteral("7")});
    parser.addOption({QStringLiteral("only"), QStringLiteral("Only these groups, comma-separated: %1.").arg(names.join(QStringLiteral(", "))),
                      QStringLiteral("GROUPS")});
    parser.addOption({QStringLiteral("reference"),
                      QStringLiteral("Only the reference workload, %1 times: its best is what the targets' ratios are derived from.")
                          .arg(kQuietReferenceRuns)});
    // NUMBIX_APP is a path set when the program is built; --app replaces it.
    parser.addOption({QStringLiteral("app"), QStringLiteral("The app to start for the start-up and idle figures."),
                      QStringLiteral("PATH"), QStringLiteral(NUMBIX_APP)});
    // Exits by itself on --help or on an option it does not know.
    parser.process(app);
    if (parser.isSet(QStringLiteral("reference"))) {
        const std::vector<double> ms = referenceRuns(kQuietReferenceRuns);
        std::printf("Reference workload: best %.2f CPU ms, median %.2f, worst %.2f (%d runs)\n", *std::min_element(ms.begin(), ms.end()),
                    median(ms), *std::max_element(ms.begin(), ms.end()), kQuietReferenceRuns);
        return 0;
    }

    // Empty parts are skipped: "store,,sound" names two groups.
    const QStringList chosen = parser.isSet(QStringLiteral("only"))
        ? parser.value(QStringLiteral("only")).split(QLatin1Char(','), Qt::SkipEmptyParts)
        : names;
    // All the names are checked before anything is measured, so a misspelt one ends the program at
    // once with exit code 2.
    for (const QString &name : chosen)
        if (!names.contains(name)) {
            std::fprintf(stderr, "No group named %s. Groups: %s\n", qPrintable(name), qPrintable(names.join(QStringLiteral(", "))));
            return 2;
        }

    Report report;
    const std::vector<double> referenceAtStart = referenceRuns(kReferenceRuns);
    std::printf("reference workload: %.1f CPU ms\n", median(referenceAtStart));
    // Text that is not a number reads as 0, and qMax makes that one run, so each group has at
    // least one.
    const Bench bench{report, qMax(1, parser.value(QStringLiteral("runs")).toInt()), parser.value(QStringLiteral("app"))};
    // The order is that of the table, whatever the order on the command line: "sound,store" runs
    // store first.
    for (const Group &g : kGroups)
        if (chosen.contains(QLatin1String(g.name))) {
            std::printf("%s...\n", g.name);
            // Flushed so that the name shows while the group runs, even when the output goes to a
            // pipe.
            std::fflush(stdout);
            g.run(bench);
        }
    // Run again after the groups, so that a machine that slowed down or sped up meanwhile shows in
    // the difference.
    const std::vector<double> referenceAtEnd = referenceRuns(kReferenceRuns);
    std::printf("\nMachine: %s, %d cores; Qt %s; %s; offscreen platform.\n", qPrintable(cpuModel()), QThread::idealThreadCount(),
                qVersion(), qPrintable(QSysInfo::prettyProductName()));
    std::printf("Targets in ×ref: the targets in ms over %.2f ms, the reference workload at its best in a quiet moment where they "
                "were set.\n",
                kQuietReferenceMs);
    report.setReference(referenceAtStart, referenceAtEnd);
    report.print();
    // Missed targets are only reported: the exit code is 0 with or without them.
    std::printf("\nTargets missed: %d\n", report.missed());
    return 0;
}
