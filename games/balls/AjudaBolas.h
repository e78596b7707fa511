#pragma once

#include "balls/Campo.h"
#include "pieces/AnimacaoAjuda.h"

namespace balls {

class CampoDeBolas;
class ComandLines;

// A help animation: a hand presses the panel's buttons, the program grows on a small display,
// OK, and the robot runs it on a small field. Still on its first frame until the help window's
// play button starts it.
class AjudaBolas : public AnimacaoAjuda {
    Q_OBJECT
public:
    enum class Alvo { Frente, RodaE, RodaD, Repetir, MudaLinha, Ok };
    static constexpr int kFramesPorToque = 18;

    AjudaBolas(const Layout &layout, QList<Alvo> toques, QGraphicsItem *parent = nullptr);

    Clip *mao;
    ComandLines *linhas = nullptr;
    CampoDeBolas *campo = nullptr;
    QList<Clip *> botoes; // forward, left, right, repeat, OK; change line is the display's

private:
    void monta();
    void toque(int i, int f);
    QPointF sitio(Alvo alvo) const;
    QGraphicsItem *peca(Alvo alvo) const;
    void corre();

    Layout m_layout;
    QList<Alvo> m_toques;
    Clip *m_visor;
};

// Two steps, a left turn, two steps: three balls.
class HelpAnim1 : public AjudaBolas {
    Q_OBJECT
public:
    explicit HelpAnim1(QGraphicsItem *parent = nullptr);
};

// Two left turns on the first line; on the second a step done three times and a left turn,
// all of it twice: six balls with one press of forward.
class HelpAnim2 : public AjudaBolas {
    Q_OBJECT
public:
    explicit HelpAnim2(QGraphicsItem *parent = nullptr);
};

} // namespace balls
