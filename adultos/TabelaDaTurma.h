#pragma once

#include "adultos/Progresso.h"
#include "platform/Art.h"
#include "platform/Clip.h"

#include <functional>

class Button;

namespace adultos {

class Rolo;

// A child's ten games' stars in a row of the class table, drawn in one go: a row is the unit
// that scrolls.
class EstrelasDaTurma : public QGraphicsItem {
public:
    EstrelasDaTurma(const Crianca &crianca, QGraphicsItem *parent);
    // The half stars shown for each game.
    const QList<int> &meias() const { return m_meias; }
    QRectF boundingRect() const override;
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QList<int> m_meias;
    // The two star pictures, rendered once and shared by every row.
    Art::Picture m_cheia;
    Art::Picture m_vazia;
};

// The class at a glance: one row per child, one column per game with the game's stars; a row
// opens that child's medals. Rows are made, and their children read, as they scroll into sight.
class TabelaDaTurma : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kAlturaDaLinha = 54;

    // `crianca` reads child i of the `n`.
    TabelaDaTurma(int n, std::function<Crianca(int i)> crianca, std::function<void(int i)> abre,
                  QGraphicsItem *parent = nullptr);

    Rolo *rolo = nullptr; // none for a class without children
    Button *subir;
    Button *descer;
    // The made row of a child, or none while it is out of sight.
    Button *linha(int crianca) const;

private:
    QGraphicsItem *fazLinha(int i, QGraphicsItem *pai);
    void acertaSetas();

    std::function<Crianca(int)> m_crianca;
    std::function<void(int)> m_abre;
};

} // namespace adultos
