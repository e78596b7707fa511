/*
 * Measures this process's CPU time and memory and gathers figures into a Markdown report. A figure
 * is judged by its median: add() prints it at once as progress, print() writes the tables at the
 * end, and missed() counts the failures by the same test that gives the printed verdict.
 */
#include "bench/Figures.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    // An even count takes the mean of the middle two: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives
    // 2.5, while 5, 1, 3 gives 3.
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Multiline mode lets ^ match at the start of each line, so the field must be the line's whole
    // name up to the colon. The kernel gives kB: 204800 becomes 200 MiB.
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024 : 0;
}

void Report::group(const QString &title) { m_groups.push_back({title, {}}); }

void Report::add(Figure figure)
{
    // A figure added before any group() goes under an untitled one, since back() needs a group to
    // exist.
    if (m_groups.empty())
        group(QString());
    // Printed before the move below empties the figure, and flushed so that progress shows during
    // a long run even through a pipe.
    std::printf("  %s: %.1f %s\n", qPrintable(figure.what), median(figure.samples), qPrintable(figure.unit));
    std::fflush(stdout);
    m_groups.back().figures.push_back(std::move(figure));
}

namespace {

// Small values keep two decimals: 9.5 prints as 9.50, and 12.34 as 12.3.
QString number(double v) { return QString::number(v, 'f', v < 10 ? 2 : 1); }

// A figure without a limit cannot miss, and a median exactly on the limit is met. With no samples
// the median is 0, which meets any limit that is not negative.
bool met(const Figure &f) { return !f.limit || median(f.samples) <= *f.limit; }

}

void Report::print() const
{
    QTextStream out(stdout);
    for (const Group &g : m_groups) {
        out << "\n### " << g.title << "\n\n";
        out << "| figure | median | min – max | runs | target | |\n";
        out << "|---|---:|---:|---:|---:|---|\n";
        for (const Figure &f : g.figures) {
            // Without samples both iterators are end(), so the next line checks for that before it
            // reads them.
            const auto [lo, hi] = std::minmax_element(f.samples.begin(), f.samples.end());
            const QString range = f.samples.empty() ? QStringLiteral("–") : number(*lo) + QStringLiteral(" – ") + number(*hi);
            const QString target = f.limit ? QStringLiteral("≤ ") + number(*f.limit) + QLatin1Char(' ') + f.unit : QStringLiteral("–");
            const QString verdict = !f.limit ? QString() : met(f) ? QStringLiteral("met") : QStringLiteral("**missed**");
            out << "| " << f.what << (f.note.isEmpty() ? QString() : QStringLiteral(" (") + f.note + QLatin1Char(')'))
                << " | " << number(median(f.samples)) << ' ' << f.unit << " | " << range << " | " << f.samples.size()
                << " | " << target << " | " << verdict << " |\n";
        }
    }
    out.flush();
}

int Report::missed() const
{
    int n = 0;
    for (const Group &g : m_groups)
        n += int(std::count_if(g.figures.begin(), g.figures.end(), [](const Figure &f) { return !met(f); }));
    return n;
}
