#pragma once

#include "platform/Clip.h"

#include <QList>

// A celebration over the result screen: as many balloons as the level number, rising one every
// 1.5 s, or a shower of confetti that grows with the level. It costs nothing once every piece
// has left the screen.
class CelebracaoMovie : public Clip {
    Q_OBJECT
public:
    static constexpr int kBaloes = 2;
    static constexpr int kConfetis = 3;
    static constexpr int kMaxConfetis = 150;

    CelebracaoMovie(int nivel, QGraphicsItem *parent = nullptr);
    ~CelebracaoMovie() override;

    int nivel;
    int lancados = 0;
    // Pieces on the screen now.
    int emVoo() const { return int(m_pecas.size()); }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    struct Peca;
    void lanca(Peca peca);
    void voa(int dtMs);
    void para();

    QList<Peca *> m_pecas;
    Scheduler::Id m_repeat = 0;
    Scheduler::Id m_frame = 0;
};
