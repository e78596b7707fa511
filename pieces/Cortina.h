#pragma once

#include "platform/Clip.h"

#include <functional>

class Button;

// The veil behind every window: it takes every touch outside the window it carries, and a
// touch on it closes it.
class Cortina : public Clip {
    Q_OBJECT
public:
    explicit Cortina(std::function<void()> accao = {}, QGraphicsItem *parent = nullptr);

    Button *backBut;
    std::function<void()> accao;

    // Takes the curtain, and its window with it, off the screen; what was to follow it runs.
    void recolheCortina();
    // What closing it would still do: its exit action, then what was to follow.
    std::function<void()> aindaPorFazer() const;
    // What runs once the child has closed the curtain, whichever way.
    void seguidaDe(std::function<void()> depois);
    // The curtain that holds a piece, if any.
    static Cortina *de(QGraphicsItem *item);

private:
    std::function<void()> m_depois;
};
