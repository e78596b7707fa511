/*
 * Keeps the game modules in one list sorted by `descritor.jogo`, and passes each one's factory to
 * `Modulos` under its name. `regista` and `limpa` change both registries together, while `modulos`
 * returns a copy of the list.
 */
#include "kit/Registo.h"

#include "kit/JogoBase.h"
#include "shell/Modulos.h"

#include <algorithm>

namespace {
QList<ModuloDeJogo> &todos()
{
    // Built on first use, so registering also works during static initialisation.
    static QList<ModuloDeJogo> lista;
    return lista;
}
}

QString Registo::regista(ModuloDeJogo modulo)
{
    if (QString erro = modulo.descritor.erro(); !erro.isEmpty())
        return erro;
    Modulos::regista(modulo.descritor.nome, modulo.cria);
    QList<ModuloDeJogo> &lista = todos();
    // Registering a name again replaces its earlier entry.
    lista.removeIf([&](const ModuloDeJogo &m) { return m.descritor.nome == modulo.descritor.nome; });
    const auto depois = std::find_if(lista.begin(), lista.end(), [&](const ModuloDeJogo &m) { return m.descritor.jogo > modulo.descritor.jogo; });
    lista.insert(depois, std::move(modulo));
    return {};
}

QList<ModuloDeJogo> Registo::modulos() { return todos(); }

void Registo::limpa()
{
    todos().clear();
    Modulos::limpa();
}
