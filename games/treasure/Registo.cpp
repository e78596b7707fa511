#include "treasure/Registo.h"

#include "treasure/Galeria.h"
#include "treasure/ProcurarTesouro.h"

namespace treasure {

// The first problem of a timed level starts its clock when its instruction is closed.
Descritor descritor()
{
    QList<int> tempos;
    for (const Tesouro::Nivel &n : Tesouro::niveis())
        tempos << n.tempo;
    Descritor d{QStringLiteral("ProcurarTesouro"), 8, Tesouro::amostra(), tempos, Tesouro::niveisAbertos};
    d.relogioAoEntrar = false;
    return d;
}

ModuloDeJogo modulo()
{
    return {descritor(), [] { return new ProcurarTesouro; }, fotos};
}

} // namespace treasure
