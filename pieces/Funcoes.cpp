/*
 * Shared helpers for button fades, answer choices, tints, pie slices and decimal commas.
 */
#include "pieces/Funcoes.h"

#include "platform/Button.h"
#include "platform/TintEffect.h"

#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <cmath>

void Funcoes::enableBut(Button *button, bool flag)
{
    // A button already in the wanted state is left alone, so repeated calls start no new fade.
    if (!button || button->inputEnabled() == flag)
        return;
    button->setInputEnabled(flag);
    button->setOpacity(flag ? 0.2 : 1.0);
    QPointer<Button> target(button);
    // Shared by the scheduled steps, as the count must outlive this call. Fading in, step 1 sets
    // 0.3 and step 8 sets 1.0.
    auto i = std::make_shared<int>(1);
    // Each call runs its own fade to the end; the one started last leaves its opacity.
    Services::scheduler().every(40, 8, [target, i, flag] {
        if (target)
            target->setOpacity(flag ? 0.2 + 0.1 * *i : 1.0 - 0.1 * *i);
        ++*i;
    });
}

QList<int> Funcoes::obtemEscolhas(int s)
{
    QList<int> out{s};
    auto longe = [](int v) {
        static constexpr int saltos[] = {10, -10, 20, -20};
        return v + saltos[sorteiaNum(4)];
    };
    if (const int v = longe(s); v > 0)
        out << v;
    // k lies 1 to 8 away from s and the jumps are 10 or 20, so these first picks cannot coincide
    // and need no duplicate check.
    const int d = sorteiaNum(8);
    const int k = sorteiaNum(2) == 0 ? s + 1 + d : s - 1 - d;
    if (k > 0) {
        out << k;
        if (const int v = longe(k); v > 0)
            out << v;
    }
    // Fills up to six with unused numbers near s; for s = 5 they come from 0 to 19. Unlike the
    // picks above, these may be 0.
    const int low = qMax(0, s - 15);
    const int high = s + 15;
    while (out.size() < 6) {
        const int v = low + sorteiaNum(high - low);
        if (!is_on_list(v, out))
            out << v;
    }
    baralhaArray(out);
    return out;
}

void Funcoes::colorirClip(QGraphicsItem *clip, QRgb colour, qreal amount)
{
    // An item holds one graphics effect, so this replaces a halo from setButFilter, and the
    // reverse.
    if (clip)
        clip->setGraphicsEffect(new TintEffect(colour, amount));
}

void Funcoes::drawSector(QPainterPath &shape, QPointF p, int start, double arc, int radius)
{
    // Splits the arc into steps near 5 degrees: an arc of 12 gives two steps of 6. Below 2.5 there
    // are no steps, and the closing line to start + arc still draws the edge.
    const int steps = int(std::floor(arc / 5.0 + 0.5));
    const double step = steps > 0 ? arc / steps : 0.0;
    auto at = [&](double degrees) {
        return p + radius * QPointF(std::cos(toRad(degrees)), std::sin(toRad(degrees)));
    };
    shape.moveTo(p);
    for (int i = 0; i <= steps; ++i)
        shape.lineTo(at(start + i * step));
    shape.lineTo(at(start + arc));
    shape.lineTo(p);
}

QString Funcoes::pontoToVirgula(QString text)
{
    // Only the first dot changes.
    const int dot = int(text.indexOf(QLatin1Char('.')));
    if (dot >= 0)
        text[dot] = QLatin1Char(',');
    return text;
}

void Funcoes::setButFilter(QGraphicsItem *button)
{
    if (!button)
        return;
    auto *halo = new QGraphicsDropShadowEffect;
    halo->setOffset(0, 0);
    halo->setBlurRadius(4);
    halo->setColor(Qt::black);
    button->setGraphicsEffect(halo);
}
