#include "app/UmaJanela.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>
#include <QWidget>
#include <cstdio>

Q_DECLARE_LOGGING_CATEGORY(lcMain)

namespace {

const QByteArray kMostrada = "shown\n";

// The same folder reached by another spelling (a link, "..", a trailing slash) gives the same name.
QString nomeDoSocket(const QString &dir)
{
    const QByteArray caminho = QFileInfo(dir).canonicalFilePath().toUtf8();
    return QStringLiteral("numbix-") +
           QString::fromLatin1(QCryptographicHash::hash(caminho, QCryptographicHash::Sha256).toHex().left(32));
}

} // namespace

UmaJanela::UmaJanela(const QString &dataDir)
    : m_dir(dataDir), m_nome(nomeDoSocket(dataDir)), m_lock(QDir(dataDir).filePath(QStringLiteral("NumbixData.lock")))
{
    // Held for as long as the app runs, however long that is: only a dead holder makes it stale.
    m_lock.setStaleLockTime(0);
    m_primeira = m_lock.tryLock(0);
}

void UmaJanela::atende(QWidget &janela)
{
    // A socket left by a killed app answers no one and would stop this one listening.
    QLocalServer::removeServer(m_nome);
    auto *server = new QLocalServer(&janela);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_nome)) {
        qCWarning(lcMain).noquote() << "A second start on this folder cannot reach this window:" << server->errorString();
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, &janela] {
        while (QLocalSocket *outra = server->nextPendingConnection()) {
            qCDebug(lcMain).noquote() << "Shown at a second start on this folder";
            janela.setWindowState(janela.windowState() & ~Qt::WindowMinimized);
            janela.show();
            janela.raise();
            janela.activateWindow();
            outra->write(kMostrada);
            QObject::connect(outra, &QLocalSocket::disconnected, outra, &QObject::deleteLater);
            outra->disconnectFromServer();
        }
    });
}

int UmaJanela::chamaPrimeira() const
{
    // The first app takes the lock a moment before it listens: a start in between tries again.
    QLocalSocket socket;
    const QDeadlineTimer prazo(3000);
    for (;;) {
        socket.connectToServer(m_nome);
        if (socket.waitForConnected(int(prazo.remainingTime())) || prazo.hasExpired())
            break;
        QThread::msleep(50);
    }
    QByteArray resposta;
    while (socket.state() == QLocalSocket::ConnectedState && !resposta.endsWith('\n') &&
           socket.waitForReadyRead(int(prazo.remainingTime())))
        resposta += socket.readAll();
    resposta += socket.readAll();
    const bool mostrada = resposta == kMostrada;
    std::fprintf(stderr, "Numbix is already open on %s%s\n", qPrintable(QDir::toNativeSeparators(m_dir)),
                 mostrada ? ": its window is brought to the front." : ", and its window could not be reached.");
    return mostrada ? 0 : 1;
}
