#pragma once

#include "platform/Clip.h"

#include <functional>

class Button;

// A selector: a clip whose frames are the choices, between a previous and a next button.
class OpcaoGeral : public Clip {
    Q_OBJECT
public:
    OpcaoGeral(Clip *escolhas, std::function<void()> accao, const QString &inicial, QGraphicsItem *parent = nullptr);

    Clip *escolhas;
    Button *prevBut;
    Button *nextBut;
    std::function<void()> accao;

    QString escolha() const { return escolhas->currentLabel(); }

private:
    void muda(int passo);
};
