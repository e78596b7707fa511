#pragma once

#include "compare/Regras.h"
#include "platform/Clip.h"

class TextField;

namespace compare {

class Sinal2;

// One comparison: the left value, a place for a sign, the right value.
class ComparaMovie : public Clip {
    Q_OBJECT
public:
    ComparaMovie(double a, double b, bool medidas, QGraphicsItem *parent);

    TextField *A;
    TextField *B;
    Clip *sinal;
    Clip *fundo;
    QString compStatus;
    int ordem = 0;
    Sinal2 *hospede = nullptr;

    // Writes the two values and fits the comparison on the screen.
    void geraComp();
    // Writes these texts and fits the comparison on the screen, as near `xDaLinha` (its row's
    // place in its parent) as it fits.
    void mostra(const Compara::Textos2 &textos, qreal xDaLinha);
    // Whether the sign's place lies under this scene point.
    bool recebeEm(QPointF scenePos) const;
    // Tally marks under each value, in rows of ten, as level 1 shows them.
    void desenhaRisquinhos();

private:
    // Both texts in the largest letters, down to the least readable size, that keep the wider
    // within `larguraMaxima`; gives the wider's width.
    qreal ajustaLetra(qreal larguraMaxima);

    double m_a;
    double m_b;
    bool m_medidas;
};

} // namespace compare
