#pragma once

#include "kit/Descritor.h"

#include <QList>
#include <functional>

class Galeria;
class JogoBase;

// A game module as the app registers it: its facts, how to make it, and its screens for the
// gallery.
struct ModuloDeJogo {
    Descritor descritor;
    std::function<JogoBase *()> cria;
    std::function<void(Galeria &)> galeria;
};

// The registered game modules; the shell makes them by name.
namespace Registo {
// Registers the module. One whose descriptor disagrees with the games table or the player
// record is refused, and what disagrees is returned.
QString regista(ModuloDeJogo modulo);
// In games-table order.
QList<ModuloDeJogo> modulos();
void limpa();
}
