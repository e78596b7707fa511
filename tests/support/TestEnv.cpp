#include "support/TestEnv.h"

#include "platform/Services.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QTest>

TestEnv::TestEnv(quint64 seed) : random(seed) { Services::install(&clock, &random, &sound); }

TestEnv::~TestEnv()
{
    // Pieces taken off the screen during the test go now, while the services they stop exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Services::install(nullptr, nullptr, nullptr);
}

QRectF mostrado(const QGraphicsItem *item)
{
    if (!item || !item->isVisible())
        return {};
    QRectF r = item->sceneBoundingRect();
    for (const QGraphicsItem *c : item->childItems())
        r |= mostrado(c);
    return r;
}

int pixelsVisiblyApart(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            apart += qMax(qAbs(p.red() - q.red()), qMax(qAbs(p.green() - q.green()), qAbs(p.blue() - q.blue()))) > 24;
        }
    return apart;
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
