#include "Gallery.h"
#include "JogoSozinho.h"
#include "Jogos.h"
#include "MixerSound.h"
#include "Modulos.h"
#include "Options.h"
#include "QtScheduler.h"
#include "Random.h"
#include "Services.h"
#include "Sons.h"
#include "Startup.h"
#include "Store.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QScreen>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT are caught from the very start, so that one arriving during start-up is
// only taken up once the window exists: then they close it as its close button would, and the
// progress is saved first.
void catchCloseSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void closeOnSignals(Stage &stage)
{
    if (g_signalPipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &stage);
    QObject::connect(notifier, &QSocketNotifier::activated, &stage, [&stage] {
        char byte;
        [[maybe_unused]] auto got = ::read(g_signalPipe[0], &byte, 1);
        stage.close();
    });
}

void showWindow(Stage &stage)
{
    QSize room(Stage::kWidth, Stage::kHeight);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        room = screen->availableGeometry().size() - QSize(0, 48); // leave room for the title bar
    stage.resize(Stage::fittingSize(room));
    stage.show();
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer started;
    started.start();
    // QtMultimedia's FFmpeg backend crashes without an audio device; GStreamer does not.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    catchCloseSignals();
    // Read before the application object, which needs a display: --help and a mistyped option
    // answer anywhere, a terminal without a desktop included.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Options options = Options::parse(arguments);
    if (options.help || !options.error.isEmpty()) {
        if (!options.error.isEmpty())
            std::fprintf(stderr, "%s\n\n", qPrintable(options.error));
        std::fputs(qPrintable(Options::usage()), options.help ? stdout : stderr);
        return options.help ? 0 : 2;
    }
    // The gallery draws off screen, so that it runs where there is no display at all.
    if (!options.galleryDir.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numbix"));
    QApplication::setOrganizationName(QStringLiteral("Numbix"));

    Numbix::prepareApplication();
    if (!options.galleryDir.isEmpty())
        return Gallery::run(options.galleryDir, options.seed);

    QtScheduler scheduler;
    Random random(options.seed ? options.seed : quint64(QDateTime::currentMSecsSinceEpoch()));
    MixerSound sound;
    Services::install(&scheduler, &random, &sound);
    registaJogos();
    // Effects are decoded once the first frame is on screen, so start-up never waits for them.
    scheduler.after(0, [&sound] { sound.preload(Sons::efeitos()); });

    if (!options.game.isEmpty()) {
        JogoSozinho sozinho(options.game, options.dataDir.isEmpty() ? Store::defaultDir() : options.dataDir);
        if (!sozinho.jogo) {
            std::fprintf(stderr, "No game module named %s. Modules: %s\n", qPrintable(options.game),
                         qPrintable(Modulos::nomes().join(QStringLiteral(", "))));
            return 2;
        }
        closeOnSignals(sozinho.stage);
        logStartup(sozinho.stage, started, [] { return true; });
        showWindow(sozinho.stage);
        return app.exec();
    }
    Numbix numbix(options.dataDir);
    closeOnSignals(numbix.stage);
    numbix.logStartup(started);
    showWindow(numbix.stage);
    return app.exec();
}
