/*
 * Runs timed callbacks, frame ticks and background jobs for one thread's event loop. Timed entries
 * and frame subscribers draw ids from one counter, so cancel and isActive can look an id up in
 * both maps. A background job leaves its answer in a locked queue, then posts a call that drains
 * the queue on the scheduler's own thread; finishBackground drains the same queue directly.
 */
#include "platform/QtScheduler.h"

#include <QTimer>

QtScheduler::QtScheduler(QObject *parent)
    : QObject(parent), m_frameTimer(new QTimer(this))
{
    m_clock.start();
    m_frameTimer->setTimerType(Qt::PreciseTimer);
    m_frameTimer->setInterval(kFrameMs);
    connect(m_frameTimer, &QTimer::timeout, this, &QtScheduler::tickFrames);
    m_background.setMaxThreadCount(1);
    m_background.setExpiryTimeout(-1);
}

QtScheduler::~QtScheduler()
{
    // Jobs still running use the answer queue and its lock, so they must end before the members
    // go.
    m_background.waitForDone();
    for (auto &[id, t] : m_timed)
        delete t.timer;
}

Scheduler::Id QtScheduler::every(int intervalMs, int times, std::function<void()> fn)
{
    const Id id = m_next++;
    auto *timer = new QTimer(this);
    timer->setInterval(qMax(0, intervalMs));
    timer->setTimerType(intervalMs < 100 ? Qt::PreciseTimer : Qt::CoarseTimer);
    connect(timer, &QTimer::timeout, this, [this, id] { fire(id); });
    m_timed.emplace(id, Timed{timer, qMax(0, times), std::move(fn)});
    timer->start();
    return id;
}

void QtScheduler::fire(Id id)
{
    auto it = m_timed.find(id);
    if (it == m_timed.end())
        return;
    // Copied because cancel erases the entry that holds the function. With times 3, remaining goes
    // 3, 2, 1, and the third firing cancels before calling, so the callback already sees its id as
    // inactive; 0 is left alone and repeats.
    auto fn = it->second.fn;
    if (it->second.remaining == 1)
        cancel(id);
    else if (it->second.remaining > 1)
        --it->second.remaining;
    fn();
}

Scheduler::Id QtScheduler::onFrame(std::function<void(int dtMs)> fn)
{
    const Id id = m_next++;
    m_frames.emplace(id, std::move(fn));
    if (!m_frameTimer->isActive()) {
        // Without this the first tick would count the time the frame timer stood idle.
        m_lastFrame = now();
        m_frameTimer->start();
    }
    return id;
}

void QtScheduler::tickFrames()
{
    const qint64 t = now();
    const int dt = frameDt(t - m_lastFrame);
    m_lastFrame = t;
    // Callbacks may subscribe or cancel while we walk, so walk over a snapshot of the ids.
    std::vector<Id> ids;
    ids.reserve(m_frames.size());
    for (const auto &[id, fn] : m_frames)
        ids.push_back(id);
    for (Id id : ids) {
        auto it = m_frames.find(id);
        if (it != m_frames.end()) {
            // The copy keeps the function alive if it cancels its own id.
            auto fn = it->second;
            fn(dt);
        }
    }
    if (m_frames.empty())
        m_frameTimer->stop();
}

void QtScheduler::cancel(Id id)
{
    if (auto it = m_timed.find(id); it != m_timed.end()) {
        it->second.timer->stop();
        // Deferred, since cancel may be running inside this timer's own timeout signal.
        it->second.timer->deleteLater();
        m_timed.erase(it);
        return;
    }
    m_frames.erase(id);
    if (m_frames.empty())
        m_frameTimer->stop();
}

bool QtScheduler::isActive(Id id) const { return m_timed.count(id) || m_frames.count(id); }

void QtScheduler::inBackground(Trabalho work)
{
    m_background.start([this, work = std::move(work)] {
        auto answer = work();
        {
            const std::lock_guard lock(m_answersLock);
            m_answers.push_back(std::move(answer));
        }
        QMetaObject::invokeMethod(this, [this] { answerBackground(); }, Qt::QueuedConnection);
    });
}

void QtScheduler::finishBackground()
{
    // An answer may give more work (the players read at start, then saved for the first time):
    // that is waited for too, or it would reach the disk after the last save.
    do
        m_background.waitForDone();
    while (answerBackground());
}

bool QtScheduler::answerBackground()
{
    // The lock is released before each answer runs, so an answer can itself wait for background
    // work. A posted call that finds the queue already drained does nothing.
    for (bool answered = false;; answered = true) {
        std::function<void()> answer;
        {
            const std::lock_guard lock(m_answersLock);
            if (m_answers.empty())
                return answered;
            answer = std::move(m_answers.front());
            m_answers.pop_front();
        }
        if (answer)
            answer();
    }
}
