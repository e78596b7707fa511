#pragma once

#include "balls/Campo.h"

namespace balls {

// A run of the expanded program over a level's layout, one 100 ms tick at a time: what the
// field shows and when it ends, apart from any picture.
//
// A step moves the character 15 % of a cell each tick until it is within 4 units of the next
// cell, where it is set exactly and the first ball there is taken; it then rests four ticks and
// the tick after them ends the step. A turn shows its middle picture for one tick, the new
// facing for another, and ends on the third. When a command ends the run is won if no ball is
// left, lost if the character stands off the field or the program is done, and otherwise the
// next command starts at once.
class Corrida {
public:
    static constexpr int kTiqueMs = 100;
    static constexpr qreal kAvanco = 0.15;
    static constexpr int kPerto = 4;   // units from the next cell at which a step arrives
    static constexpr int kApanha = 5;  // units within which a ball is taken
    static constexpr int kDescanso = 4;
    static constexpr int kTiquesDaVolta = 3;

    enum class Fim { Correndo, Apanhou, SaiuFora, Faltam };

    Corrida(const Layout &layout, QList<Comando> programa);

    // What one tick brought.
    struct Tique {
        int bola = -1;         // the index in listaPts of the ball taken, -1 for none
        bool comandoAcabou = false;
    };
    // The first command starts; a run of no commands is lost at once.
    void arranca();
    Tique tick();

    Fim fim() const { return m_fim; }
    bool correndo() const { return m_fim == Fim::Correndo; }
    // The command being run, from 0, in the program run.
    int comando() const { return m_comando; }
    const QList<Comando> &programa() const { return m_programa; }
    QPointF posicao() const { return m_pos; }
    QPoint celula() const { return m_celula; }
    Campo::Facing facing() const { return m_facing; }
    // While a turn is shown: its tick, from 1; 0 otherwise.
    int tiqueDaVolta() const { return correndo() && m_fase == Fase::Roda ? m_tiques : 0; }
    // The balls still on the field, by their index in the layout.
    const QList<int> &bolas() const { return m_bolas; }
    // The cells left by a step, in order, one trail mark each.
    const QList<QPoint> &rastos() const { return m_rastos; }

private:
    void comecaComando();
    void acabaComando();
    int apanhaBola();

    QList<QPoint> m_pontos;
    QList<Comando> m_programa;
    QList<int> m_bolas;
    QList<QPoint> m_rastos;
    QPoint m_celula;
    QPointF m_pos;
    QPointF m_alvo;
    Campo::Facing m_facing;
    int m_comando = 0;
    // Where the command stands: walking to the next cell, resting on it, or turning; and the
    // ticks it has spent there.
    enum class Fase { Anda, Descansa, Roda };
    Fase m_fase = Fase::Anda;
    int m_tiques = 0;
    Fim m_fim = Fim::Correndo;
};

} // namespace balls
