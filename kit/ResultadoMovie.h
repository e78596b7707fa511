#pragma once

#include "platform/Clip.h"

class BonecoVencedor;
class Button;
class JogoBase;

// The end of a level: it stores the better of the old and the new score at once (so leaving by
// the back button keeps it), shows the medal with praise or regret, and after a second offers
// the way back to the level chooser. Finishing every level with four medals earns the trophy.
class ResultadoMovie : public Clip {
    Q_OBJECT
public:
    static constexpr int kFinal = 7;
    static constexpr int kEsperaMs = 1000;

    ResultadoMovie(JogoBase *jogo, QGraphicsItem *parent = nullptr);
    ~ResultadoMovie() override;

    JogoBase *gameMovie;
    int nivel;
    int classificacao;
    int oldClassif;
    bool chegouAoFim;
    Clip *medalha;
    Clip *trofeu;
    BonecoVencedor *vencedor;
    Button *avancarBut;

    void avancarAction();

private:
    Scheduler::Id m_timer = 0;
};
