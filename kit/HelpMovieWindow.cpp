/*
 * Shows a help animation with a close button and a replay button. The caller hands the animation
 * over through setAnimacao; the buttons get their actions in aberta, and closing runs the caller's
 * action before the window goes.
 */
#include "HelpMovieWindow.h"

#include "AnimacaoAjuda.h"
#include "Button.h"
#include "Funcoes.h"

HelpMovieWindow::HelpMovieWindow(std::function<void()> accao_, QGraphicsItem *parent)
    : Janela(QStringLiteral("HelpMovieWindow"), parent), anim(new Clip(this)),
      closeBut(new Button(QStringLiteral("janelas"), QStringLiteral("HelpMovieWindow_closeBut"), this)),
      reiniciarBut(new Button(QStringLiteral("janelas"), QStringLiteral("HelpMovieWindow_reiniciarBut"), this)),
      accao(std::move(accao_))
{
    anim->setPos(0, -40);
    closeBut->setPos(110, 240);
    reiniciarBut->setPos(-110, 240);
    Funcoes::setButFilter(closeBut);
    Funcoes::setButFilter(reiniciarBut);
    gotoAndPlay(1);
}

AnimacaoAjuda *HelpMovieWindow::animacao() const
{
    // Null until setAnimacao has run, which is why both buttons test it.
    const auto children = anim->childItems();
    return children.isEmpty() ? nullptr : dynamic_cast<AnimacaoAjuda *>(children.first());
}

void HelpMovieWindow::setAnimacao(AnimacaoAjuda *animacao)
{
    // The animation now belongs to the window and is destroyed with it.
    animacao->setParentItem(anim);
    animacao->gotoAndStop(1);
    // Replay hides its button when clicked; the end of the animation brings it back.
    animacao->accaoFinal = [this] { reiniciarBut->setVisible(true); };
}

void HelpMovieWindow::aberta()
{
    reiniciarBut->accao = [this] {
        if (AnimacaoAjuda *a = animacao()) {
            reiniciarBut->setVisible(false);
            a->gotoAndPlay(2);
        }
    };
    closeBut->accao = [this] {
        closeBut->accao = nullptr;
        if (accao)
            accao();
        if (AnimacaoAjuda *a = animacao())
            a->reinicia();
        fecha();
    };
}
