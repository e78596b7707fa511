#include "Jogos.h"

#include "JogoAritmetico.h"
#include "MaiorMenorIgual.h"
#include "Modulos.h"

using Aritmetica::Operacao;

// One line per game module, in games-table order: an explicit list, because a linker may drop
// self-registering objects from a static library. A game without a line here opens an empty
// host area.
void registaJogos()
{
    Modulos::regista(QStringLiteral("Soma"), [] { return new JogoAritmetico(Operacao::Soma); });
    Modulos::regista(QStringLiteral("Subt"), [] { return new JogoAritmetico(Operacao::Subt); });
    Modulos::regista(QStringLiteral("Mult"), [] { return new JogoAritmetico(Operacao::Mult); });
    Modulos::regista(QStringLiteral("Div"), [] { return new JogoAritmetico(Operacao::Div); });
    Modulos::regista(QStringLiteral("MaiorMenorIgual"), [] { return new MaiorMenorIgual; });
}
