/*
 * Builds a relation sign whose picture, button and spoken name all follow from one relation
 * string, and which keeps its home position so that it can be sent back there.
 */
#include "compare/Sinal2.h"

#include "kit/Arrasto.h"
#include "pieces/Textos.h"
#include "platform/Button.h"

namespace compare {

namespace {
// Where the signs' names stand in the game's texts, as a screen reader says them.
int indiceDoNome(const QString &relacao)
{
    if (relacao == QLatin1String("maior"))
        return 2;
    return relacao == QLatin1String("menor") ? 3 : 4;
}
} // namespace

Sinal2::Sinal2(const QString &relacao, QPointF casa_, QGraphicsItem *parent)
    : Clip(parent), but(new Button(QStringLiteral("compara"), QStringLiteral("Sinal2_") + relacao, this)), compStatus(relacao),
      m_casa(casa_)
{
    setFrameCount(3);
    addLabel(QStringLiteral("menor"), 1);
    addLabel(QStringLiteral("igual"), 2);
    addLabel(QStringLiteral("maior"), 3);
    // Goes by label, so the three labels must be in place first.
    gotoAndStop(relacao);
    setPos(m_casa);
    but->nome = Textos::txtsMaiorMenorIgual.value(indiceDoNome(relacao));
}

void Sinal2::tornaArrastavel(const QRectF &limites) { arrasto = new Arrasto(this, but, limites); }

void Sinal2::regressaABase()
{
    // Only the sign's side of the link is cleared here; the comparison's own `hospede` is for the
    // caller to clear.
    hospede = nullptr;
    setPos(m_casa);
}

} // namespace compare
