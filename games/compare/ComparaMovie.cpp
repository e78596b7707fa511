#include "ComparaMovie.h"

#include "Main.h"
#include "RegrasCompara.h"
#include "TextField.h"

#include <QGraphicsLineItem>
#include <QPen>
#include <cmath>

namespace {
const QString kArt = QStringLiteral("compara");
const QColor kAzul(0x52, 0x89, 0xC8);
constexpr qreal kLarguraFundo = 400;
constexpr qreal kMargem = 40;
}

ComparaMovie::ComparaMovie(double a, double b, bool medidas, QGraphicsItem *parent)
    : Clip(parent), A(new TextField(30, QColor(0x05, 0x4E, 0x8F))), B(new TextField(30, QColor(0x05, 0x4E, 0x8F))),
      sinal(new Clip(this)), fundo(new Clip(this)), m_a(a), m_b(b), m_medidas(medidas)
{
    setAcceptedMouseButtons(Qt::NoButton);
    fundo->setLook(kArt, QStringLiteral("ComparaMovie_fundo"));
    fundo->setZValue(-1);
    fundo->setAcceptedMouseButtons(Qt::NoButton);
    sinal->setLook(kArt, QStringLiteral("ComparaMovie_sinal"));
    sinal->setAcceptedMouseButtons(Qt::NoButton);
    for (TextField *t : {A, B}) {
        t->setParentItem(this);
        t->setBold(true);
    }
}

void ComparaMovie::geraComp()
{
    const Compara::Textos2 textos = Compara::geraComp(m_a, m_b, m_medidas);
    compStatus = textos.relacao;
    A->setPlainText(textos.esquerda);
    B->setPlainText(textos.direita);
    const qreal maior = qMax(A->boundingRect().width(), B->boundingRect().width());
    const qreal w = 2 * maior + 80;
    const qreal largura = qMax(w, 200.0);
    fundo->setTransform(QTransform::fromScale(largura / kLarguraFundo, 1));
    A->setAnchor(TextField::Anchor::Centre, QPointF(-(largura / 4 + 10), 0));
    B->setAnchor(TextField::Anchor::Centre, QPointF(largura / 4 + 10, 0));
    // Sideways, the comparison stays on the screen however long its numbers are.
    const qreal xGlobal = scenePos().x();
    const qreal minimo = kMargem + largura / 2;
    const qreal maximo = Main::largura - w / 2 - kMargem;
    const qreal alvo = maximo >= minimo ? qBound(minimo, xGlobal, maximo) : Main::largura / 2.0;
    setX(x() + alvo - xGlobal);
}

bool ComparaMovie::recebeEm(QPointF scenePos) const { return sinal->contains(sinal->mapFromScene(scenePos)); }

void ComparaMovie::desenhaRisquinhos()
{
    const QPen fina(kAzul, 1);
    const QPen grossa(kAzul, 4, Qt::SolidLine, Qt::RoundCap);
    auto *linha = new QGraphicsLineItem(0, 50, 0, 335, this);
    linha->setPen(fina);
    const auto risca = [&](double valor, qreal centro) {
        const int n = int(std::lround(valor));
        for (int i = 0; i < n; ++i) {
            const qreal x = centro - 81 + (i % 10) * 18;
            const qreal y = 50 + (i / 10) * 30;
            auto *r = new QGraphicsLineItem(x, y, x, y + 15, this);
            r->setPen(grossa);
        }
    };
    risca(m_a, -110);
    risca(m_b, 110);
}
