#pragma once

#include <QString>

// Where sounds go: the mixer in the app, a recorder in tests. Files are named as in the
// assets folder ("sons/clock.mp3").
class Sound {
public:
    virtual ~Sound() = default;
    // Starts a new playback from the beginning, `times` times in a row; playbacks overlap.
    virtual void play(const QString &file, int times) = 0;
    virtual void stopAll() = 0;
};
