/*
 * Mounts a tmpfs over a folder for the lifetime of the object; m_porQueNao carries the reason for
 * a failure and, while it is empty, tells the destructor that there is a mount to undo.
 */
#include "support/DiscoPequeno.h"

#include <QByteArray>
#include <QDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

DiscoPequeno::DiscoPequeno(int kib) : DiscoPequeno(QString(), kib) {}

DiscoPequeno::DiscoPequeno(const QString &onde, int kib) : m_path(onde.isEmpty() ? m_dir.path() : onde)
{
    if (::geteuid() != 0) {
        m_porQueNao = QStringLiteral("only the superuser mounts a small disk");
        return;
    }
    const QByteArray opcoes = "size=" + QByteArray::number(kib) + 'k';
    if (::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", 0, opcoes.constData()) != 0)
        m_porQueNao = QStringLiteral("cannot mount a small disk: ") + QString::fromLocal8Bit(std::strerror(errno));
}

DiscoPequeno::~DiscoPequeno()
{
    // Runs before m_dir is destroyed, so the temporary folder is uncovered by the time it is
    // removed. MNT_DETACH lets the unmount go through even while files on the disk are open.
    if (m_porQueNao.isEmpty())
        ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

void DiscoPequeno::enche() const
{
    const QByteArray nome = QFile::encodeName(QDir(path()).filePath(QStringLiteral("filler")));
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // Write sizes go 512, 256, 128 and so on down to 1, each repeated until a write falls short or
    // fails.
    const QByteArray bloco(512, 'x');
    // Down to single bytes, so that not even the tail of the last page is left free.
    for (qsizetype n = bloco.size(); fd >= 0 && n > 0; n /= 2)
        while (::write(fd, bloco.constData(), size_t(n)) == n) {}
    if (fd >= 0)
        ::close(fd);
}
