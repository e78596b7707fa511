#pragma once

#include <QString>
#include <QTemporaryDir>

// A small disk of its own (a tmpfs the test mounts, so only for the superuser), which a test can
// fill to the last byte to see what a save does when the device is full.
class DiscoPequeno {
public:
    explicit DiscoPequeno(int kib = 64);
    // Mounted over a folder that exists, which it hides until the end of the test.
    explicit DiscoPequeno(const QString &onde, int kib = 64);
    ~DiscoPequeno();
    DiscoPequeno(const DiscoPequeno &) = delete;
    DiscoPequeno &operator=(const DiscoPequeno &) = delete;

    // Empty when the disk is there; otherwise why not, for QSKIP.
    QString porQueNao() const { return m_porQueNao; }
    QString path() const { return m_path; }
    // Writes a filler file until the disk takes no more.
    void enche() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_porQueNao;
};
