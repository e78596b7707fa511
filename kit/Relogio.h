#pragma once

#include "platform/Clip.h"

#include <functional>

class QGraphicsPathItem;

// The countdown of one attempt: an orange disc that loses a slice every second with a tick,
// then calls its action. A countdown of n seconds leaves the child n + 1 seconds.
class Relogio : public Clip {
    Q_OBJECT
public:
    static constexpr int kRaio = 20;

    explicit Relogio(QGraphicsItem *parent = nullptr);
    ~Relogio() override;

    QGraphicsPathItem *interior;
    int tempo = 0;
    std::function<void()> accaoFinal;

    // Starts, or starts again from the full time, without calling the action of a countdown
    // still running.
    void iniciarCronometro(int seconds, std::function<void()> action);
    // Stops without calling the action; the disc stays as it was last drawn.
    void stopCrono();
    bool aContar() const { return m_interval != 0; }
    int restante() const { return m_restante; }

    // The disc's sector for `angle` radians from twelve o'clock, clockwise on the screen.
    static QPainterPath disco(double angle, int radius = kRaio);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void tique();

    int m_restante = 0;
    Scheduler::Id m_interval = 0;
};
