#include "app/Saidas.h"

#include "platform/Stage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_sinais[2] = {-1, -1};
QPointer<Stage> g_janela;
QtMessageHandler g_antes = nullptr;

void aoSinal(int)
{
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(g_sinais[1], &byte, 1);
}

// Qt's X11 connection, once broken, says so in this warning and ends the process at once with
// exit(1), without a quit: the last moment to save is while it is said.
bool ecraPerdido(const QString &mensagem) { return mensagem.startsWith(QLatin1String("The X11 connection broke")); }

void aoAviso(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (g_antes)
        g_antes(tipo, contexto, mensagem);
    if (tipo != QtWarningMsg || !ecraPerdido(mensagem))
        return;
    if (g_janela)
        std::exchange(g_janela, nullptr)->close();
    // Qt's exit(1) would run the static destructors under a window, a scene and sound still
    // alive, which sometimes crashed on the way out. The progress is on the disk by now: the
    // process ends here, with the code Qt gives it.
    std::fflush(nullptr);
    ::_exit(1);
}

} // namespace

void Saidas::apanhaSinais()
{
    // The display's socket, once its server is gone, would end the app with SIGPIPE at the
    // next frame sent, before any save. Ignored, the write fails instead, and Qt tells of the
    // broken connection, which saves.
    std::signal(SIGPIPE, SIG_IGN);
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_sinais) != 0)
        return;
    struct sigaction accao = {};
    accao.sa_handler = aoSinal;
    sigemptyset(&accao.sa_mask);
    accao.sa_flags = SA_RESTART;
    for (int sinal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sinal, &accao, nullptr);
}

void Saidas::fechamJanela(Stage &stage)
{
    if (g_sinais[0] >= 0) {
        auto *notifier = new QSocketNotifier(g_sinais[0], QSocketNotifier::Read, &stage);
        QObject::connect(notifier, &QSocketNotifier::activated, &stage, [&stage] {
            char byte;
            [[maybe_unused]] auto got = ::read(g_sinais[0], &byte, 1);
            stage.close();
        });
    }
    // A quit from the session or from Qt itself leaves the window open; one closed already saved,
    // and the stage closes only once.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &stage, [&stage] { stage.close(); });
    g_janela = &stage;
    g_antes = qInstallMessageHandler(aoAviso);
}
