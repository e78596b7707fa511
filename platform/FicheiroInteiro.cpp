/*
 * Writes a file by way of a temporary that replaces it in a single rename. gravaInteiro() runs the
 * steps in a fixed order: create, write, sync, set permissions, read back, close, rename, sync the
 * folder. Each step before the folder sync returns early on failure, and Temporario's destructor
 * then clears up. Error texts come from errno, so it has to survive until falha() reads it.
 */
#include "platform/FicheiroInteiro.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Closes the temporary and removes it, unless it has become the file.
class Temporario {
public:
    // The temporary shares the target's folder because rename() cannot cross file systems.
    // mkostemp() fills in the X's inside m_nome, which is then the real name.
    explicit Temporario(const QString &path) : m_nome(QFile::encodeName(path + QStringLiteral(".new-XXXXXX")))
    {
        fd = ::mkostemp(m_nome.data(), O_CLOEXEC);
        m_feito = fd >= 0;
    }
    ~Temporario()
    {
        fecha();
        if (m_feito && !m_renomeado)
            ::unlink(m_nome.constData());
    }
    // fd becomes -1 before the result is known, so the destructor never closes the same descriptor
    // twice.
    bool fecha() { return fd < 0 || ::close(std::exchange(fd, -1)) == 0; }
    bool renomeiaPara(const QByteArray &destino)
    {
        m_renomeado = ::rename(m_nome.constData(), destino.constData()) == 0;
        return m_renomeado;
    }

    int fd;

private:
    QByteArray m_nome;
    bool m_feito;
    bool m_renomeado = false;
};

bool escreveTudo(int fd, const QByteArray &bytes)
{
    // write() may take only part: if 6 of 10 bytes go, the next round offers the other 4.
    for (qsizetype feito = 0; feito < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + feito, size_t(bytes.size() - feito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC; // a write that takes nothing has found no room
        if (n <= 0)
            return false;
        feito += n;
    }
    return true;
}

// What the disk now holds is what was meant, no shorter, no different.
bool conferido(int fd, const QByteArray &bytes)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size != bytes.size())
        return false;
    QByteArray lido(bytes.size(), Qt::Uninitialized);
    for (qsizetype feito = 0; feito < lido.size();) {
        // pread() takes its own offset; the descriptor's position is still at the end after
        // writing.
        const ssize_t n = ::pread(fd, lido.data() + feito, size_t(lido.size() - feito), off_t(feito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        feito += n;
    }
    return lido == bytes;
}

// The old file's permissions, or those a new file gets from the umask.
mode_t modoPara(const QByteArray &destino)
{
    struct stat st {};
    if (::stat(destino.constData(), &st) == 0)
        return st.st_mode & 07777;
    // umask() can only be read by setting it, so the old value goes straight back. A mask of 022
    // gives 0644.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

// A rename is only kept across a power cut once the folder holding it is synced.
void sincronizaPasta(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool gravaInteiro(const QString &path, const QByteArray &bytes, QString *porque)
{
    const auto falha = [&](const char *passo) {
        // Saved first, as building the message may change errno.
        const int erro = errno;
        if (porque)
            *porque = path + QStringLiteral(": ") + QLatin1String(passo) + QStringLiteral(": ") +
                      QString::fromLocal8Bit(std::strerror(erro));
        return false;
    };
    const QByteArray destino = QFile::encodeName(path);
    Temporario tmp(path);
    if (tmp.fd < 0)
        return falha("cannot create a file beside it");
    if (!escreveTudo(tmp.fd, bytes) || ::fsync(tmp.fd) != 0)
        return falha("cannot write it whole");
    // mkostemp() creates the file as 0600; its mode is settled before the rename so that it never
    // appears under the final name with the wrong one.
    if (::fchmod(tmp.fd, modoPara(destino)) != 0)
        return falha("cannot give it its permissions");
    // A wrong size or differing bytes set no errno, so this gives the message a reason in those
    // cases.
    errno = EIO;
    if (!conferido(tmp.fd, bytes))
        return falha("what was written does not read back the same");
    // Closed by hand, since an error reported by close() must still prevent the rename.
    if (!tmp.fecha())
        return falha("cannot write it whole");
    if (!tmp.renomeiaPara(destino))
        return falha("cannot replace it");
    sincronizaPasta(path);
    return true;
}
