/*
 * Supplies the services a test runs on, measures what pieces show, and plays pointer and keyboard
 * input into the real view. Pointer calls take scene points, map them to the viewport and go out
 * as mouse or touch events, the choice being fixed for the whole run. In touch mode a shared flag
 * remembers whether the finger is down, so press, move and release have to agree on it. Keyboard
 * helpers move the focus ring with Tab and act with Enter.
 */
#include "support/TestEnv.h"

#include "kit/Arrasto.h"
#include "platform/Button.h"
#include "platform/Foco.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QTest>
#include <cmath>

TestEnv::TestEnv(quint64 seed) : random(seed) { Services::install(&clock, &random, &sound); }

TestEnv::~TestEnv()
{
    // Pieces taken off the screen during the test go now, while the services they stop exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The clock, the source and the recorder are members, destroyed after this body, so they still
    // exist while they are being replaced.
    Services::install(nullptr, nullptr, nullptr);
}

QRectF mostrado(const QGraphicsItem *item)
{
    if (!item || !item->isVisible())
        return {};
    QRectF r = item->sceneBoundingRect();
    // Children are united by their own bounds, so a child that sticks out of its parent widens the
    // result, and a hidden one adds nothing.
    for (const QGraphicsItem *c : item->childItems())
        r |= mostrado(c);
    return r;
}

bool alvoParaODedo(const QGraphicsItem *item)
{
    const QRectF alvo = item->sceneBoundingRect();
    return alvo.width() >= 60 && alvo.height() >= 60;
}

QString foraDaGrelha(const QList<const QGraphicsItem *> &pecas, int porLinha)
{
    for (int i = 0; i < pecas.size(); ++i) {
        const QPointF p = pecas[i]->scenePos();
        // With three to a row, piece 4 is held against piece 3: same height, further right. Piece
        // 3 begins a row, so it must be lower than piece 2 and share its x with piece 0. Positions
        // are compared exactly, and `porLinha` must not be 0.
        if (i % porLinha != 0) {
            const QPointF antes = pecas[i - 1]->scenePos();
            if (p.y() != antes.y() || p.x() <= antes.x())
                return QStringLiteral("%1 does not follow %2 in its row").arg(i).arg(i - 1);
        } else if (i > 0 && (p.y() <= pecas[i - 1]->scenePos().y() || p.x() != pecas[0]->scenePos().x())) {
            return QStringLiteral("%1 does not begin a row under the first").arg(i);
        }
        // Each pair is tested once. Pieces that only touch at an edge do not intersect, and a
        // hidden piece, whose area is empty, overlaps nothing.
        for (int k = i + 1; k < pecas.size(); ++k)
            if (mostrado(pecas[i]).intersects(mostrado(pecas[k])))
                return QStringLiteral("%1 and %2 overlap").arg(i).arg(k);
    }
    return {};
}

int pixelsVisiblyApart(const QImage &a, const QImage &b)
{
    // Images of different sizes have no pixel-by-pixel answer; -1 keeps that apart from 0, which
    // means alike.
    if (a.size() != b.size())
        return -1;
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // The channel that differs most decides, and alpha is not looked at. Going from (100,
            // 100, 100) to (124, 90, 100) gives 24 and does not count; a red of 125 would give 25
            // and add one.
            apart += qMax(qAbs(p.red() - q.red()), qMax(qAbs(p.green() - q.green()), qAbs(p.blue() - q.blue()))) > 24;
        }
    return apart;
}

namespace Toque {

namespace {
QPoint at(QGraphicsView *view, QPointF scenePoint) { return view->mapFromScene(scenePoint); }

// NUMBIX_TOQUE=dedo sends every press, move and release as a touch of one finger, as a tablet
// sends it, rather than as the mouse: the same tests then prove the app by touch.
bool comDedo()
{
    static const bool dedo = qgetenv("NUMBIX_TOQUE") == "dedo";
    return dedo;
}

QPointingDevice *dedo()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

bool dedoEmBaixo = false;
} // namespace

void press(QGraphicsView *view, QPointF p)
{
    if (!comDedo()) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(view, p));
        return;
    }
    QTest::touchEvent(view, dedo()).press(0, at(view, p), view->viewport());
    dedoEmBaixo = true;
}

// A finger that is not on the screen points at nothing: with touch, a move between touches is
// the mouse's hover alone.
void move(QGraphicsView *view, QPointF p)
{
    if (comDedo() && dedoEmBaixo)
        QTest::touchEvent(view, dedo()).move(0, at(view, p), view->viewport());
    else
        QTest::mouseMove(view->viewport(), at(view, p));
}

void release(QGraphicsView *view, QPointF p)
{
    if (!comDedo()) {
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(view, p));
        return;
    }
    // A release without a press before it gets one at the same point, so that the touch sequence
    // is complete. The temporary sends its event at the end of the statement, which keeps press
    // ahead of release.
    if (!dedoEmBaixo)
        QTest::touchEvent(view, dedo()).press(0, at(view, p), view->viewport());
    QTest::touchEvent(view, dedo()).release(0, at(view, p), view->viewport());
    dedoEmBaixo = false;
}

void click(QGraphicsView *view, QPointF p)
{
    press(view, p);
    release(view, p);
}

QPointF centre(const QGraphicsItem *item) { return item->mapToScene(item->boundingRect().center()); }

void click(QGraphicsView *view, const QGraphicsItem *item) { click(view, centre(item)); }

} // namespace Toque

namespace Teclas {

bool carrega(Stage &stage, const Button *alvo)
{
    // The bound ends the search when the button cannot take the focus. The ring is checked again
    // afterwards, so arriving on the last Tab still counts.
    for (int i = 0; i < 80 && stage.foco()->focado() != alvo; ++i)
        QTest::keyClick(&stage, Qt::Key_Tab);
    if (stage.foco()->focado() != alvo)
        return false;
    QTest::keyClick(&stage, Qt::Key_Return);
    return true;
}

void numero(Stage &stage, int v)
{
    QTest::keyClicks(&stage, QString::number(v));
    QTest::keyClick(&stage, Qt::Key_Return);
}

bool arrasta(Stage &stage, const Button *pega, QPointF para)
{
    // Taken before the piece is picked up, so the distance is counted from where the handle stood
    // at rest.
    const QPointF de = Toque::centre(pega);
    if (!carrega(stage, pega))
        return false;
    const QPointF falta = para - de;
    // The sign is dropped here and chooses the arrow key below. A distance of 2.4 steps becomes 2
    // presses and one of 2.6 becomes 3, so the piece lands within half a step of the target on
    // each axis.
    const auto passos = [](qreal d) { return int(std::round(std::abs(d) / Arrasto::kPassoDeTecla)); };
    for (int i = 0; i < passos(falta.x()); ++i)
        QTest::keyClick(&stage, falta.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
    for (int i = 0; i < passos(falta.y()); ++i)
        QTest::keyClick(&stage, falta.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(&stage, Qt::Key_Return);
    return true;
}

} // namespace Teclas
