/*
 * Finds the game that owns a box by climbing its parents, then builds a window of offered values
 * in that game's curtain, wiring one callback to a choice and the other to the curtain.
 */
#include "fractions/Opcoes.h"

#include "kit/JogoBase.h"
#include "kit/NumbOpWind.h"
#include "pieces/Cortina.h"

namespace fractions {

namespace {
constexpr int kColunas = 3;
constexpr int kEspaco = 100;
const QPointF kSitio(240, 280);

JogoBase *jogoDe(QGraphicsItem *item)
{
    for (QGraphicsItem *p = item; p; p = p->parentItem())
        if (auto *jogo = dynamic_cast<JogoBase *>(p))
            return jogo;
    return nullptr;
}
} // namespace

Cortina *showOptWind(QGraphicsItem *caixa, const QList<double> &valores, std::function<void(double)> escolhe,
                 const QString &antes, const QString &depois, std::function<void()> nada)
{
    JogoBase *jogo = jogoDe(caixa);
    // Null also comes back for a box that stands in no game, so test the result before using it.
    if (!jogo || jogo->problemaJulgado())
        return nullptr;
    Cortina *cortina = jogo->cortinaDoProblema();
    cortina->accao = std::move(nada);
    auto *janela = new NumbOpWind(valores, kColunas, kEspaco, antes, depois, true, cortina);
    janela->setPos(kSitio);
    janela->accao = std::move(escolhe);
    return cortina;
}

} // namespace fractions
