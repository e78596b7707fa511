/*
 * Turns scheduler time into frames: tick converts elapsed milliseconds to whole frames, and
 * enterFrame makes each current, refreshes the look, runs the entry actions and then emits
 * frameEntered. m_tick is both the frame subscription and the playing flag. updateLook works out
 * m_bounds, on which boundingRect and paint both rely.
 */
#include "platform/Clip.h"

#include "platform/Art.h"
#include "platform/Services.h"

#include <QGraphicsScene>
#include <QPainter>

namespace {
constexpr int kNameKey = 0x4e414d45;
}

void setName(QGraphicsItem *item, const QString &name) { item->setData(kNameKey, name); }

QString nameOf(const QGraphicsItem *item) { return item->data(kNameKey).toString(); }

Clip::Clip(QGraphicsItem *parent) : QGraphicsObject(parent) {}

// The frame callback captures this, so the subscription must end with the clip.
Clip::~Clip() { stop(); }

void Clip::setFrameCount(int count)
{
    m_frameCount = qMax(1, count);
    // Shrinking from 10 frames to 4 while on 7 leaves the clip on 4 without running that frame's
    // actions.
    m_frame = qMin(m_frame, m_frameCount);
}

void Clip::addLabel(const QString &label, int frame)
{
    setFrameCount(qMax(m_frameCount, frame));
    m_labels.insert(label, frame);
}

QString Clip::currentLabel() const
{
    // The label of the current frame, or of the nearest labelled frame before it.
    QString best;
    int bestFrame = 0;
    for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it)
        if (it.value() <= m_frame && it.value() > bestFrame) {
            best = it.key();
            bestFrame = it.value();
        }
    return best;
}

void Clip::setLook(const QString &file, const QStringList &ids)
{
    m_file = file;
    m_ids = ids;
    setFrameCount(qMax(m_frameCount, int(ids.size())));
    updateLook();
}

QString Clip::lookId() const
{
    if (m_ids.isEmpty())
        return {};
    // The last look holds when ids run out: with 3 ids, frame 5 reads index 2.
    return m_ids.value(qMin(m_frame, int(m_ids.size())) - 1);
}

void Clip::onEnter(int frame, std::function<void()> action) { m_actions.emplace(frame, std::move(action)); }

void Clip::gotoAndStop(int frame)
{
    stop();
    // An unknown label arrives as 0 and lands on frame 1.
    enterFrame(qBound(1, frame, m_frameCount));
}

void Clip::gotoAndPlay(int frame)
{
    // Playing starts before the frame is entered, so that an entry action calling stop has the
    // last word.
    play();
    enterFrame(qBound(1, frame, m_frameCount));
}

void Clip::play()
{
    if (m_tick)
        return;
    // Half a frame in hand, so that ticks a little early or late still move one frame each.
    m_carriedMs = Scheduler::kFrameMs / 2;
    m_tick = Services::scheduler().onFrame([this](int dtMs) { tick(dtMs); });
}

void Clip::stop()
{
    if (m_tick) {
        Services::scheduler().cancel(m_tick);
        m_tick = 0;
    }
}

void Clip::tick(int dtMs)
{
    m_carriedMs += dtMs;
    // Were kFrameMs 33, play would carry 16; a tick of 70 makes 86, so two frames are due and 20
    // ms stay.
    const int due = m_carriedMs / Scheduler::kFrameMs;
    m_carriedMs %= Scheduler::kFrameMs;
    // An entry action that stops the clip, or stops and plays it afresh, ends this catching up.
    const Scheduler::Id playing = m_tick;
    for (int i = 0; i < due && m_tick == playing; ++i)
        enterFrame(m_frame >= m_frameCount ? 1 : m_frame + 1);
}

void Clip::enterFrame(int frame)
{
    m_frame = frame;
    updateLook();
    // An action may move the clip to another frame; the later actions of this frame then
    // belong to a frame that is no longer current and are skipped.
    const auto range = m_actions.equal_range(frame);
    // Copied first: an action added to this frame by one of these waits for the next entry.
    std::vector<std::function<void()>> actions;
    for (auto it = range.first; it != range.second; ++it)
        actions.push_back(it->second);
    for (const auto &action : actions) {
        if (m_frame != frame)
            break;
        action();
    }
    // After a jump made by an action, the signal of the frame jumped to has already gone out
    // before this one.
    Q_EMIT frameEntered(frame);
}

void Clip::updateLook()
{
    const QString id = lookId();
    const QRectF bounds = m_file.isEmpty() || id.isEmpty() ? QRectF() : Art::bounds(m_file, id);
    if (bounds != m_bounds) {
        // Qt's scene index needs this call while boundingRect still gives the old rectangle.
        prepareGeometryChange();
        m_bounds = bounds;
    }
    update();
}

void Clip::setMoving(bool moving)
{
    if (m_moving != moving) {
        m_moving = moving;
        update();
    }
    for (QGraphicsItem *c : childItems())
        if (auto *clip = qobject_cast<Clip *>(c->toGraphicsObject()))
            clip->setMoving(moving);
}

QRectF Clip::boundingRect() const
{
    // Without a look the rectangle stays empty instead of growing to the margins.
    return m_bounds.isNull() ? QRectF() : m_bounds.adjusted(-Art::kMargem, -Art::kMargem, Art::kMargem, Art::kMargem);
}

void Clip::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_bounds.isNull())
        Art::paint(painter, m_file, lookId(), m_bounds, m_picture, m_moving);
}

QGraphicsItem *Clip::child(const QString &name) const
{
    for (QGraphicsItem *c : childItems())
        if (nameOf(c) == name)
            return c;
    return nullptr;
}

void Clip::discard(QGraphicsItem *item)
{
    if (!item)
        return;
    if (auto *object = item->toGraphicsObject()) {
        // Detached at once, so the old parent's child no longer finds it while deletion is
        // pending.
        object->setParentItem(nullptr);
        if (object->scene())
            object->scene()->removeItem(object);
        object->deleteLater();
    } else {
        delete item;
    }
}
