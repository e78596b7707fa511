#pragma once

#include "platform/Clip.h"

class Button;
class TextField;

// One level's tile: its number, its best medal and, on timed levels, a small clock.
class NivelItem : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kOpacidadeFechado = 0.3;

    NivelItem(bool aberto, int nivel, int pontos, bool temporizado, QGraphicsItem *parent = nullptr);

    Button *but;
    TextField *numb;
    Clip *medalha;
    Clip *relogio;
    int nivel;

    void configItem(bool aberto, int pontos);
    bool aberto() const;
};

// The five medals, from state 1 (score 0) to state 5 (score 4), as every game shows them.
QStringList idsMedalha();
