#pragma once

#include "pieces/AnimacaoAjuda.h"

#include <QList>
#include <QPoint>

namespace treasure {

class Quadricula;

// The help of the lost stars: on a small grid, a square shows its distance; for each square at
// that distance the way there is walked square by square, and a hand puts a star on it; then OK,
// and every star shines. 301 frames, still on the first until the help window's play button.
class HelpAnim3 : public AnimacaoAjuda {
    Q_OBJECT
public:
    static constexpr int kFrames = 301;
    static constexpr int kLado = 4;

    explicit HelpAnim3(QGraphicsItem *parent = nullptr);

    Clip *mao;
    Clip *ok;
    QList<QList<Quadricula *>> quadriculas;
    QPoint pista{1, 1};
    int distancia = 2;

private:
    void monta();
    void frame(int f);
    Quadricula *quadricula(QPoint q) const { return quadriculas[q.x()][q.y()]; }
    QPointF sitio(const QGraphicsItem *peca) const;

    QList<QPoint> m_estrelas;
    Clip *m_tabuleiro;
};

} // namespace treasure
