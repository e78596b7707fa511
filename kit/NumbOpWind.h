#pragma once

#include "pieces/Janela.h"

#include <QList>
#include <functional>

class JogoBase;
class NumberMovie;
class QGraphicsPathItem;

// The window of numbers to choose from, in rows of `colunas`. Its origin is the middle of its
// top edge. Touching a number (a whole one, or a decimal written with a comma) passes it to `accao` and closes the window with its curtain.
class NumbOpWind : public Janela {
    Q_OBJECT
public:
    NumbOpWind(const QList<double> &valores, int colunas, int d = 100, const QString &antes = {},
               const QString &depois = {}, bool transparente = false, QGraphicsItem *parent = nullptr);
    NumbOpWind(const QList<int> &valores, int colunas, int d = 100, const QString &antes = {},
               const QString &depois = {}, bool transparente = false, QGraphicsItem *parent = nullptr);

    // The window of a box in a game's problem: in the problem's curtain, so that it closes when
    // the attempt is judged, and under the box, wholly on the screen.
    static NumbOpWind *abreSob(NumberMovie *caixa, const QList<int> &valores, JogoBase *jogo,
                               std::function<void(int)> escolheu);

    QGraphicsPathItem *painel;
    std::function<void(double)> accao;
    int d;
    QList<NumberMovie *> numeros;

protected:
    void aberta() override;

private:
    QPointF sitioSob(const NumberMovie *caixa) const;
};
