#pragma once

#include <QtGlobal>
#include <functional>

// Everything that waits or moves goes through one scheduler, so that tests can run a
// 35-second level in microseconds and an idle screen costs no CPU.
class Scheduler {
public:
    using Id = quint64; // never reused
    static constexpr int kFrameMs = 1000 / 30;
    // A frame tick later than this is the app having been put away (the device asleep), not a
    // slow frame: it counts as this late, so that what moves resumes rather than leaps.
    static constexpr int kLongestFrameMs = 1000;

    virtual ~Scheduler() = default;
    // Calls fn every intervalMs, `times` times, or until cancelled when times is 0.
    virtual Id every(int intervalMs, int times, std::function<void()> fn) = 0;
    Id after(int ms, std::function<void()> fn) { return every(ms, 1, std::move(fn)); }
    // 30 frames per second, only while something subscribes. dtMs is the time since the tick
    // before (a new subscriber's first may take in a little from before it subscribed): a busy
    // machine delivers fewer, later ticks, and whatever moves by frames catches up by it.
    virtual Id onFrame(std::function<void(int dtMs)> fn) = 0;
    virtual void cancel(Id) = 0; // safe inside callbacks, and for ids already finished
    virtual bool isActive(Id) const = 0;
    virtual qint64 now() const = 0;

    // Work that would stall a frame (reading or writing the players' file): it runs away from
    // the screen, one job at a time in the order given, and what it returns is then called here,
    // on the thread that gave it, in the same order. The work must touch nothing the screen uses.
    using Trabalho = std::function<std::function<void()>()>;
    virtual void inBackground(Trabalho work) = 0;
    // Waits for every job given so far, and for those their answers give, and calls what they
    // returned: before a last save, which must not be overtaken by an older one still on its
    // way to the disk.
    virtual void finishBackground() = 0;

protected:
    static int frameDt(qint64 sinceLastMs) { return int(qBound(qint64(0), sinceLastMs, qint64(kLongestFrameMs))); }
};
