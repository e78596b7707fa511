/*
 * Starts the shell with one registered game and one named player, then goes home, so that a test
 * can open the game through the route and read the scores back.
 */
#include "support/JogoFixture.h"

#include "kit/Registo.h"

JogoFixture::JogoFixture(const QList<int> &pontos)
{
    Registo::regista({JogoDeTeste::descritor(), [] { return new JogoDeTeste; }, {}});
    start();
    UserDados ana(QStringLiteral("Ana"), QStringLiteral("3"));
    Lista lista;
    for (int p : pontos)
        lista.push_back(Valor(p));
    *(*ana.getDadosAll())[0].list()->at(0).list() = lista;
    // Ana has to land at index 1, the place that abreJogo() and pontosDoJogador() use.
    Main::listaUsers.push_back(ana);
    toHome();
}

JogoFixture::~JogoFixture() { Registo::limpa(); }

JogoDeTeste *JogoFixture::abreJogo()
{
    // The cast relies on the module registered in the constructor, whose factory makes a
    // JogoDeTeste.
    jogo = static_cast<JogoDeTeste *>(rota().abre(1, 0));
    return jogo;
}

void JogoFixture::escolheNivel(int nivel) { rota().escolheNivel(jogo, nivel); }

QStringList JogoFixture::caminho() const
{
    QStringList out;
    for (const Passo &p : Main::caminho)
        out << (p.view == main ? QString() : QStringLiteral("jogo:")) + p.label;
    return out;
}

ListaPtr JogoFixture::pontosDoJogador() const
{
    return (*Main::listaUsers[1].getDadosAll())[0].list()->at(0).list();
}
