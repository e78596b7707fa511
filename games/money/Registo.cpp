/*
 * Describes the game to the kit, taking each level's time from the rules' table in level order,
 * and joins to that a maker of games and the gallery's pictures.
 */
#include "money/Registo.h"

#include "money/BrincarComDinheiro.h"
#include "money/Galeria.h"
#include "money/Regras.h"

namespace money {

Descritor descritor()
{
    Descritor d{QStringLiteral("BrincarComDinheiro"), 5, Dinheiro::amostra(), {}, Dinheiro::niveisAbertos};
    for (const Dinheiro::Nivel &n : Dinheiro::niveis())
        d.tempos << n.tempo;
    return d;
}

ModuloDeJogo modulo()
{
    return {descritor(), [] { return new BrincarComDinheiro; }, fotos};
}

} // namespace money
