/*
 * Describes the comparison game to the program: one time per level in table order, a factory for a
 * new game and its gallery function.
 */
#include "compare/Registo.h"

#include "compare/Galeria.h"
#include "compare/MaiorMenorIgual.h"
#include "compare/Regras.h"

namespace compare {

Descritor descritor()
{
    Descritor d{QStringLiteral("MaiorMenorIgual"), 4, Compara::amostra(), {}, Compara::niveisAbertos};
    for (const Compara::Nivel &n : Compara::niveis())
        d.tempos << n.tempo;
    return d;
}

ModuloDeJogo modulo()
{
    return {descritor(), [] { return new MaiorMenorIgual; }, fotos};
}

} // namespace compare
