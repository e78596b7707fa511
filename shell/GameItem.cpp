/*
 * Lays out one tile and wires its click. The icon, name and stars are all children of the button.
 * A click starts the transition, stores this tile's index as the current game and sends the main
 * view to Jogar, whose entry code reads that index, so it must be set first.
 */
#include "shell/GameItem.h"

#include "pieces/Estrelas.h"
#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "shell/Main.h"
#include "shell/UserDados.h"

namespace {
const QString kArt = QStringLiteral("jogos");
}

GameItem::GameItem(int k, const QString &nome, bool flag, QGraphicsItem *parent)
    : Clip(parent), GameNumber(k), but(new Button(kArt, QStringLiteral("GameItem_but"), this)), GameIcons(new Clip(but)),
      texto(new TextField(16, Paleta::azulEscuro, but)), stars(new Estrelas(but))
{
    QStringList icons;
    for (int i = 1; i <= UserDados::kJogos; ++i)
        icons << QStringLiteral("GameIcons_%1").arg(i);
    GameIcons->setLook(kArt, icons);
    GameIcons->setFrameCount(UserDados::kJogos);
    // Frames count from 1 and games from 0, so game 0 shows GameIcons_1.
    GameIcons->gotoAndStop(k + 1);
    GameIcons->setPos(0, -34);
    // The icon lies over the button and would otherwise be offered the press first.
    GameIcons->setAcceptedMouseButtons(Qt::NoButton);
    texto->setBold(true);
    texto->setWrapWidth(132);
    texto->setAlignment(Qt::AlignHCenter);
    texto->setPlainText(nome);
    texto->shrinkToHeight(44, 12);
    texto->setAnchor(TextField::Anchor::Centre, QPointF(0, 22));
    stars->setPos(0, 62);
    Funcoes::enableBut(but, flag);
    but->accao = [this] {
        Main::tocaTransicao();
        Main::GameNumb = GameNumber;
        if (Main::mainMovie)
            Main::mainMovie->gotoAndStop(QStringLiteral("Jogar"));
    };
}
