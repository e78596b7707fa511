#include "IlustracaoDeProduto.h"

#include "CestoDeFruta.h"
#include "Funcoes.h"

const QList<QPointF> IlustracaoDeProduto::base{{0, 0},     {0.5, 0.4}, {0.5, -0.4}, {-0.5, -0.4},
                                              {-0.5, 0.4}, {0.8, 0},   {-0.8, 0},   {0, -0.8}};

IlustracaoDeProduto::IlustracaoDeProduto(QGraphicsItem *parent) : Clip(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void IlustracaoDeProduto::config(int a, int b, qreal largura, qreal altura)
{
    w = largura;
    h = altura;
    const qreal escala = w / 800;
    const QList<QGraphicsItem *> antigos = childItems();
    for (QGraphicsItem *peca : antigos)
        Clip::discard(peca);
    cestos.clear();

    QList<QPointF> padrao = base;
    Funcoes::baralhaArray(padrao);
    posicoes.clear();
    for (const QPointF &p : padrao)
        posicoes << QPointF(int(p.x() * w / 2), int(p.y() * h / 2));
    while (posicoes.size() < kPosicoes) {
        const int x = Funcoes::sorteiaNum(int(w)) - int(w / 2);
        const int y = Funcoes::sorteiaNum(int(h)) - int(h / 2);
        posicoes << QPointF(x, y);
    }

    for (int i = 0; i < a && i < kPosicoes; ++i) {
        auto *cesto = new CestoDeFruta(CestoDeFruta::Fruta::Bola, this);
        cesto->setScale(escala);
        cesto->setPos(posicoes[i]);
        // Nearer baskets (lower on the screen) stand in front of those behind them.
        cesto->setZValue(posicoes[i].y());
        cestos << cesto;
    }
    mudaValorB(b);
}

void IlustracaoDeProduto::mudaValorB(int b)
{
    nLaranjas = b;
    for (CestoDeFruta *cesto : std::as_const(cestos))
        cesto->poeLaranjas(b);
}
