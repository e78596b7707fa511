/*
 * Holds a help animation and wires its replay and close buttons. setAnimacao rests it on its first
 * frame, and the buttons get their actions only in aberta. The replay button and the animation
 * take turns: a press hides the button and plays, and the animation's final action shows it again.
 */
#include "pieces/HelpMovieWindow.h"

#include "pieces/AnimacaoAjuda.h"
#include "pieces/Funcoes.h"
#include "pieces/Textos.h"
#include "platform/Button.h"

HelpMovieWindow::HelpMovieWindow(std::function<void()> accao_, QGraphicsItem *parent)
    : Janela(QStringLiteral("HelpMovieWindow"), parent), anim(new Clip(this)),
      closeBut(new Button(QStringLiteral("janelas"), QStringLiteral("HelpMovieWindow_closeBut"), this)),
      reiniciarBut(new Button(QStringLiteral("janelas"), QStringLiteral("HelpMovieWindow_reiniciarBut"), this)),
      accao(std::move(accao_))
{
    // Short enough that, centred on the screen, the mascot on the rim stays below the top bar
    // and the window above the score strip.
    anim->setPos(0, -10); // the middle of the animation's area
    closeBut->nome = Textos::txts.value(Textos::NomeFechar);
    closeBut->primeiroParaAsTeclas = true;
    reiniciarBut->nome = Textos::txts.value(Textos::NomeVerOutraVez);
    closeBut->setPos(110, 243);
    reiniciarBut->setPos(-110, 243);
    Funcoes::setButFilter(closeBut);
    Funcoes::setButFilter(reiniciarBut);
    gotoAndPlay(1);
}

AnimacaoAjuda *HelpMovieWindow::animacao() const
{
    // Null when nothing has been set or the first child is of another type; both callers then skip
    // the animation.
    const auto children = anim->childItems();
    return children.isEmpty() ? nullptr : dynamic_cast<AnimacaoAjuda *>(children.first());
}

void HelpMovieWindow::setAnimacao(AnimacaoAjuda *animacao)
{
    animacao->setParentItem(anim);
    animacao->gotoAndStop(1);
    animacao->accaoFinal = [this] { reiniciarBut->setVisible(true); };
}

void HelpMovieWindow::aberta()
{
    reiniciarBut->accao = [this] {
        if (AnimacaoAjuda *a = animacao()) {
            reiniciarBut->setVisible(false);
            // Starts at frame 2 because frame 1 is the resting one.
            a->gotoAndPlay(2);
        }
    };
    closeBut->accao = [this] {
        // Emptied first, so that a second press while the window closes does not run the action
        // again.
        closeBut->accao = nullptr;
        if (accao)
            accao();
        if (AnimacaoAjuda *a = animacao())
            a->reinicia();
        // Last, once the caller's action has run and the animation is back at rest.
        fecha();
    };
}
