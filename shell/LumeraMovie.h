#pragma once

#include "platform/Clip.h"

#include <functional>

// The maker's animated logo that opens the app: the mascot pops up, the name slides in,
// sparkles twinkle, and after 70 frames it hands over. A touch skips to the end.
class LumeraMovie : public Clip {
    Q_OBJECT
public:
    static constexpr int kFrames = 70;

    explicit LumeraMovie(std::function<void()> accaoFim, QGraphicsItem *parent = nullptr);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void poeFrame(int frame);

    std::function<void()> m_accaoFim;
    Clip *m_mascote;
    Clip *m_nome;
    std::array<Clip *, 4> m_estrelas;
};
