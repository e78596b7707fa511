#include "app/Jogos.h"
#include "app/JanelaLembrada.h"
#include "app/JogoSozinho.h"
#include "app/Options.h"
#include "app/Saidas.h"
#include "app/Startup.h"
#include "app/UmaJanela.h"
#include "gallery/Gallery.h"
#include "pieces/Sons.h"
#include "platform/MixerSound.h"
#include "platform/QtScheduler.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Store.h"
#include "shell/Modulos.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QDir>
#include <cstdio>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcMain)

int main(int argc, char *argv[])
{
    QElapsedTimer started;
    started.start();
    // QtMultimedia's FFmpeg backend crashes without an audio device; GStreamer does not.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    Saidas::apanhaSinais();
    // Read before the application object, which needs a display: --help and a mistyped option
    // answer anywhere, a terminal without a desktop included.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Options options = Options::parse(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(options.error), qPrintable(Options::usage()));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(Options::usage()), stdout);
        return 0;
    }
    QApplication::setApplicationName(QStringLiteral("Numbix"));
    QApplication::setOrganizationName(QStringLiteral("Numbix"));
    // So that a desktop matches the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.numbix.Numbix"));
    if (!options.gallery.isEmpty()) {
        // Drawn off screen, so that it runs where there is no display at all; its players live in
        // a folder of its own.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        Numbix::prepareApplication();
        return Gallery::run(options.gallery, options.seed.value_or(1));
    }
    // A game alone saves nothing: only the whole app needs its folder, and only one of it may
    // write there.
    const bool wholeApp = options.game.isEmpty();
    const QString dataDir = options.dataDir.isEmpty() ? Store::defaultDir() : options.dataDir;
    std::optional<UmaJanela> umaJanela;
    if (wholeApp) {
        if (const QString problem = Options::dataDirProblem(dataDir); !problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 2;
        }
        umaJanela.emplace(dataDir);
        if (!umaJanela->primeira()) {
            QCoreApplication core(argc, argv);
            return umaJanela->chamaPrimeira();
        }
    }
    QApplication application(argc, argv);

    Numbix::prepareApplication();

    QtScheduler scheduler;
    // A run drawn from the clock says its seed, so that it can be replayed with --seed.
    const quint64 seed = options.seed.value_or(quint64(QDateTime::currentMSecsSinceEpoch()));
    qCDebug(lcMain).noquote() << "Random draws seeded with" << seed;
    Random random(seed);
    MixerSound sound;
    Services::install(&scheduler, &random, &sound);
    for (const QString &erro : registaJogos())
        qCCritical(lcMain).noquote() << "Game module left out:" << erro;
    // Effects are decoded once the first frame is on screen, so start-up never waits for them.
    scheduler.after(0, [&sound] { sound.preload(Sons::efeitos()); });

    // A run on a data folder of its own keeps its window there too, away from the user's.
    const JanelaLembrada janela(options.dataDir.isEmpty() ? QString() : QDir(dataDir).filePath(QStringLiteral("Numbix.conf")));
    if (!options.game.isEmpty()) {
        JogoSozinho sozinho(options.game, dataDir);
        if (!sozinho.jogo) {
            std::fprintf(stderr, "No game module named %s. Modules: %s\n", qPrintable(options.game),
                         qPrintable(Modulos::nomes().join(QStringLiteral(", "))));
            return 2;
        }
        Saidas::fechamJanela(sozinho.stage);
        logStartup(sozinho.stage, started, [] { return true; });
        janela.mostra(sozinho.stage, options.fullscreen);
        const int saida = application.exec();
        janela.guarda(sozinho.stage);
        return saida;
    }
    Numbix numbix(dataDir);
    umaJanela->atende(numbix.stage);
    Saidas::fechamJanela(numbix.stage);
    numbix.logStartup(started);
    janela.mostra(numbix.stage, options.fullscreen);
    const int saida = application.exec();
    janela.guarda(numbix.stage);
    return saida;
}
