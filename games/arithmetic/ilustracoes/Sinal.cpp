/*
 * Builds a clip with one frame for each sign and stops it at the sign asked for, or at "mais" when
 * the name is not in the list.
 */
#include "arithmetic/ilustracoes/Sinal.h"

namespace arithmetic {

const QStringList Sinal::tipos{QStringLiteral("mais"), QStringLiteral("menos"), QStringLiteral("vezes"),
                               QStringLiteral("dividir"), QStringLiteral("igual")};

Sinal::Sinal(const QString &tipo, QGraphicsItem *parent) : Clip(parent)
{
    QStringList ids;
    for (const QString &t : tipos)
        ids << QStringLiteral("Sinal_") + t;
    setLook(QStringLiteral("aritmetica"), ids);
    setFrameCount(int(tipos.size()));
    // Frames count from 1, so "menos", at index 1, is frame 2.
    for (int i = 0; i < tipos.size(); ++i)
        addLabel(tipos[i], i + 1);
    setAcceptedMouseButtons(Qt::NoButton);
    gotoAndStop(tipos.contains(tipo) ? tipo : QStringLiteral("mais"));
}

} // namespace arithmetic
