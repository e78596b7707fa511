#pragma once

#include "platform/Clip.h"

#include <QList>

class JogoBase;
class NivelItem;

// A game's level tiles, built from its progress each time the game shows its choice screen.
// Levels up to `niveisAbertos` are always open; each later one opens once the level before it
// has a medal.
class LevelChooser : public Clip {
    Q_OBJECT
public:
    static constexpr qreal d = 480 / 4.0;
    static constexpr qreal kPrimeiraLinha = 225;

    LevelChooser(JogoBase *jogo, QGraphicsItem *parent);

    QList<NivelItem *> niveis;

    // Which levels are open for these scores.
    static QList<bool> abertos(const QList<int> &historico, int niveisAbertos);

private:
    void escolhe(int nivel);

    JogoBase *m_jogo;
};
