#pragma once

#include "platform/Clip.h"

#include <QList>

class GameItem;
class UserDados;

// The games list of the selected player: one tile per game, three to a row, each with the
// player's stars. Building it also brings the player's per-level lists to each game's number of
// levels, in the record itself.
class ListaJogos : public Clip {
    Q_OBJECT
public:
    static constexpr int nColunas = 3;
    static constexpr qreal dx = 150;
    static constexpr qreal dy = 170;
    static constexpr qreal x0 = 0.5 * (480 - (nColunas - 1) * dx);
    static constexpr qreal y0 = 80;

    explicit ListaJogos(QGraphicsItem *parent = nullptr);

    int esteUser;
    UserDados *dados;
    QList<GameItem *> gamesItems;

    // The player's list of game `i` cut or padded with zeros, in place, to the length of the
    // model's; false when the player's field holds no list of scores.
    static bool acertaNiveis(const UserDados &dados, const UserDados &modelo, int i);
};
