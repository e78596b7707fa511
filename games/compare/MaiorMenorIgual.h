#pragma once

#include "compare/Regras.h"
#include "kit/JogoBase.h"

namespace compare {

class ComparaMovie;
class Sinal2;

// The game of greater, less or equal: the child drags a sign onto every comparison of the
// screen and presses OK.
class MaiorMenorIgual : public JogoBase {
    Q_OBJECT
public:
    static inline const QRectF kLimitesArrasto{-200, -50, 400, 500};

    explicit MaiorMenorIgual(QGraphicsItem *parent = nullptr);

    Compara::Nivel nivel{};
    QStringList nivel1Comps{QStringLiteral("igual"), QStringLiteral("menor"), QStringLiteral("menor"),
                            QStringLiteral("maior"), QStringLiteral("maior")};
    QList<Compara::Par> pares;
    QList<ComparaMovie *> compMcs;
    QList<Sinal2 *> sinaisMcs;
    Clip *compMovies = nullptr;
    Clip *sinais = nullptr;
    Clip *painel1 = nullptr;
    Clip *painel2 = nullptr;

    void setNivel(int k) override;
    void geraNovaJogada();
    // OK, or the clock running out: the screen is judged as it stands.
    void validarAccao() override;
    bool todosComSinal() const;

protected:
    void preparaNivel() override;
    void confirmaCerto() override;
    void proximoProblema() override;
    // Beside the continue button, clear of the tray of signs.
    QPointF posicaoRelogio() const override;

private:
    void pega(Sinal2 *s);
    void larga(Sinal2 *s, QPointF scenePos, bool interrompido);
    void trancaSinais();
    bool primeiroEcra() const { return nivelEmJogo == 1 && jogadas.size() <= 1; }

    qreal m_topo = 0;
};

} // namespace compare
