#pragma once

#include "platform/Stage.h"

class Clip;
class JogoBase;

// One game module on a stage of its own, without the shell: no players (it shows its sample
// progress), no top bar, no transition, and a path of its own that starts empty; its texts are
// those of the language saved in `dataDir`, as in the app. For working on one game without
// clicking through the app.
struct JogoSozinho {
    JogoSozinho(const QString &nome, const QString &dataDir);
    ~JogoSozinho();

    Stage stage;
    Clip *fundo;
    JogoBase *jogo = nullptr; // none when no module has that name
};
