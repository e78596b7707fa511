#pragma once

#include <QString>

class JogoBase;

// What a game's shots for the gallery may ask of it: the game opened as a child opens it, time
// passing, and the window's picture taken.
class Galeria {
public:
    virtual ~Galeria() = default;

    // The game's level chooser (level 0) or one of its levels just started, opened as a child
    // opens it from the games list of a player well on the way through it, to whom every level
    // is open.
    virtual JogoBase *abre(int nivel) = 0;
    virtual void espera(int ms) = 0;
    // The window as it stands, in a picture named after the module and `nome`.
    virtual void foto(const QString &nome) = 0;
};
