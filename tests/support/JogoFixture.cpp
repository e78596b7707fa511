#include "support/JogoFixture.h"

#include "kit/LevelChooser.h"
#include "kit/NivelItem.h"
#include "kit/Registo.h"
#include "platform/Button.h"
#include "platform/Procura.h"

#include <QGraphicsScene>

JogoFixture::JogoFixture(const QList<int> &pontos)
{
    Registo::regista({JogoDeTeste::descritor(), [] { return new JogoDeTeste; }, {}});
    start();
    UserDados ana(QStringLiteral("Ana"), QStringLiteral("3"));
    Lista lista;
    for (int p : pontos)
        lista.push_back(Valor(p));
    *(*ana.getDadosAll())[0].list()->at(0).list() = lista;
    Main::listaUsers.push_back(ana);
    toHome();
}

JogoFixture::~JogoFixture() { Registo::limpa(); }

JogoDeTeste *JogoFixture::abreJogo()
{
    Main::userSelected = 1;
    Main::caminho.push_back({main, QStringLiteral("Games")});
    main->gotoAndStop(QStringLiteral("Games"));
    Main::GameNumb = 0;
    main->gotoAndStop(QStringLiteral("Jogar"));
    env.clock.advance(1000);
    jogo = static_cast<JogoDeTeste *>(main->loaders[0].data());
    return jogo;
}

void JogoFixture::escolheNivel(int nivel)
{
    if (LevelChooser *chooser = procura<LevelChooser>(main->scene()))
        Toque::click(stage.get(), chooser->niveis.value(nivel - 1)->but);
}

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
