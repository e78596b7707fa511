/*
 * A clip pairing a button with a caption; the callback is read at each click, so it may be empty
 * or replaced later.
 */
#pragma once

#include "platform/Clip.h"

#include <functional>

class Button;
class TextField;

// A picture button with a caption underneath.
class BotaoGeral : public Clip {
    Q_OBJECT
public:
    BotaoGeral(const QString &art, const QString &picture, const QString &caption, std::function<void()> accao,
               QGraphicsItem *parent = nullptr);

    TextField *texto;
    Button *But;
    std::function<void()> accao;

    void mudaTexto(const QString &newText);
};
