#pragma once

#include "choices/Regras.h"
#include "platform/Scheduler.h"

#include <QGraphicsObject>
#include <array>
#include <functional>

class TextField;

namespace choices {

// The time of a whole level: a bar of a gold, a silver and a bronze zone that loses an equal
// piece from the right every second, with a tick. The score is the zone its end stands in, 1 once
// it is used up.
class BarraDeTempo : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr int ww = Escolhas::kLargura;
    static constexpr qreal kAltura = 40;
    static constexpr int wBronze = 0;

    explicit BarraDeTempo(QGraphicsItem *parent = nullptr);
    ~BarraDeTempo() override;

    int wOuro = 0;
    int wPrata = 0;
    int classificacao = 4;
    std::array<TextField *, 3> rotulos{}; // gold, silver, bronze
    std::function<void()> accaoFimTempo;

    // Starts the bar, full, for `tempoTotal` seconds with zones weighed by `tempos`.
    void iniciarCronometro(int tempoTotal, const std::array<int, 3> &tempos);
    // Stops the ticks; the bar stays as it stands.
    void stopCronometro();
    bool comecou() const { return m_tempoTotal > 0; }
    bool aContar() const { return m_tique != 0; }
    int tiques() const { return m_tiques; }
    double comprimento() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void tique();
    void poeRotulos();

    int m_tempoTotal = 0;
    int m_tiques = 0;
    Escolhas::Zonas m_zonas{};
    Scheduler::Id m_tique = 0;
};

} // namespace choices
