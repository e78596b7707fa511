#pragma once

#include <QString>

class Main;

// Something the child, or the grown-up beside them, must hear of: a message window over a
// curtain, in front of whatever screen is shown, closed by its button or by a touch beside it.
namespace Aviso {

// Shows `frase` followed, on a line of its own, by `onde` (plain text, such as a folder).
void mostra(const QString &frase, const QString &onde);
// Shows `txts` entry `texto` with `onde`, but only once in a run however often it happens
// again: unless that entry has already been shown by this run's main view.
void umaVez(int texto, const QString &onde);

} // namespace Aviso
