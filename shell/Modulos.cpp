/*
 * Maps module names to factories: registering a name again replaces its factory, an unknown name
 * or empty factory yields null, and names are sorted because the hash has no order.
 */
#include "shell/Modulos.h"

#include <QHash>

namespace {
QHash<QString, Modulos::Fabrica> &fabricas()
{
    static QHash<QString, Modulos::Fabrica> todas;
    return todas;
}
}

void Modulos::regista(const QString &nome, Fabrica fabrica) { fabricas().insert(nome, std::move(fabrica)); }

Modulo *Modulos::cria(const QString &nome)
{
    const auto it = fabricas().constFind(nome);
    return it != fabricas().constEnd() && *it ? (*it)() : nullptr;
}

QStringList Modulos::nomes()
{
    QStringList out = fabricas().keys();
    out.sort();
    return out;
}

void Modulos::limpa() { fabricas().clear(); }
