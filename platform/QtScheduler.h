#pragma once

#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThreadPool>
#include <deque>
#include <map>
#include <mutex>

class QTimer;

// The app's clock: one QTimer per entry, and one shared frame timer that runs only while
// something subscribes to the frame tick.
class QtScheduler : public QObject, public Scheduler {
public:
    explicit QtScheduler(QObject *parent = nullptr);
    ~QtScheduler() override;

    Id every(int intervalMs, int times, std::function<void()> fn) override;
    Id onFrame(std::function<void(int dtMs)> fn) override;
    void cancel(Id id) override;
    bool isActive(Id id) const override;
    qint64 now() const override { return m_clock.elapsed(); }
    void inBackground(Trabalho work) override;
    void finishBackground() override;

private:
    struct Timed {
        QTimer *timer = nullptr;
        int remaining = 0;
        std::function<void()> fn;
    };
    void fire(Id id);
    void tickFrames();
    bool answerBackground(); // whether any answer was waiting

    std::map<Id, Timed> m_timed;
    std::map<Id, std::function<void(int)>> m_frames;
    QTimer *m_frameTimer;
    QElapsedTimer m_clock;
    qint64 m_lastFrame = 0;
    Id m_next = 1;
    QThreadPool m_background; // one thread, so jobs run in the order given
    std::mutex m_answersLock;
    std::deque<std::function<void()>> m_answers;
};
