#pragma once

#include "platform/Art.h"
#include "platform/Scheduler.h"

#include <QGraphicsObject>
#include <QHash>
#include <QStringList>
#include <functional>
#include <map>

// A piece with a timeline: numbered frames from 1, named labels, entry actions that run
// whenever a frame is entered, and an optional look per frame (an element of an SVG file).
// Playing advances 30 frames a second by the scheduler's frame clock and loops at the end,
// unless an entry action stops it. It keeps to the clock: a late tick moves it on by every
// frame due since the tick before, each entered in turn with its actions, and only the last
// is shown. Screens are clips too: entering a screen state runs its entry actions.
class Clip : public QGraphicsObject {
    Q_OBJECT
public:
    explicit Clip(QGraphicsItem *parent = nullptr);
    ~Clip() override;

    void setFrameCount(int count);
    int totalFrames() const { return m_frameCount; }
    void addLabel(const QString &label, int frame);
    int frameOf(const QString &label) const { return m_labels.value(label, 0); }
    QString currentLabel() const;
    // The frame's look: element `ids[frame - 1]` of the art file <file>.svg (an empty id draws nothing).
    void setLook(const QString &file, const QStringList &ids);
    void setLook(const QString &file, const QString &id) { setLook(file, QStringList{id}); }
    QString lookId() const;
    void onEnter(int frame, std::function<void()> action);
    void onEnter(const QString &label, std::function<void()> action) { onEnter(frameOf(label), std::move(action)); }

    void gotoAndStop(int frame);
    void gotoAndStop(const QString &label) { gotoAndStop(frameOf(label)); }
    void gotoAndPlay(int frame);
    void gotoAndPlay(const QString &label) { gotoAndPlay(frameOf(label)); }
    void play();
    void stop();
    void nextFrame() { gotoAndStop(m_frame + 1); }
    void prevFrame() { gotoAndStop(m_frame - 1); }
    int currentFrame() const { return m_frame; }
    bool isPlaying() const { return m_tick != 0; }

    // While a clip moves, it and the clips inside it stretch the pictures they have when their
    // size changes, rather than having new ones rendered each frame; once it stops they are
    // drawn exactly again.
    void setMoving(bool moving);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The named child, as artwork-placed parts are found by name ("cortina", "okButInst").
    QGraphicsItem *child(const QString &name) const;
    // Takes the piece off the screen now and deletes it after the current event.
    static void discard(QGraphicsItem *item);

Q_SIGNALS:
    void frameEntered(int frame);

protected:
    virtual void enterFrame(int frame);

private:
    void tick(int dtMs);
    void updateLook();

    int m_frameCount = 1;
    int m_frame = 1;
    QHash<QString, int> m_labels;
    std::multimap<int, std::function<void()>> m_actions;
    QString m_file;
    QStringList m_ids;
    QRectF m_bounds;
    Art::Picture m_picture;
    bool m_moving = false;
    Scheduler::Id m_tick = 0;
    int m_carriedMs = 0; // time towards the next frame while playing
};

// Names a piece so that its parent can find it.
void setName(QGraphicsItem *item, const QString &name);
QString nameOf(const QGraphicsItem *item);
