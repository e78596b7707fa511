#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/TextInput.h"
#include "support/TestEnv.h"

#include <QGraphicsScene>
#include <QPixmapCache>
#include <QTest>

// What the window shows, with each piece kept as a pixmap between frames, is what the pieces
// hold: the same picture as drawn afresh.
class TestStage : public QObject {
    Q_OBJECT

    static QImage afresh(Stage &stage)
    {
        QPixmapCache::clear();
        return stage.grab().toImage();
    }

private Q_SLOTS:
    void aTextChangedInPlaceShowsTheChange()
    {
        TestEnv env;
        Stage stage;
        stage.resize(960, 1600);
        auto *texto = new TextField(24, Qt::black);
        texto->setWrapWidth(300);
        texto->setPlainText(QStringLiteral("Maria"));
        texto->setAnchor(TextField::Anchor::TopLeft, QPointF(90, 200));
        stage.stageScene()->addItem(texto);
        stage.grab();
        QCOMPARE(texto->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
        texto->setAlignment(Qt::AlignRight); // the same size, the letters elsewhere
        const QImage shown = stage.grab().toImage();
        QCOMPARE(pixelsVisiblyApart(shown, afresh(stage)), 0);
    }

    void aFieldBeingTypedInIsDrawnAfresh()
    {
        TestEnv env;
        Stage stage;
        auto *campo = new TextInput(20, 300, 30, Qt::black);
        stage.stageScene()->addItem(campo);
        stage.grab();
        QCOMPARE(campo->cacheMode(), QGraphicsItem::NoCache);
    }
};

QTEST_MAIN(TestStage)
#include "tst_stage.moc"
