#pragma once

#include <QLockFile>
#include <QString>

class QWidget;

// One app per data folder: two windows on one store would each write their own players over the
// other's. The first start holds a lock in the folder and answers on a local socket named after
// it; a later start on the same folder asks that window to come to the front and writes nothing.
// A lock left by an app that was killed is taken over, since its process is gone.
class UmaJanela {
public:
    explicit UmaJanela(const QString &dataDir);

    bool primeira() const { return m_primeira; }
    // The first start: from now on a later one brings `janela` to the front, for as long as it
    // lives.
    void atende(QWidget &janela);
    // A later start: asks the first to show its window and says on stderr what came of it. The
    // exit code of this run: 0 once the window is brought to the front, 1 when it could not be
    // reached.
    int chamaPrimeira() const;

private:
    QString m_dir;
    QString m_nome; // of the local socket
    QLockFile m_lock;
    bool m_primeira;
};
