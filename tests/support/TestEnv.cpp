#include "TestEnv.h"

#include "Services.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QTest>

TestEnv::TestEnv(quint64 seed) : random(seed) { Services::install(&clock, &random, &sound); }

TestEnv::~TestEnv()
{
    // Pieces taken off the screen during the test go now, while the services they stop exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Services::install(nullptr, nullptr, nullptr);
}

namespace Toque {

namespace {
QPoint at(QGraphicsView *view, QPointF scenePoint) { return view->mapFromScene(scenePoint); }
}

void press(QGraphicsView *view, QPointF p) { QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(view, p)); }

void move(QGraphicsView *view, QPointF p) { QTest::mouseMove(view->viewport(), at(view, p)); }

void release(QGraphicsView *view, QPointF p) { QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(view, p)); }

void click(QGraphicsView *view, QPointF p)
{
    press(view, p);
    release(view, p);
}

QPointF centre(const QGraphicsItem *item) { return item->mapToScene(item->boundingRect().center()); }

void click(QGraphicsView *view, const QGraphicsItem *item) { click(view, centre(item)); }

} // namespace Toque
