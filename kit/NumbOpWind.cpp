#include "kit/NumbOpWind.h"

#include "kit/JogoBase.h"
#include "kit/NumberMovie.h"
#include "pieces/Cortina.h"
#include "pieces/Paleta.h"
#include "shell/Main.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPen>

namespace {
// Between a box and the window it opens.
constexpr qreal kFolgaJanela = 8;
// Between the window and the screen's edges; room, too, for its pop, which overshoots a little.
constexpr qreal kMargemJanela = 24;

QList<double> reais(const QList<int> &inteiros) { return {inteiros.begin(), inteiros.end()}; }
}

NumbOpWind::NumbOpWind(const QList<int> &valores, int colunas, int d_, const QString &antes, const QString &depois,
                       bool transparente, QGraphicsItem *parent)
    : NumbOpWind(reais(valores), colunas, d_, antes, depois, transparente, parent)
{
}

NumbOpWind::NumbOpWind(const QList<double> &valores, int colunas, int d_, const QString &antes, const QString &depois,
                       bool transparente, QGraphicsItem *parent)
    : Janela(QString(), parent), painel(new QGraphicsPathItem(this)), d(d_)
{
    const int linhas = valores.isEmpty() ? 1 : int((valores.size() - 1) / colunas) + 1;
    const qreal largura = (colunas + 1) * d;
    QPainterPath forma;
    forma.addRoundedRect(QRectF(-largura / 2, 0, largura, (linhas + 1) * d), 28, 28);
    painel->setPath(forma);
    painel->setBrush(Paleta::creme);
    painel->setPen(QPen(Paleta::azulEscuro, 6));
    painel->setOpacity(transparente ? 0.45 : 1.0);
    for (int i = 0; i < valores.size(); ++i) {
        auto *n = new NumberMovie(valores[i], true, antes, depois, this);
        n->setLado(0.75 * d);
        n->setPos(-largura / 2 + d + (i % colunas) * d, d + (i / colunas) * d);
        numeros << n;
    }
    gotoAndPlay(1);
}

NumbOpWind *NumbOpWind::abreSob(NumberMovie *caixa, const QList<int> &valores, JogoBase *jogo,
                                std::function<void(int)> escolheu)
{
    auto *janela = new NumbOpWind(valores, 3, 100, {}, {}, false, jogo->cortinaDoProblema());
    janela->setPos(janela->sitioSob(caixa));
    janela->accao = std::move(escolheu);
    return janela;
}

// Under the box; where there is no room for it there, as low as the screen allows, so that the
// row above stays in sight while the child chooses (division's remainder). Across, it is centred
// on the row that holds the box, so that it opens in one place whichever box of the row asks.
QPointF NumbOpWind::sitioSob(const NumberMovie *caixa) const
{
    const QRectF sitioCaixa = caixa->mapRectToScene(caixa->boundingRect() | caixa->childrenBoundingRect());
    const QRectF forma = painel->boundingRect();
    const qreal meia = forma.width() / 2;
    const qreal maisBaixo = Main::altura - kMargemJanela - forma.height();
    const qreal topo = qBound(kMargemJanela, sitioCaixa.bottom() + kFolgaJanela, maisBaixo);
    const QGraphicsItem *linha = caixa->parentItem() ? caixa->parentItem() : caixa;
    const qreal meio = qBound(kMargemJanela + meia, linha->scenePos().x(), Main::largura - kMargemJanela - meia);
    return parentItem()->mapFromScene(QPointF(meio, topo - forma.top()));
}

void NumbOpWind::aberta()
{
    for (NumberMovie *n : std::as_const(numeros))
        n->accao = [this, v = n->valor] {
            for (NumberMovie *outro : std::as_const(numeros))
                outro->accao = nullptr;
            if (accao)
                accao(v);
            fecha();
        };
}
