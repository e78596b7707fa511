#include "kit/Questionwindow.h"

#include "platform/Button.h"

Questionwindow::Questionwindow(const QString &html, std::function<void()> fAccao, QGraphicsItem *parent)
    : AlertMovie(parent)
{
    // The shell's confirm button throws a player away; a game's question is answered with a yes.
    okBut->setLook(QStringLiteral("janelas"), QStringLiteral("Questionwindow_okBut"));
    okBut->setVisible(bool(fAccao));
    setPromptOkCancel(html, std::move(fAccao));
}
