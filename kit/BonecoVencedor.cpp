/*
 * Shows the selected player's avatar as one of eight states and lets touches through.
 */
#include "kit/BonecoVencedor.h"

#include "shell/Main.h"

BonecoVencedor::BonecoVencedor(QGraphicsItem *parent) : Clip(parent)
{
    QStringList ids;
    for (int i = 1; i <= kAvatares; ++i)
        ids << QStringLiteral("avatar_%1").arg(i);
    setLook(QStringLiteral("jogadores"), ids);
    setFrameCount(kAvatares);
    setAcceptedMouseButtons(Qt::NoButton);
    // A negative selection turns into a huge index, fails the bound check and shows state 1.
    const size_t k = size_t(Main::userSelected);
    gotoAndStop(k < Main::listaUsers.size() ? estadoPara(Main::listaUsers[k].foto) : 1);
}

int BonecoVencedor::estadoPara(const QString &foto)
{
    // Text that is no number reads as 0 and ends as state 1; 10 wraps to 2.
    int n = foto.toInt();
    if (n > kAvatares)
        n %= kAvatares;
    return n > 0 ? n : 1;
}
