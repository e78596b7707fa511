/*
 * Turns measured samples into a judged table. Report gathers figures into groups as they come, and
 * setReference supplies the median that timings are divided by, so it has to come before print or
 * missed. Those two judge through the same met, so the table and the count agree. The CPU clock
 * and the reference workload give timings a yardstick taken on the same machine.
 */
#include "bench/Figures.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>

// Sorts its own copy, so the caller's samples keep their order. An even count takes the mean of
// the middle two: 4, 1, 3, 2 gives 2.5.
double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// The unit × is no timing, so met compares the ratio itself with 10: 12 ms growing to 150 ms is
// 12.5, a miss.
Figure growth(const QString &what, double atThousandMs, double atTenThousandMs)
{
    const double times = atTenThousandMs / atThousandMs;
    return {QStringLiteral("%1, growth from 1,000 to 10,000 players").arg(what), QStringLiteral("×"), {times}, 10,
            QStringLiteral("%1 → %2 ms, linear is 10×%3")
                .arg(atThousandMs, 0, 'f', 1)
                .arg(atTenThousandMs, 0, 'f', 1)
                .arg(times > 10 ? QStringLiteral(", worse than linear") : QString())};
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
    // Multiline lets ^ match at the start of a line inside the file; a line of 51200 kB comes out
    // as 50.
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024 : 0;
}

namespace {

constexpr QSize kReferenceSize(960, 1600);
// kQuietReferenceMs is a time for this same workload, so changing the size or the number of blends
// shifts the ratios unless that constant is measured again.
constexpr int kReferenceBlends = 28;

// Translucent all over, so that every pixel is blended: Qt copies opaque pixels and skips clear ones.
QImage referencePicture()
{
    QImage picture(kReferenceSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QLinearGradient shade(0, 0, kReferenceSize.width(), kReferenceSize.height());
    shade.setColorAt(0, QColor(230, 90, 40, 60));
    shade.setColorAt(1, QColor(40, 120, 230, 200));
    QPainter(&picture).fillRect(picture.rect(), shade);
    return picture;
}

}

std::vector<double> referenceRuns(int runs)
{
    // Made once and outside the timed span, so no sample pays for drawing the gradient.
    static const QImage picture = referencePicture();
    QImage canvas(kReferenceSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(250, 245, 230));
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        const double before = processCpuMs();
        QPainter painter(&canvas);
        for (int i = 0; i < kReferenceBlends; ++i)
            painter.drawImage(0, 0, picture);
        painter.end();
        ms.push_back(processCpuMs() - before);
    }
    return ms;
}

void Report::group(const QString &title) { m_groups.push_back({title, {}}); }

void Report::add(Figure figure)
{
    if (m_groups.empty())
        group(QString());
    // Printed and flushed at once, so progress shows during a long run even through a pipe.
    std::printf("  %s: %.1f %s\n", qPrintable(figure.what), median(figure.samples), qPrintable(figure.unit));
    std::fflush(stdout);
    m_groups.back().figures.push_back(std::move(figure));
}

void Report::setReference(std::vector<double> atStart, std::vector<double> atEnd)
{
    std::vector<double> both = atStart;
    both.insert(both.end(), atEnd.begin(), atEnd.end());
    m_reference = median(both);
    const QString what = QStringLiteral("reference workload, %1");
    // Goes in at the front, so it prints first while add keeps filling the last group. Its figures
    // carry no limit and never count as missed.
    m_groups.insert(m_groups.begin(), {QStringLiteral("Reference workload (CPU time of %1 blends of a translucent 960 × 1600 picture)")
                                           .arg(kReferenceBlends),
                                       {{what.arg(QStringLiteral("at the start")), QStringLiteral("CPU ms"), std::move(atStart), {}, {}},
                                        {what.arg(QStringLiteral("at the end")), QStringLiteral("CPU ms"), std::move(atEnd), {}, {}},
                                        {what.arg(QStringLiteral("both: what this run's ×ref is")), QStringLiteral("CPU ms"), std::move(both),
                                         {}, {}}}});
}

namespace {

QString number(double v) { return QString::number(v, 'f', v < 10 ? 2 : 1); }

}

// A timing is judged by its ratio, so a slow machine does not fail it: a 16 ms target is 1.73, and
// a median of 30 ms beside a reference of 18.54 ms is 1.62, met.
bool Report::met(const Figure &f) const
{
    if (!f.limit)
        return true;
    const double m = median(f.samples);
    return (f.timing() ? m / m_reference : m) <= *f.limit;
}

void Report::print() const
{
    QTextStream out(stdout);
    for (const Group &g : m_groups) {
        out << "\n### " << g.title << "\n\n";
        out << "| figure | median | ×ref | min – max | runs | target | |\n";
        out << "|---|---:|---:|---:|---:|---:|---|\n";
        for (const Figure &f : g.figures) {
            const double m = median(f.samples);
            // With no samples both iterators are the end, so they are read only after the empty
            // check.
            const auto [lo, hi] = std::minmax_element(f.samples.begin(), f.samples.end());
            const QString range = f.samples.empty() ? QStringLiteral("–") : number(*lo) + QStringLiteral(" – ") + number(*hi);
            const QString ratio = f.timing() ? number(m / m_reference) : QStringLiteral("–");
            QString target = QStringLiteral("–");
            // Turns the ratio back into ms at this run's speed: the 16 ms target with a reference
            // of 18.54 ms shows as 32 ms.
            if (f.limit && f.timing())
                target = QStringLiteral("≤ %1 ×ref (%2 ms)").arg(number(*f.limit), number(*f.limit * m_reference));
            else if (f.limit)
                target = QStringLiteral("≤ ") + number(*f.limit) + QLatin1Char(' ') + f.unit;
            const QString verdict = !f.limit ? QString() : met(f) ? QStringLiteral("met") : QStringLiteral("**missed**");
            out << "| " << f.what << (f.note.isEmpty() ? QString() : QStringLiteral(" (") + f.note + QLatin1Char(')'))
                << " | " << number(m) << ' ' << f.unit << " | " << ratio << " | " << range << " | " << f.samples.size()
                << " | " << target << " | " << verdict << " |\n";
        }
    }
    out.flush();
}

int Report::missed() const
{
    int n = 0;
    for (const Group &g : m_groups)
        n += int(std::count_if(g.figures.begin(), g.figures.end(), [this](const Figure &f) { return !met(f); }));
    return n;
}
