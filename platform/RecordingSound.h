/*
 * Keeps plays and stops in one list in call order, so that a test can see what came before a stop.
 */
#pragma once

#include "platform/Sound.h"

#include <QStringList>

// Records what was played, for tests to assert on.
class RecordingSound : public Sound {
public:
    struct Play {
        QString file;
        int times;
    };
    void play(const QString &file, int times) override { plays.push_back({file, times}); }
    // Also appears in files(), as an entry named "stopAll".
    void stopAll() override { plays.push_back({QStringLiteral("stopAll"), 0}); }

    QStringList files() const
    {
        QStringList out;
        for (const auto &p : plays)
            out << p.file;
        return out;
    }
    void clear() { plays.clear(); }

    std::vector<Play> plays;
};
