#pragma once

#include "pieces/Janela.h"

#include <functional>

class AnimacaoAjuda;
class Button;

// Plays a game's help animation, which the child can replay, until closed.
class HelpMovieWindow : public Janela {
    Q_OBJECT
public:
    explicit HelpMovieWindow(std::function<void()> accao = {}, QGraphicsItem *parent = nullptr);

    QGraphicsObject *anim;
    Button *closeBut;
    Button *reiniciarBut;
    std::function<void()> accao;

    // Puts the animation in place, resting, with the play button ready.
    void setAnimacao(AnimacaoAjuda *animacao);

protected:
    void aberta() override;

private:
    AnimacaoAjuda *animacao() const;
};
