#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` by `bytes` only once they are known to be on the disk whole: they
// go to a temporary file beside it, every write and the sync are checked, the temporary is read
// back, and only then is it renamed over the old file. On any failure the old file stays as it
// was, nothing is left behind, and `porque` says what went wrong.
//
// QSaveFile is not enough: with Qt 6.4 a small write is buffered, the flush inside commit() fails
// on a full disk, and commit() still renames the empty temporary over the old file.
bool gravaInteiro(const QString &path, const QByteArray &bytes, QString *porque);
