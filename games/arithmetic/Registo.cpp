/*
 * Turns an operation's level table into its descriptor, and bundles that with the functions that
 * create the game and photograph it when they are called.
 */
#include "arithmetic/Registo.h"

#include "arithmetic/Galeria.h"
#include "arithmetic/JogoAritmetico.h"

namespace arithmetic {

Descritor descritor(Aritmetica::Operacao op)
{
    const Aritmetica::Jogo &j = Aritmetica::jogo(op);
    Descritor d{j.nome, j.indice, j.amostra, {}, j.niveisAbertos};
    for (const Aritmetica::Nivel &n : j.niveis)
        d.tempos << n.tempo;
    return d;
}

ModuloDeJogo modulo(Aritmetica::Operacao op)
{
    return {descritor(op), [op] { return new JogoAritmetico(op); }, [op](Galeria &galeria) { fotos(op, galeria); }};
}

} // namespace arithmetic
