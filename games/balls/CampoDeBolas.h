#pragma once

#include "balls/Corrida.h"
#include "platform/Clip.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <memory>

namespace balls {

class Boneco;

// The field: its cells, the balls, the trail marks and the robot, and the run of a program
// over them. The run is one 100 ms tick of the scheduler, and the frame tick that slides the
// robot between ticks, both the field's own: when the field goes (the child goes back, the
// level ends) the run goes with it.
class CampoDeBolas : public Clip {
    Q_OBJECT
public:
    CampoDeBolas(const Layout &layout, QGraphicsItem *parent = nullptr);
    ~CampoDeBolas() override;

    Clip *Rastos;
    Clip *Discos;
    Boneco *boneco;
    QList<Clip *> discos; // one per ball of the layout, in its order
    // The run's end, with its score: 4 when every ball was taken, 0 otherwise.
    std::function<void(int pontos)> accaoFim;

    // Runs the program; each command's picture is lit while it runs.
    void startViagem(const QList<Comando> &lista, const QList<Clip *> &flatMovies = {});
    bool aCorrer() const { return m_tique != 0; }
    const Corrida *corrida() const { return m_corrida.get(); }
    // Stops the run where it stands: nothing of it happens afterwards.
    void para();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void tick();
    void mostra();
    void desliza();
    void acende(int comando, bool aceso);
    void acaba();

    Layout m_layout;
    std::unique_ptr<Corrida> m_corrida;
    QList<QPointer<Clip>> m_flatMovies;
    Scheduler::Id m_tique = 0;
    Scheduler::Id m_frame = 0;
    QPointF m_de;
    QPointF m_para;
    qint64 m_desde = 0;
};

} // namespace balls
