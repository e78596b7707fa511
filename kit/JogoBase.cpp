#include "JogoBase.h"

#include "ChamarAtencao.h"
#include "Cortina.h"
#include "MessWindow.h"
#include "Stage.h"

#include <QGraphicsScene>

JogoBase::JogoBase(QGraphicsItem *parent) : Clip(parent) {}

void JogoBase::showMess(const QString &text, std::function<void()> accao)
{
    auto *cortina = new Cortina(accao, this);
    setName(cortina, QStringLiteral("cortina"));
    auto *janela = new MessWindow(text, accao, nullptr, cortina);
    janela->setPos(Stage::kWidth * 0.5, Stage::kHeight * 0.5);
}

void JogoBase::RemoveCortina() { discard(child(QStringLiteral("cortina"))); }

void JogoBase::chamaAtencaoAqui(QGraphicsItem *control)
{
    if (!control)
        return;
    // A sibling added later at the same depth is drawn above the control.
    auto *marker = new ChamarAtencao(control->parentItem());
    if (!control->parentItem() && control->scene())
        control->scene()->addItem(marker);
    marker->setZValue(control->zValue());
    marker->setPos(control->pos());
}
