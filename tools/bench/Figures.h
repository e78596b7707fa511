#pragma once

#include <QString>
#include <optional>
#include <vector>

// One measured figure: its samples, summed up by their median, against its target.
struct Figure {
    QString what;
    QString unit;
    std::vector<double> samples;
    std::optional<double> limit; // the target: at most this much
    QString note;
};

double median(std::vector<double> samples);

// CPU time this process has used so far, every thread, in milliseconds.
double processCpuMs();
// A memory line of /proc/self/status ("VmHWM", "VmRSS") in MiB.
double statusMiB(const char *field);

// The figures of one run, printed as a Markdown table under a heading per group.
class Report {
public:
    void group(const QString &title);
    void add(Figure figure);
    void print() const;
    int missed() const;

private:
    struct Group {
        QString title;
        std::vector<Figure> figures;
    };
    std::vector<Group> m_groups;
};
