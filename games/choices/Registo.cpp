#include "choices/Registo.h"

#include "choices/Galeria.h"
#include "choices/QuantasEscolhas.h"
#include "choices/Regras.h"

namespace choices {

// The level chooser shows no clock: the time bar of each level is the game's own.
Descritor descritor()
{
    Descritor d{QStringLiteral("QuantasEscolhas"), 6, Escolhas::amostra(), QList<int>(Escolhas::niveis().size(), 0),
                Escolhas::niveisAbertos};
    d.pontuacao = Pontuacao::BarraDeTempo;
    return d;
}

ModuloDeJogo modulo()
{
    return {descritor(), [] { return new QuantasEscolhas; }, fotos};
}

} // namespace choices
