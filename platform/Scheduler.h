#pragma once

#include <QtGlobal>
#include <functional>

// Everything that waits or moves goes through one scheduler, so that tests can run a
// 35-second level in microseconds and an idle screen costs no CPU.
class Scheduler {
public:
    using Id = quint64; // never reused
    static constexpr int kFrameMs = 1000 / 30;

    virtual ~Scheduler() = default;
    // Calls fn every intervalMs, `times` times, or until cancelled when times is 0.
    virtual Id every(int intervalMs, int times, std::function<void()> fn) = 0;
    Id after(int ms, std::function<void()> fn) { return every(ms, 1, std::move(fn)); }
    // 30 frames per second, only while something subscribes.
    virtual Id onFrame(std::function<void(int dtMs)> fn) = 0;
    virtual void cancel(Id) = 0; // safe inside callbacks, and for ids already finished
    virtual bool isActive(Id) const = 0;
    virtual qint64 now() const = 0;
};
