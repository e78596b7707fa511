#pragma once

#include "platform/Clip.h"

#include <array>
#include <functional>

// The strip of five places for right answers and five for wrong ones: each answer fills the
// next place with its mark and sound, and the fifth of either kind ends the level.
class ScoreMovie : public Clip {
    Q_OBJECT
public:
    static constexpr int kMarcas = 5;

    explicit ScoreMovie(QGraphicsItem *parent = nullptr);

    std::array<Clip *, kMarcas> certo{};
    std::array<Clip *, kMarcas> erro{};
    std::function<void()> accaoCerto;
    std::function<void()> accaoErrado;
    std::function<void()> accaoFinal;
    int classificacao = 0;

    void score(bool right);
    int certos() const { return m_certos; }
    int errados() const { return m_errados; }
    bool acabou() const { return m_certos == kMarcas || m_errados == kMarcas; }

    // The level's score for the wrong answers it took.
    static int classificacaoPara(int errados);

private:
    int m_certos = 0;
    int m_errados = 0;
};
