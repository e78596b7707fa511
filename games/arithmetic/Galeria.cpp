/*
 * Takes a game through chosen levels by script, waiting before each photograph. Addition,
 * subtraction and multiplication stop after the help and the boards; division goes on to answer
 * its problem, confirm it and open a level with a remainder.
 */
#include "arithmetic/Galeria.h"

#include "arithmetic/Conta.h"
#include "arithmetic/ilustracoes/Ilustracao.h"
#include "arithmetic/JogoAritmetico.h"
#include "kit/Galeria.h"
#include "kit/NumberMovie.h"
#include "platform/Button.h"

namespace arithmetic {

namespace {

// Fills every hidden box with its right number, as the child would.
void respondeCerto(JogoAritmetico *jogo)
{
    // The box and the picture are set separately, as in Conta::escolhe, because setting a box here
    // does not go through the window's callback.
    for (NumberMovie *box : std::as_const(jogo->conta->num_mcs))
        if (jogo->conta->butEditaveis.contains(box->but)) {
            box->setNewValor(jogo->conta->valores[box->ordem]);
            jogo->ilustracao->mudaNumero(jogo->conta->valores[box->ordem], box->ordem);
        }
}

} // namespace

void fotos(Aritmetica::Operacao op, Galeria &galeria)
{
    const bool divisao = op == Aritmetica::Operacao::Div;
    galeria.abre(1);
    galeria.espera(1500);
    galeria.foto(QStringLiteral("help"));
    auto *jogo = static_cast<JogoAritmetico *>(galeria.abre(divisao ? 5 : 3));
    galeria.espera(2500);
    galeria.foto(QStringLiteral("boards"));
    if (!divisao)
        return;
    respondeCerto(jogo);
    jogo->validarAccao();
    galeria.espera(130);
    galeria.foto(QStringLiteral("boards-removed"));
    // This level has help, so no boards cover it, and it hides the remainder as well as the
    // quotient.
    galeria.abre(4);
    galeria.espera(1500);
    galeria.foto(QStringLiteral("remainder"));
    jogo->conta->butEditavel->click();
    galeria.espera(400);
    galeria.foto(QStringLiteral("choice-window"));
}

} // namespace arithmetic
