#pragma once

#include "platform/Clip.h"

class Button;
class Estrelas;
class TextField;

// One tile of the games list: the game's icon, its name and the player's stars for it.
class GameItem : public Clip {
    Q_OBJECT
public:
    GameItem(int k, const QString &nome, bool flag, QGraphicsItem *parent = nullptr);

    int GameNumber;
    Button *but;
    Clip *GameIcons;
    TextField *texto;
    Estrelas *stars;
};
