#pragma once

#include "platform/ManualScheduler.h"
#include "platform/Random.h"
#include "platform/RecordingSound.h"

#include <QPointF>
#include <QRectF>

class QGraphicsItem;
class QImage;
class QGraphicsView;

// The services every test runs on: the manual clock, a seeded source and the sound recorder.
// Made at the start of a test and dropped at its end.
struct TestEnv {
    explicit TestEnv(quint64 seed = 7);
    ~TestEnv();

    ManualScheduler clock;
    Random random;
    RecordingSound sound;
};

// Pointer input through the real view, as a child's finger would give it.
namespace Toque {
void press(QGraphicsView *view, QPointF scenePoint);
void move(QGraphicsView *view, QPointF scenePoint);
void release(QGraphicsView *view, QPointF scenePoint);
void click(QGraphicsView *view, QPointF scenePoint);
// Clicks the centre of an item's visible shape.
void click(QGraphicsView *view, const QGraphicsItem *item);
QPointF centre(const QGraphicsItem *item);
}

// What a piece shows, in scene units: itself and every visible piece inside it (nothing when hidden).
QRectF mostrado(const QGraphicsItem *item);

// Pixels that an eye tells apart: a piece redrawn in parts may round an edge one step off.
int pixelsVisiblyApart(const QImage &a, const QImage &b);
