#pragma once

#include "platform/Scheduler.h"

#include <deque>
#include <map>

// The tests' clock: time moves only when advance() is called.
class ManualScheduler : public Scheduler {
public:
    Id every(int intervalMs, int times, std::function<void()> fn) override;
    Id onFrame(std::function<void(int dtMs)> fn) override;
    void cancel(Id id) override;
    bool isActive(Id id) const override;
    qint64 now() const override { return m_now; }
    // Background work runs at once, as if the other thread were infinitely fast, unless held:
    // then it waits for finishBackground(), so that a test can act while it is on its way.
    void inBackground(Trabalho work) override;
    void finishBackground() override;
    void holdBackground(bool hold) { m_holdBackground = hold; }
    int backgroundPending() const { return int(m_background.size()); }

    // Fires everything due up to now + ms in time order (ties in the order they were set),
    // including what the callbacks schedule meanwhile.
    void advance(qint64 ms) { run(ms, false); }
    // As advance, but as if one frame took all of ms, as a busy or hurried machine has them: the
    // frame ticks once, at its end, with dtMs the time since the tick before. Timers keep their times.
    void advanceInOneFrame(qint64 ms) { run(ms, true); }
    int pendingCount() const { return int(m_entries.size()); }
    bool frameTicking() const;

private:
    struct Entry {
        qint64 due = 0;
        int interval = 0;
        int remaining = 0; // 0 = until cancelled
        std::function<void()> fn;
        std::function<void(int)> frameFn;
        qint64 lastFrame = 0; // when a frame entry last ticked, or was set
    };
    Id add(Entry entry);
    void run(qint64 ms, bool oneFrame);
    void tickFrame(Entry &e);
    std::map<Id, Entry> m_entries;
    std::deque<Trabalho> m_background;
    bool m_holdBackground = false;
    Id m_next = 1;
    qint64 m_now = 0;
};
