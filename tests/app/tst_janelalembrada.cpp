#include "app/JanelaLembrada.h"
#include "platform/Stage.h"
#include "support/TestEnv.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestJanelaLembrada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first run opens as large as the room allows in portrait; a remembered size comes back
    // as it was, kept within the room; a size too small for a child is not taken up.
    void theSizeForTheRoom_data()
    {
        QTest::addColumn<QSize>("lembrado");
        QTest::addColumn<QSize>("espaco");
        QTest::addColumn<QSize>("tamanho");
        QTest::newRow("first run, a landscape screen") << QSize() << QSize(1920, 1032) << QSize(619, 1032);
        QTest::newRow("first run, a tall phone") << QSize() << QSize(1080, 2300) << QSize(1080, 1800);
        QTest::newRow("as it was") << QSize(700, 900) << QSize(1920, 1032) << QSize(700, 900);
        QTest::newRow("kept within a smaller screen") << QSize(1200, 2000) << QSize(1366, 720) << QSize(1200, 720);
        QTest::newRow("too small to play") << QSize(100, 80) << QSize(1920, 1032) << QSize(619, 1032);
    }
    void theSizeForTheRoom()
    {
        QFETCH(QSize, lembrado);
        QFETCH(QSize, espaco);
        QFETCH(QSize, tamanho);
        QCOMPARE(JanelaLembrada::tamanhoPara(lembrado, espaco), tamanho);
    }

    // Closed at a size, or full screen, the window opens so at the next run; asked for full
    // screen, it opens full screen whatever the last run did.
    void theWindowComesBackAsItWasClosed()
    {
        TestEnv env;
        QTemporaryDir dir;
        const QString ficheiro = dir.filePath(QStringLiteral("Numbix.conf"));
        const JanelaLembrada janela(ficheiro);
        {
            Stage stage;
            janela.mostra(stage, false);
            QVERIFY(!stage.isFullScreen());
            stage.resize(500, 700); // within the offscreen screen
            janela.guarda(stage);
        }
        {
            Stage stage;
            janela.mostra(stage, false);
            QCOMPARE(stage.size(), QSize(500, 700));
            QVERIFY(!stage.isFullScreen());
            stage.showFullScreen();
            janela.guarda(stage);
        }
        QVERIFY(QSettings(ficheiro, QSettings::IniFormat).value(QStringLiteral("janela/ecraInteiro")).toBool());
        {
            Stage stage;
            janela.mostra(stage, false);
            QVERIFY(stage.windowState().testFlag(Qt::WindowFullScreen));
            stage.showNormal();
            janela.guarda(stage);
        }
        {
            Stage stage;
            janela.mostra(stage, true);
            QVERIFY(stage.windowState().testFlag(Qt::WindowFullScreen));
        }
    }
};

QTEST_MAIN(TestJanelaLembrada)
#include "tst_janelalembrada.moc"
