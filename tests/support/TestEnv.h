#pragma once

#include "platform/ManualScheduler.h"
#include "platform/Random.h"
#include "platform/RecordingSound.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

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

class Button;
class Stage;

// The keyboard alone, as a child without a pointer plays.
namespace Teclas {
// Tab until the ring is on the button, then Enter; false when Tab never reaches it.
bool carrega(Stage &stage, const Button *alvo);
// A number typed by its digits (in an open window of numbers), then Enter.
void numero(Stage &stage, int v);
// The piece of this handle picked up with Enter, carried by the arrows to `para` (in scene
// units, to the nearest step) and put down with Enter; false when the ring never reaches it.
bool arrasta(Stage &stage, const Button *pega, QPointF para);
}

// What a piece shows, in scene units: itself and every visible piece inside it (nothing when hidden).
QRectF mostrado(const QGraphicsItem *item);

// Whether a finger can aim at the piece: at least 60 units each way on the screen.
bool alvoParaODedo(const QGraphicsItem *item);

// What keeps pieces from standing as a grid read in order, `porLinha` to a row (each row level
// and left to right, each next one lower and starting under the first), none over another:
// empty when nothing does.
QString foraDaGrelha(const QList<const QGraphicsItem *> &pecas, int porLinha);

// Pixels that an eye tells apart: a piece redrawn in parts may round an edge one step off.
int pixelsVisiblyApart(const QImage &a, const QImage &b);
