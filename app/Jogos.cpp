#include "app/Jogos.h"

#include "adultos/Cantinho.h"
#include "arithmetic/Registo.h"
#include "balls/Registo.h"
#include "choices/Registo.h"
#include "compare/Registo.h"
#include "fractions/Registo.h"
#include "money/Registo.h"
#include "treasure/Registo.h"

using arithmetic::Aritmetica::Operacao;

// One line per game module, in games-table order: an explicit list, because a linker may drop
// self-registering objects from a static library. A game without a line here opens an empty
// host area.
QStringList registaJogos()
{
    const QList<ModuloDeJogo> modulos{
        arithmetic::modulo(Operacao::Soma),
        arithmetic::modulo(Operacao::Subt),
        arithmetic::modulo(Operacao::Mult),
        arithmetic::modulo(Operacao::Div),
        compare::modulo(),
        money::modulo(),
        choices::modulo(),
        balls::modulo(),
        treasure::modulo(),
        fractions::modulo(),
    };
    QStringList erros;
    for (const ModuloDeJogo &modulo : modulos)
        if (QString erro = Registo::regista(modulo); !erro.isEmpty())
            erros << erro;
    // The grown-ups' corner reads the games registered.
    adultos::Cantinho::instala();
    return erros;
}
