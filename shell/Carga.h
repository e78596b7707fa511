#pragma once

#include "shell/UserDados.h"

#include <optional>
#include <vector>

class Store;

// What the store keeps for the shell: the players, the language and the music. A setting the
// store does not hold is left unset, for whoever reads it to keep its own.
struct Dados {
    std::vector<UserDados> jogadores;
    std::optional<QString> idioma;
    std::optional<bool> som;
};

// The players, language and sound as read from the store, mended where they must be; *mudou
// tells whether anything was, and then the store keeps the file as it was before its next write.
Dados leDados(Store &store, bool *mudou);
// The players, the language and the sound, in the form the store keeps them.
void poeDados(Store &store, const std::vector<UserDados> &jogadores, const QString &idioma, bool som);
// The language code saved in the store, or the default "pt" when none is.
QString idiomaGuardado(const Store &store);

// The store opened and read as the app starts, on whatever thread: a first run finds no
// players and gets the guest, who is then to be saved.
struct Carga {
    Dados dados;
    bool primeira = false;
};
Carga carrega(Store &store);
