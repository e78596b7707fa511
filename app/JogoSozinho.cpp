#include "app/JogoSozinho.h"

#include "kit/JogoBase.h"
#include "pieces/Textos.h"
#include "platform/Store.h"
#include "shell/Main.h"
#include "shell/Modulos.h"

#include <QFile>

#include <QGraphicsScene>

namespace {

// The language the players chose, read without touching the store's file: the app alone
// mends or moves aside a file it cannot read.
QString idiomaGuardado(const QString &dataDir)
{
    Store store(dataDir);
    QFile file(store.filePath());
    if (file.open(QIODevice::ReadOnly))
        store.load(file.readAll());
    return Main::idiomaGuardado(store);
}

} // namespace

JogoSozinho::JogoSozinho(const QString &nome, const QString &dataDir) : fundo(new Clip)
{
    // The game takes its texts as it builds its screens, from its very first.
    Main::idioma = idiomaGuardado(dataDir);
    Textos::setIdioma(Main::idioma);
    jogo = static_cast<JogoBase *>(Modulos::cria(nome));
    Main::caminho.clear();
    fundo->setLook(QStringLiteral("fundo"), QStringLiteral("fundo"));
    fundo->setZValue(-10);
    stage.stageScene()->addItem(fundo);
    if (!jogo)
        return;
    stage.stageScene()->addItem(jogo);
    jogo->gotoAndPlay(1);
    stage.onBackKey = [this] { return jogo->passoAtras(); };
}

JogoSozinho::~JogoSozinho()
{
    delete jogo;
    delete fundo;
}
