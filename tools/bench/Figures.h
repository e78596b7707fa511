#pragma once

#include <QString>
#include <optional>
#include <vector>

// The reference workload at its best on the machine the targets were set on (an AMD EPYC virtual
// machine, 15 cores, in a quiet moment): what each target stated in ms was divided by.
constexpr double kQuietReferenceMs = 9.27;

// A target stated in ms on that machine, as a multiple of the reference workload: these machines
// change speed by up to 3× within minutes, and a timing moves with the reference measured beside it.
constexpr double timesRef(double ms) { return ms / kQuietReferenceMs; }

// One measured figure: its samples, summed up by their median, against its target. A figure in
// "ms" or "CPU ms" is a timing: it is also given as a ratio to the run's reference workload, and
// its target is such a ratio (timesRef). Any other figure and its target are absolute.
struct Figure {
    QString what;
    QString unit;
    std::vector<double> samples;
    std::optional<double> limit; // the target: at most this much
    QString note;

    bool timing() const { return unit == QLatin1String("ms") || unit == QLatin1String("CPU ms"); }
};

double median(std::vector<double> samples);

// How a time grows from 1,000 to 10,000 players: the ratio of the two, against 10× for a time
// that grows as the players do; worse than linear misses.
Figure growth(const QString &what, double atThousandMs, double atTenThousandMs);

// CPU time this process has used so far, every thread, in milliseconds.
double processCpuMs();
// A memory line of /proc/self/status ("VmHWM", "VmRSS") in MiB.
double statusMiB(const char *field);

// CPU time of `runs` runs of the reference workload, in milliseconds each: QPainter blending a
// translucent 960 × 1600 picture onto another, the work a frame is made of, a fixed number of times.
std::vector<double> referenceRuns(int runs);

// The figures of one run, printed as a Markdown table under a heading per group.
class Report {
public:
    void group(const QString &title);
    void add(Figure figure);
    // The reference workload measured as the run began and as it ended: the timings are given as
    // ratios to the median of both.
    void setReference(std::vector<double> atStart, std::vector<double> atEnd);
    void print() const;
    int missed() const;

private:
    struct Group {
        QString title;
        std::vector<Figure> figures;
    };
    bool met(const Figure &f) const;
    std::vector<Group> m_groups;
    std::vector<double> m_atStart;
    std::vector<double> m_atEnd;
    double m_reference = 0;
};
