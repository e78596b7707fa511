#include "platform/Button.h"
#include "platform/Stage.h"
#include "support/TestEnv.h"

#include <QGraphicsScene>
#include <QTest>

// A finger on the screen, as a tablet sends it: Qt's touch events through the real view.
class TestDedo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A tap near a button's edge clicks it, the way the pointer reaches it: a finger hovers first
    // (the button grows), then presses (it dips), and its release must still count as on it. The
    // veil of a window, as large as the screen, is closed by a tap at the screen's edge.
    void aTapNearTheEdgeClicks_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QPointF>("toque");
        QTest::newRow("a veil, at the bottom edge") << QRectF(0, 0, 480, 800) << QPointF(240, 780);
        QTest::newRow("a veil, at a corner") << QRectF(0, 0, 480, 800) << QPointF(470, 790);
        QTest::newRow("a button, near its edge") << QRectF(200, 360, 80, 80) << QPointF(278, 400);
    }
    void aTapNearTheEdgeClicks()
    {
        QFETCH(QRectF, area);
        QFETCH(QPointF, toque);
        TestEnv env;
        Stage stage;
        stage.resize(480, 800);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        auto *b = new Button;
        b->setHitArea(area);
        stage.stageScene()->addItem(b);
        int cliques = 0;
        b->accao = [&] { ++cliques; };
        static QPointingDevice *const dedo = QTest::createTouchDevice(); // one finger for the whole run
        const QPoint p = stage.mapFromScene(toque);
        QTest::touchEvent(&stage, dedo).press(0, p, stage.viewport());
        QTest::touchEvent(&stage, dedo).release(0, p, stage.viewport());
        QCOMPARE(cliques, 1);
    }
};

QTEST_MAIN(TestDedo)
#include "tst_dedo.moc"
