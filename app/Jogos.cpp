#include "app/Jogos.h"

#include "arithmetic/Registo.h"
#include "choices/Registo.h"
#include "compare/Registo.h"

using arithmetic::Aritmetica::Operacao;

// One line per game module, in games-table order: an explicit list, because a linker may drop
// self-registering objects from a static library. A game without a line here opens an empty
// host area.
QStringList registaJogos()
{
    QStringList erros;
    for (ModuloDeJogo modulo : {arithmetic::modulo(Operacao::Soma), arithmetic::modulo(Operacao::Subt),
                                arithmetic::modulo(Operacao::Mult), arithmetic::modulo(Operacao::Div),
                                compare::modulo(),
                                choices::modulo()})
        if (QString erro = Registo::regista(std::move(modulo)); !erro.isEmpty())
            erros << erro;
    return erros;
}
