#pragma once

#include <QString>

class Main;

// Something the child, or the grown-up beside them, must hear of, but only once in a run however
// often it happens again: a message window over a curtain, in front of whatever screen is shown,
// closed by its button or by a touch beside it.
namespace Aviso {

// Shows `txts` entry `texto` followed, on a line of its own, by `onde` (plain text, such as a
// folder), unless that entry has already been shown by this run's main view.
void umaVez(int texto, const QString &onde);

} // namespace Aviso
