/*
 * Runs the app as a child process and measures it from outside, through its log and the Linux
 * /proc files. Standard error is gathered in a buffer that `waitFor` cuts into lines and `idle`
 * keeps filling, so lines that arrive during an idle spell are still there for the next wait. CPU
 * time and context switches are summed over the threads alive at the moment of reading.
 */
#include "bench/AppProcess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

namespace {

QByteArray readProc(const QString &path)
{
    QFile f(path);
    // A thread can end between the listing of its folder and this read; its file then gives empty
    // bytes, which the readers count as 0.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sums a value over the threads of `pid`, read from one file of each thread's folder.
template <typename Read>
double overThreads(qint64 pid, const QString &file, Read read)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    double sum = 0;
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        sum += read(readProc(tasks + QLatin1Char('/') + tid + QLatin1Char('/') + file));
    return sum;
}

}

AppProcess::AppProcess(const QString &app, const QStringList &arguments)
{
    // The platform's own screen is 800 × 800; on this one the first window opens at 960 × 1600,
    // below the room the app leaves for a title bar.
    m_screen.open();
    m_screen.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 960, "height": 1648, "logicalDpi": 96, "dpr": 1}]})");
    // The child opens this file by name, so the text has to leave the write buffer before the
    // process starts.
    m_screen.flush();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + m_screen.fileName());
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("numbix.main.debug=true"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Nobody reads standard output, so it goes to the null device; only standard error carries the
    // log.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setReadChannel(QProcess::StandardError);
    // Started ahead of the process, so the times include the launch itself.
    m_clock.start();
    m_process.start(app, arguments);
}

AppProcess::~AppProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    // SIGTERM leaves the app up to 20 s to finish by itself; only then is it killed, and the last
    // wait collects the ended process.
    if (!m_process.waitForFinished(20000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

double AppProcess::waitFor(const QString &text, int timeoutMs)
{
    const QByteArray wanted = text.toUtf8();
    const qint64 until = m_clock.elapsed() + timeoutMs;
    while (true) {
        qsizetype end;
        // Lines are used up as they are searched: those before the match are dropped, those after
        // it stay for the next call. Waits must therefore follow the order of the log. A partial
        // line stays in the buffer until its newline comes.
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            if (line.contains(wanted)) {
                const double arrived = elapsed();
                const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+(\\.\\d+)?)")).match(QString::fromUtf8(line));
                m_number = m.hasMatch() ? m.captured(1).toDouble() : -1;
                return arrived;
            }
        }
        const qint64 left = until - m_clock.elapsed();
        // The wait also fails when the process ends, so an app that dies early gives -1 without
        // using up the timeout.
        if (left <= 0 || !m_process.waitForReadyRead(int(left)))
            return -1;
        m_pending += m_process.readAllStandardError();
    }
}

void AppProcess::idle(int ms)
{
    const qint64 until = m_clock.elapsed() + ms;
    for (qint64 left = ms; left > 0; left = until - m_clock.elapsed()) {
        if (m_process.waitForReadyRead(int(left)))
            m_pending += m_process.readAllStandardError();
        else if (m_process.state() == QProcess::NotRunning)
            return;
        else
            QThread::msleep(ulong(qMin<qint64>(left, 50)));
    }
}

double AppProcess::cpuMs() const
{
    // The first field of schedstat is the time on a CPU in nanoseconds: finer than the clock
    // ticks of /proc/PID/stat.
    return overThreads(m_process.processId(), QStringLiteral("schedstat"),
                       [](const QByteArray &s) { return s.split(' ').value(0).toDouble() / 1e6; });
}

qint64 AppProcess::wakeUps() const
{
    // Unanchored, so it matches both the voluntary and the nonvoluntary line of a status file: 120
    // and 8 give 128 for that thread.
    const QRegularExpression switches(QStringLiteral("ctxt_switches:\\s+(\\d+)"));
    return qint64(overThreads(m_process.processId(), QStringLiteral("status"), [&](const QByteArray &s) {
        double n = 0;
        for (const QRegularExpressionMatch &m : switches.globalMatch(QString::fromLatin1(s)))
            n += m.captured(1).toDouble();
        return n;
    }));
}
