#pragma once

#include <QByteArray>
#include <QString>

// What must hold of any file the app may find as its store: loading it leaves the guest first
// and every player with scores where the games look for them, and what was loaded saves and
// loads back the same, with nothing left to mend. Empty when all holds, else what broke.
QString verificaDados(const QByteArray &ficheiro);
