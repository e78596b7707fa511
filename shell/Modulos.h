#pragma once

#include <QStringList>
#include <functional>

class Modulo;

// The game modules by name. The app registers every module in one place; the shell knows them
// only by the names of its games table.
class Modulos {
public:
    // Makes the module's root view, or none when it cannot start.
    using Fabrica = std::function<Modulo *()>;

    static void regista(const QString &nome, Fabrica fabrica);
    static Modulo *cria(const QString &nome);
    static QStringList nomes();
    static void limpa();
};
