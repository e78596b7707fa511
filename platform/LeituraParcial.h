#pragma once

#include <QByteArray>
#include <QJsonObject>

// What can still be read of a store file that does not parse: a cut end, stray NUL bytes, a
// byte that is not UTF-8 or a number out of range costs only the value it touches. The text is
// cleaned first (bad UTF-8 replaced, control characters escaped inside texts and dropped
// outside them, numbers beyond a double's range brought to its edge) and parsed whole; failing
// that, each top-level key is read on its own, and the players' list element by element, up to
// where the file stops making sense.
QJsonObject leituraParcial(const QByteArray &bytes);
