#pragma once

#include "platform/Scheduler.h"

#include <map>

// The tests' clock: time moves only when advance() is called.
class ManualScheduler : public Scheduler {
public:
    Id every(int intervalMs, int times, std::function<void()> fn) override;
    Id onFrame(std::function<void(int dtMs)> fn) override;
    void cancel(Id id) override;
    bool isActive(Id id) const override;
    qint64 now() const override { return m_now; }

    // Fires everything due up to now + ms in time order (ties in the order they were set),
    // including what the callbacks schedule meanwhile.
    void advance(qint64 ms);
    int pendingCount() const { return int(m_entries.size()); }
    bool frameTicking() const;

private:
    struct Entry {
        qint64 due = 0;
        int interval = 0;
        int remaining = 0; // 0 = until cancelled
        std::function<void()> fn;
        std::function<void(int)> frameFn;
    };
    Id add(Entry entry);
    std::map<Id, Entry> m_entries;
    Id m_next = 1;
    qint64 m_now = 0;
};
