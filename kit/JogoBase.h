#pragma once

#include "Clip.h"

#include <functional>

// What every game's root view does the same way; a game adds its own levels and checks.
class JogoBase : public Clip {
    Q_OBJECT
public:
    explicit JogoBase(QGraphicsItem *parent = nullptr);

    // A message in the middle of the screen, inside a curtain named "cortina"; the action
    // runs once, whichever way the child closes it.
    void showMess(const QString &text, std::function<void()> accao = {});
    // Takes the curtain away without running its action.
    void RemoveCortina();
    // Points the child at a control.
    void chamaAtencaoAqui(QGraphicsItem *control);
    // Starts the game again from its first state, on every visit after the first.
    virtual void init() { gotoAndPlay(1); }
    // The help of the game, called by the top bar's help button.
    virtual void FuncaoAjuda() {}
};
