#pragma once

#include "platform/Clip.h"

#include <QPainterPath>

class Button;
class Main;
class TextField;
class UserDados;
class UsersMenu;

// One card of the players' carousel: "novo" makes a new player, "convidado" is the guest,
// "jogador" a named player with its avatar and a delete button.
class UserItem : public Clip {
    Q_OBJECT
public:
    // `userData` is none for the new-player card; `k` is the player's index in `listaUsers`.
    UserItem(const UserDados *userData, int k, UsersMenu *menu, QGraphicsItem *parent = nullptr);

    Button *but;
    Button *butDel = nullptr;
    Clip *imagem;
    TextField *texto;
    int User_k;
    int Item_k;
    Main *MainMovie = nullptr;

    // The caption's pill, in the card's coordinates.
    static QPainterPath pilula();

    void activaItem();
    void desactivaItem();
    // The card's press: only the centred card of a resting carousel takes it.
    void selectAction();
    void UserChoice(int userK, int itemK);

private:
    void pedeApagar();

    UsersMenu *m_menu;
};
