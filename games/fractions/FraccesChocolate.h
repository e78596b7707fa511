#pragma once

#include "fractions/Regras.h"
#include "kit/JogoBase.h"

namespace fractions {

class PainelDeFraccoes;

// The chocolate fractions game: cakes cut into equal slices, some of them chocolate, and the
// child names the chocolate part, by slices, by cutting a cake to match another, as a fraction,
// a decimal and a percent, or with cards laid under the cakes. Every answer, right or wrong, is
// followed by a new problem, until the strip has counted five of either.
class FraccesChocolate : public JogoBase {
    Q_OBJECT
public:
    static inline const QPointF kSitioConta{240, 190};
    static inline const QPointF kSitioIlustracoes{240, 440};
    // The matching kind's cakes stand higher, so that their places keep clear of OK and next.
    static inline const QPointF kSitioCorrespondencia{240, 405};

    explicit FraccesChocolate(QGraphicsItem *parent = nullptr);

    Nivel nivel{};
    // Whether a part of none, or of all, of a cake has come up in a matching problem: for as
    // long as the module is loaded, not per level.
    Saidas saidas;
    PainelDeFraccoes *conta = nullptr;
    Clip *ilustracoes = nullptr;

    void setNivel(int k) override;
    void validarAccao() override;
    // The problem's first instruction: shown on the level's first problem, and by help on every
    // problem, each time with the same closing action.
    void instrucao(const QString &texto, std::function<void()> accaoGeral, bool mostraJa);
    // One wrong mark at each of these points of the game's view, over everything but windows.
    void sinalizaErrado(const QList<QPointF> &posicoes);
    void apagaErrados();
    // The check's outcome, once any message explaining it is closed: the marks, the strip, next.
    void terminaJulgamento(bool certo, const QList<QPointF> &errados);
    // Where an item's point stands in the game's view.
    QPointF naVista(const QGraphicsItem *item, QPointF ponto = {}) const;

protected:
    void preparaNivel() override;
    void proximoProblema() override;
    QPointF posicaoRelogio() const override;

private:
    std::function<void()> m_ajuda;
};

} // namespace fractions
