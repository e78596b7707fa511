#pragma once

#include "platform/Sound.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

// The app's sound output: every MP3 is decoded once, then all voices are mixed into one audio
// stream by an engine on its own thread, so that a play is heard about 30 ms after the call.
// With no audio device the same engine runs on a silent clock: voices still end on time.
// The debug log of "numbix.sound" says how long after its play each voice was first heard.
class MixerSound : public QObject, public Sound {
public:
    // Files are read from `root` + file name (a resource prefix or a folder ending in '/').
    explicit MixerSound(QString root = QStringLiteral(":/"), QObject *parent = nullptr);
    ~MixerSound() override;

    // Decodes these files in the background so that their first play starts at once.
    void preload(const QStringList &files);
    void play(const QString &file, int times) override;
    void stopAll() override;

    // Voices sounding or waiting for their file to be decoded; 0 once all have ended.
    int activeVoices() const;

private:
    class Engine;
    struct Counters {
        std::atomic<int> posted{0}; // plays handed to the engine thread, not yet taken in
        std::atomic<int> voices{0}; // as last counted by the engine
    };

    Counters m_counters;
    std::unique_ptr<QThread> m_thread;
    Engine *m_engine;
};
