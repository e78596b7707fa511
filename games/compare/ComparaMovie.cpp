#include "compare/ComparaMovie.h"

#include "pieces/Paleta.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QFont>
#include <QGraphicsLineItem>
#include <QPen>
#include <cmath>

namespace compare {

namespace {
const QString kArt = QStringLiteral("compara");
const QColor kAzul(0x52, 0x89, 0xC8);
constexpr qreal kLarguraFundo = 400;
constexpr qreal kLarguraMinima = 200;
constexpr int kLetra = 30;
constexpr int kLetraMinima = 18;
// Between the docking place and a text: digits that touch the sign read as part of it.
constexpr qreal kFolgaDoSinal = 8;
// Between a text and the background's rounded end.
constexpr qreal kBorda = 20;
// Between the background and the screen's edge: inside the panel behind the comparisons.
constexpr qreal kMargem = 20;
}

ComparaMovie::ComparaMovie(double a, double b, bool medidas, QGraphicsItem *parent)
    : Clip(parent), A(new TextField(kLetra, Paleta::azulEscuro)), B(new TextField(kLetra, Paleta::azulEscuro)),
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

void ComparaMovie::geraComp() { mostra(Compara::geraComp(m_a, m_b, m_medidas), x()); }

void ComparaMovie::mostra(const Compara::Textos2 &textos, qreal xDaLinha)
{
    compStatus = textos.relacao;
    A->setPlainText(textos.esquerda);
    B->setPlainText(textos.direita);
    // Each text has the room between the docking place and the background's end, and the
    // background is never wider than the screen: long measures take smaller letters.
    const qreal inicio = sinal->boundingRect().right() + kFolgaDoSinal;
    const qreal maiorMetade = Stage::kWidth / 2.0 - kMargem;
    const qreal texto = ajustaLetra(maiorMetade - kBorda - inicio);
    const qreal metade = qMax(kLarguraMinima / 2, inicio + texto + kBorda);
    fundo->setTransform(QTransform::fromScale(2 * metade / kLarguraFundo, 1));
    const qreal centro = (inicio + metade - kBorda) / 2;
    A->setAnchor(TextField::Anchor::Centre, QPointF(-centro, 0));
    B->setAnchor(TextField::Anchor::Centre, QPointF(centro, 0));
    // At its row's place when it fits there; otherwise as near it as the screen allows.
    const qreal naLinha = parentItem() ? parentItem()->mapToScene(xDaLinha, 0).x() : xDaLinha;
    const qreal noEcra = qBound(kMargem + metade, naLinha, Stage::kWidth - kMargem - metade);
    setX(xDaLinha + noEcra - naLinha);
}

qreal ComparaMovie::ajustaLetra(qreal larguraMaxima)
{
    const auto maiorTexto = [this] { return qMax(A->boundingRect().width(), B->boundingRect().width()); };
    for (int letra = kLetra;; --letra) {
        for (TextField *t : {A, B}) {
            QFont f = t->font();
            f.setPixelSize(letra);
            t->setFont(f);
        }
        if (maiorTexto() <= larguraMaxima || letra == kLetraMinima)
            return maiorTexto();
    }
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

} // namespace compare
