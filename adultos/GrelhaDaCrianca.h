#pragma once

#include "adultos/Progresso.h"
#include "platform/Clip.h"

class Estrelas;

namespace adultos {

// A game's medals in one row of a child's grid, drawn in one go, a cell a level.
class MedalhasDoJogo : public QGraphicsItem {
public:
    MedalhasDoJogo(const Jogo &jogo, QGraphicsItem *parent);
    // Each level's medal as drawn: the level chooser's medal state (score + 1, or 1 for a
    // closed level), and whether it is drawn faded as a closed level is.
    QList<int> estados() const;
    const QList<bool> &abertos() const { return m_jogo.abertos; }
    QRectF boundingRect() const override;
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    Jogo m_jogo;
};

// One child's medals: a row per game with its stars as the games list shows them, and a cell
// per level with its medal as the level chooser draws it, a locked level faded as there.
class GrelhaDaCrianca : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kAlturaDaLinha = 56;

    explicit GrelhaDaCrianca(const Crianca &crianca, QGraphicsItem *parent = nullptr);

    // Each game's row: its star gauge and its medals.
    QList<Estrelas *> estrelas;
    QList<MedalhasDoJogo *> medalhas;
};

} // namespace adultos
