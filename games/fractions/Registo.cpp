/*
 * Describes the game from its level table, with one time per level in table order, and supplies
 * its factory.
 */
#include "fractions/Registo.h"

#include "fractions/FraccesChocolate.h"
#include "fractions/Galeria.h"

namespace fractions {

Descritor descritor()
{
    QList<int> tempos;
    for (const Nivel &n : niveis())
        tempos << n.tempo;
    return {QStringLiteral("FraccesChocolate"), 9, amostra(), tempos, niveisAbertos};
}

ModuloDeJogo modulo()
{
    return {descritor(), [] { return new FraccesChocolate; }, fotos};
}

} // namespace fractions
