/*
 * A full-stage button runs the curtain's own action and then takes the curtain down. Calling
 * recolheCortina() directly skips that action and runs only what was to follow.
 */
#include "pieces/Cortina.h"

#include "platform/Button.h"
#include "platform/Stage.h"

Cortina::Cortina(std::function<void()> accao_, QGraphicsItem *parent)
    : Clip(parent), backBut(new Button(this)), accao(std::move(accao_))
{
    setLook(QStringLiteral("janelas"), QStringLiteral("cortina"));
    backBut->setHitArea(QRectF(0, 0, Stage::kWidth, Stage::kHeight));
    backBut->unsetCursor();
    backBut->accao = [this] {
        if (accao)
            accao();
        recolheCortina();
    };
}

void Cortina::recolheCortina()
{
    backBut->accao = nullptr;
    discard(this);
    // Emptied before the call, so that closing again from inside it cannot run it twice.
    if (auto depois = std::exchange(m_depois, nullptr))
        depois();
}

std::function<void()> Cortina::aindaPorFazer() const
{
    if (!accao || !m_depois)
        return accao ? accao : m_depois;
    // Holds copies rather than this, so the result still works after the curtain has gone.
    return [accao = accao, depois = m_depois] {
        accao();
        depois();
    };
}

void Cortina::seguidaDe(std::function<void()> depois) { m_depois = std::move(depois); }

Cortina *Cortina::de(QGraphicsItem *item)
{
    for (QGraphicsItem *p = item; p; p = p->parentItem())
        if (auto *c = dynamic_cast<Cortina *>(p))
            return c;
    return nullptr;
}
