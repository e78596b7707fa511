#include "platform/ManualScheduler.h"

#include <QCoreApplication>
#include <QEvent>

Scheduler::Id ManualScheduler::add(Entry entry)
{
    const Id id = m_next++;
    m_entries.emplace(id, std::move(entry));
    return id;
}

Scheduler::Id ManualScheduler::every(int intervalMs, int times, std::function<void()> fn)
{
    const int interval = qMax(0, intervalMs);
    // A `times` of 0 or less is stored as 0, meaning no limit.
    return add({m_now + interval, interval, qMax(0, times), std::move(fn), {}});
}

Scheduler::Id ManualScheduler::onFrame(std::function<void(int dtMs)> fn)
{
    return add({m_now + kFrameMs, kFrameMs, 0, {}, std::move(fn), m_now});
}

void ManualScheduler::cancel(Id id) { m_entries.erase(id); }

void ManualScheduler::inBackground(Trabalho work)
{
    m_background.push_back(std::move(work));
    if (!m_holdBackground)
        finishBackground();
}

void ManualScheduler::finishBackground()
{
    // A job's answer may give more work; it joins the queue and runs in its turn.
    while (!m_background.empty()) {
        const Trabalho work = std::move(m_background.front());
        m_background.pop_front();
        if (const auto answer = work())
            answer();
    }
}

bool ManualScheduler::isActive(Id id) const { return m_entries.count(id) > 0; }

bool ManualScheduler::frameTicking() const
{
    for (const auto &[id, e] : m_entries)
        if (e.frameFn)
            return true;
    return false;
}

void ManualScheduler::tickFrame(Entry &e)
{
    const int dt = frameDt(m_now - e.lastFrame);
    e.lastFrame = m_now;
    e.due = m_now + e.interval;
    // Copied: the callback may cancel its own entry while running.
    auto fn = e.frameFn;
    fn(dt);
}

void ManualScheduler::run(qint64 ms, bool oneFrame)
{
    const qint64 end = m_now + qMax<qint64>(0, ms);
    // One frame ticks once, at its end, however long it took: whatever subscribed before then ticks there.
    const auto dueOf = [oneFrame, end](const Entry &e) { return oneFrame && e.frameFn && e.lastFrame < end ? end : e.due; };
    for (;;) {
        // The earliest due entry; among equals the one set first (lowest id).
        auto next = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (dueOf(it->second) <= end && (next == m_entries.end() || dueOf(it->second) < dueOf(next->second)))
                next = it;
        if (next == m_entries.end())
            break;
        Entry &e = next->second;
        m_now = qMax(m_now, dueOf(e));
        const bool last = e.remaining == 1;
        if (e.frameFn) {
            tickFrame(e);
        } else {
            auto fn = e.fn;
            if (last)
                m_entries.erase(next);
            else {
                if (e.remaining > 1)
                    --e.remaining;
                e.due += qMax(1, e.interval);
            }
            fn();
        }
    }
    m_now = end;
    // Pieces removed from the scene are deleted after the event that removed them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
