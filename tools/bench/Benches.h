#pragma once

#include <QString>

class Report;

// The app's own debug lines would bury the figures.
inline const QString kQuietRules = QStringLiteral("numbix.*.debug=false");

// What every group of figures needs: where the figures go, how many runs make a median, and
// the app to start as a process.
struct Bench {
    Report &report;
    int runs;
    QString app;
};

void benchStartup(const Bench &b);
void benchIdle(const Bench &b);
void benchFrames(const Bench &b);
void benchStore(const Bench &b);
void benchMemory(const Bench &b);
void benchSound(const Bench &b);
void benchReport(const Bench &b);

// The walk of the memory figures, in a process of its own so that nothing measured before
// counts: prints its figures on standard output for benchMemory to read.
int memoryWalk();
