#include "app/Jogos.h"

#include "arithmetic/JogoAritmetico.h"
#include "compare/MaiorMenorIgual.h"
#include "shell/Modulos.h"

using arithmetic::Aritmetica::Operacao;

// One line per game module, in games-table order: an explicit list, because a linker may drop
// self-registering objects from a static library. A game without a line here opens an empty
// host area.
void registaJogos()
{
    Modulos::regista(QStringLiteral("Soma"), [] { return new arithmetic::JogoAritmetico(Operacao::Soma); });
    Modulos::regista(QStringLiteral("Subt"), [] { return new arithmetic::JogoAritmetico(Operacao::Subt); });
    Modulos::regista(QStringLiteral("Mult"), [] { return new arithmetic::JogoAritmetico(Operacao::Mult); });
    Modulos::regista(QStringLiteral("Div"), [] { return new arithmetic::JogoAritmetico(Operacao::Div); });
    Modulos::regista(QStringLiteral("MaiorMenorIgual"), [] { return new compare::MaiorMenorIgual; });
}
