/*
 * Bundles the ball game for the kit: modulo() joins the facts from descritor() with a game factory
 * and the gallery function.
 */
#include "balls/Registo.h"

#include "balls/ApanhaBolas.h"
#include "balls/Galeria.h"

namespace balls {

Descritor descritor()
{
    Descritor d{QStringLiteral("ApanhaBolas"), 7, Niveis::amostra(), QList<int>(Niveis::kNiveis, 0),
                Niveis::niveisAbertos};
    d.pontuacao = Pontuacao::Corrida;
    return d;
}

ModuloDeJogo modulo()
{
    return {descritor(), [] { return new ApanhaBolas; }, fotos};
}

} // namespace balls
