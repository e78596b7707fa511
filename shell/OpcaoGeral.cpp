/*
 * Steps through the frames of a clip it is handed, closing each button at the end it cannot pass.
 * The current frame of escolhas is the whole state: the constructor sets it from inicial and muda
 * moves it.
 */
#include "shell/OpcaoGeral.h"

#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "platform/Button.h"

OpcaoGeral::OpcaoGeral(Clip *escolhas_, std::function<void()> accao_, const QString &inicial, QGraphicsItem *parent)
    : Clip(parent), escolhas(escolhas_), prevBut(new Button(QStringLiteral("menu"), QStringLiteral("prevBut"), this)),
      nextBut(new Button(QStringLiteral("menu"), QStringLiteral("nextBut"), this)), accao(std::move(accao_))
{
    escolhas->setParentItem(this);
    escolhas->gotoAndStop(inicial);
    prevBut->setPos(-170, 0);
    nextBut->setPos(170, 0);
    // Start without a fade: the ends are simply shown as closed.
    prevBut->setInputEnabled(escolhas->currentFrame() > 1);
    prevBut->setOpacity(prevBut->inputEnabled() ? 1.0 : 0.2);
    nextBut->setInputEnabled(escolhas->currentFrame() < escolhas->totalFrames());
    nextBut->setOpacity(nextBut->inputEnabled() ? 1.0 : 0.2);
    prevBut->accao = [this] { muda(-1); };
    nextBut->accao = [this] { muda(+1); };
}

void OpcaoGeral::muda(int passo)
{
    Sons::somClique.play();
    escolhas->gotoAndStop(escolhas->currentFrame() + passo);
    // Stepping away from an end reopens the button behind; the tests below close the one ahead.
    // With two frames, going from 1 to 2 opens prevBut and closes nextBut.
    Funcoes::enableBut(passo < 0 ? nextBut : prevBut, true);
    if (escolhas->currentFrame() == 1)
        Funcoes::enableBut(prevBut, false);
    if (escolhas->currentFrame() == escolhas->totalFrames())
        Funcoes::enableBut(nextBut, false);
    // Runs last, so that it finds the new choice in place.
    if (accao)
        accao();
}
