/*
 * Runs the gallery program once as a process of its own, into a temporary folder, and then judges
 * what it leaves: its exit, its error output and its PNG files. The pictures are checked first by
 * name, against a fixed list and against the games registered in this process, and then by size
 * and by a sample of their colours.
 */
#include "app/Jogos.h"
#include "kit/Registo.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The gallery walks every screen: it doubles as the check that every picture the code asks
// for exists in the artwork, that every button within reach has a name for a screen reader,
// and that no screen comes out blank.
class TestGallery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyScreenIsDrawnWithItsArtwork()
    {
        QTemporaryDir dir;
        QProcess p;
        // NUMBIX_GALLERY is the program's path, a string the build defines; the folder for the
        // shots is its only argument.
        p.start(QStringLiteral(NUMBIX_GALLERY), {dir.path()});
        QVERIFY(p.waitForFinished(120000));
        const QString errors = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(errors));
        // These faults are looked for in the error output itself, so they fail the test even if
        // the program ends with code 0.
        QVERIFY2(!errors.contains(QLatin1String("missing artwork")), qPrintable(errors));
        QVERIFY2(!errors.contains(QLatin1String("unnamed button")), qPrintable(errors));

        const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
        for (const char *name : {"startup.png", "transition.png", "home.png", "options-menu.png", "supporters.png",
                                 "new-player.png", "new-player-typed.png", "home-players.png", "home-long-name.png", "delete-confirmation.png", "notice-not-saved.png",
                                 "games-list-new-player.png", "games-list.png", "level-chooser.png",
                                 "level-chooser-new-player.png", "playing.png", "result-0.png", "result-4.png",
                                 "result-trophy.png", "balloons.png", "confetti.png", "message-window.png",
                                 "Soma-help.png", "Subt-boards.png", "Mult-help.png",
                                 "Div-boards.png", "Div-remainder.png", "Div-choice-window.png", "Div-boards-removed.png",
                                 "MaiorMenorIgual-level-1.png", "MaiorMenorIgual-signs.png", "MaiorMenorIgual-wrong.png",
                                 "MaiorMenorIgual-measures.png", "help-window.png", "options-menu-grown-ups.png",
                                 "grown-ups-gate.png", "grown-ups-gate-number.png", "grown-ups-class.png", "grown-ups-child.png"})
            QVERIFY2(shots.contains(QLatin1String(name)), name);
        // Every game registered brings shots of its own.
        QVERIFY(registaJogos().isEmpty());
        // The gallery's registry lived in its own process, so the games are registered again here.
        // A game named Soma, say, needs at least one file matching Soma-*.png.
        const QList<ModuloDeJogo> modulos = Registo::modulos();
        QVERIFY(!modulos.isEmpty());
        for (const ModuloDeJogo &modulo : modulos) {
            const QString nome = modulo.descritor.nome;
            QVERIFY2(!QDir(dir.path()).entryList({nome + QStringLiteral("-*.png")}).isEmpty(), qPrintable(nome));
        }
        Registo::limpa();
        for (const QString &shot : shots) {
            const QImage image(QDir(dir.path()).filePath(shot));
            // Comes before any pixel is read: a file that does not load has an empty size and
            // stops here.
            QCOMPARE(image.size(), QSize(960, 1600));
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 40)
                for (int x = 0; x < image.width(); x += 40)
                    colours.insert(image.pixel(x, y));
            // One pixel in every 40 each way gives 24 x 40 = 960 samples; at least nine different
            // colours among them tell a drawn screen from a blank one.
            QVERIFY2(colours.size() > 8, qPrintable(shot));
        }
    }
};

// No GUI application is needed here: QImage works without one, and the screens are drawn in the
// other process.
QTEST_GUILESS_MAIN(TestGallery)
#include "tst_gallery.moc"
