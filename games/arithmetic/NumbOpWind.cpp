/*
 * Lays the offered numbers out in a grid on a rounded panel and reports the one that is picked.
 * The numbers get their actions in aberta, not in the constructor, and a pick takes the actions
 * from all of them, so that one window gives one answer.
 */
#include "NumbOpWind.h"

#include "Cortina.h"
#include "NumberMovie.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPen>

NumbOpWind::NumbOpWind(const QList<int> &valores, int colunas, int d_, const QString &antes, const QString &depois,
                       bool transparente, QGraphicsItem *parent)
    : Janela(QString(), parent), painel(new QGraphicsPathItem(this)), d(d_)
{
    // Rounds up: 7 values in 3 columns need 6 / 3 + 1 = 3 rows.
    const int linhas = valores.isEmpty() ? 1 : int((valores.size() - 1) / colunas) + 1;
    const qreal largura = (colunas + 1) * d;
    QPainterPath forma;
    forma.addRoundedRect(QRectF(-largura / 2, 0, largura, (linhas + 1) * d), 28, 28);
    painel->setPath(forma);
    painel->setBrush(QColor(0xFE, 0xFD, 0xA3));
    painel->setPen(QPen(QColor(0x05, 0x4E, 0x8F), 6));
    painel->setOpacity(transparente ? 0.45 : 1.0);
    for (int i = 0; i < valores.size(); ++i) {
        auto *n = new NumberMovie(valores[i], true, antes, depois, this);
        n->setLado(0.75 * d);
        // With 3 columns and d = 60 the panel is 240 wide and the centres fall at -60, 0 and 60.
        n->setPos(-largura / 2 + d + (i % colunas) * d, d + (i / colunas) * d);
        numeros << n;
    }
    gotoAndPlay(1);
}

void NumbOpWind::aberta()
{
    for (NumberMovie *n : std::as_const(numeros))
        n->accao = [this, v = int(n->valor)] {
            for (NumberMovie *outro : std::as_const(numeros))
                outro->accao = nullptr;
            if (accao)
                accao(v);
            fecha();
        };
}
