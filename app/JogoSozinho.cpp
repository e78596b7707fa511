#include "JogoSozinho.h"

#include "JogoBase.h"
#include "Main.h"
#include "Modulos.h"

#include <QGraphicsScene>

JogoSozinho::JogoSozinho(const QString &nome) : fundo(new Clip), jogo(Modulos::cria(nome))
{
    Main::caminho.clear();
    fundo->setLook(QStringLiteral("fundo"), QStringLiteral("fundo"));
    fundo->setZValue(-10);
    stage.stageScene()->addItem(fundo);
    if (!jogo)
        return;
    stage.stageScene()->addItem(jogo);
    stage.onBackKey = [this] { return jogo->passoAtras(); };
}

JogoSozinho::~JogoSozinho()
{
    delete jogo;
    delete fundo;
}
