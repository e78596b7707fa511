#include "arithmetic/ilustracoes/ArranjoDeCestos.h"

#include <algorithm>

namespace arithmetic {

namespace Cestos {

namespace {

constexpr qreal kEntreGrupos = 0.4;  // extra room between the groups of five of a row
constexpr qreal kBeira = 0.18;       // rim beyond the outer oranges, on each side
constexpr qreal kAfundada = 0.25;    // the bottom row's centres stand this far above the rim
constexpr qreal kSobreLaranjas = 0.3; // the handle clears the top row by this much
constexpr qreal kEntreCestos = 0.4;  // room between two baskets
// A place is never larger than this, in the box's units: a few oranges stay the size of the
// balls of the other pictures rather than filling the box.
constexpr qreal kPassoMaximo = 44;

int linhas(int laranjas, int porLinha) { return laranjas > 0 ? (laranjas + porLinha - 1) / porLinha : 1; }
int colunas(int laranjas, int porLinha) { return laranjas > 0 ? std::min(laranjas, porLinha) : 5; }

// The width of a row of `n` oranges, in places, with its groups of five apart.
qreal largura(int n) { return n + kEntreGrupos * ((n + 4) / 5 - 1); }

} // namespace

QRectF Forma::limites() const
{
    return QRectF(-largura / 2 - kTraco, -asa - kTraco, largura + 2 * kTraco, asa + fundo + 2 * kTraco);
}

Forma forma(int laranjas, int porLinha)
{
    Forma f;
    f.largura = std::max(largura(colunas(laranjas, porLinha)), 2.0) + 2 * kBeira;
    const qreal topo = kAfundada + linhas(laranjas, porLinha) - 0.5;
    // A low heap still gets a handle that reads as one, and a wide basket a wall deep enough for
    // its weave.
    f.asa = std::max(topo + kSobreLaranjas, std::min(0.3 * f.largura, 2.0));
    f.fundo = std::min(0.6 + 0.06 * f.largura, 1.3);
    return f;
}

QList<QPointF> lugares(int laranjas, int porLinha)
{
    QList<QPointF> out;
    const qreal meio = (largura(colunas(laranjas, porLinha)) - 1) / 2;
    for (int i = 0; i < laranjas; ++i) {
        const int coluna = i % porLinha;
        const int linha = i / porLinha;
        out << QPointF(coluna + kEntreGrupos * (coluna / 5) - meio, -kAfundada - linha);
    }
    return out;
}

Arranjo arranja(int nCestos, int laranjas, const QSizeF &caixa)
{
    Arranjo melhor;
    melhor.forma = forma(laranjas, melhor.porLinha);
    if (nCestos <= 0)
        return melhor;
    int fila = 1; // baskets in a full row of the best grid
    // Rows of five first, and fewer rows of baskets first: a later layout wins only by a larger place.
    for (int grupos = 1; grupos == 1 || 5 * (grupos - 1) < laranjas; ++grupos) {
        const Forma f = forma(laranjas, 5 * grupos);
        const QSizeF cesto = f.limites().size();
        for (int filas = 1; filas <= nCestos; ++filas) {
            const int porFila = (nCestos + filas - 1) / filas;
            if ((nCestos + porFila - 1) / porFila != filas)
                continue; // the same grid as one with fewer rows
            const qreal passo = std::min({caixa.width() / (porFila * cesto.width() + (porFila - 1) * kEntreCestos),
                                          caixa.height() / (filas * cesto.height() + (filas - 1) * kEntreCestos),
                                          kPassoMaximo});
            if (passo > melhor.passo + 1e-9) {
                melhor.passo = passo;
                melhor.porLinha = 5 * grupos;
                melhor.forma = f;
                fila = porFila;
            }
        }
    }
    const QRectF limites = melhor.forma.limites();
    const QSizeF celula = limites.size() + QSizeF(kEntreCestos, kEntreCestos);
    const int filas = (nCestos + fila - 1) / fila;
    for (int i = 0; i < nCestos; ++i) {
        const int naFila = std::min(fila, nCestos - i / fila * fila);
        const QPointF centro((i % fila - (naFila - 1) / 2.0) * celula.width(), (i / fila - (filas - 1) / 2.0) * celula.height());
        melhor.cestos << (centro - limites.center()) * melhor.passo;
    }
    return melhor;
}

} // namespace Cestos

} // namespace arithmetic
