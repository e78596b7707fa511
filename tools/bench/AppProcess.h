#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>

// The real app as a process on the offscreen platform, its window 960 × 1600 as in the frame
// figures, with its start-up log on, ended by SIGTERM as a desktop session ends it.
class AppProcess {
public:
    AppProcess(const QString &app, const QStringList &arguments);
    ~AppProcess();

    // Waits for a log line that holds `text`: the milliseconds from the process start to its
    // arrival, or a negative number when it did not come.
    double waitFor(const QString &text, int timeoutMs = 20000);
    // The first number in the last line waited for ("... after 84 ms").
    double numberInLine() const { return m_number; }
    // CPU time of every thread of the process so far, in milliseconds.
    double cpuMs() const;
    // Context switches of every thread so far: how often the process woke up.
    qint64 wakeUps() const;
    // Lets time pass while the log keeps being read, so that the app never blocks on it.
    void idle(int ms);
    // Milliseconds since the process started.
    double elapsed() const { return double(m_clock.nsecsElapsed()) / 1e6; }

private:
    QTemporaryFile m_screen;
    QProcess m_process;
    QElapsedTimer m_clock;
    QByteArray m_pending;
    double m_number = -1;
};
