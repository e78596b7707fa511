#pragma once

#include "balls/Campo.h"
#include "kit/JogoBase.h"

namespace balls {

class CampoDeBolas;
class PainelDeControlo;

// The ball game: the child writes a program on the panel and OK runs it once on the field.
// Every play of a level is one run, won (4) when the last ball is taken, lost (0) otherwise.
class ApanhaBolas : public JogoBase {
    Q_OBJECT
public:
    static inline const QPointF kSitioCena{240, 232};
    static inline const QPointF kSitioPainel{0, 400};

    explicit ApanhaBolas(QGraphicsItem *parent = nullptr);

    Layout layout;
    PainelDeControlo *painel = nullptr;
    // The program on the panel stays within its lines and its cap, and its count is its expansion.
    QString invariante() const override;
    CampoDeBolas *cena = nullptr;
    int maxFrenteCliques() const { return layout.maxFrenteCliques; }

    void setNivel(int k) override;
    // OK: the field runs the panel's program, once.
    void validarAccao() override;
    // A help window over the play screen with help animation k (1, or 2 for the forward limit).
    void showHelp(int k, std::function<void()> acaoFecha = {});

protected:
    void preparaNivel() override;

private:
    void mostraAjuda();
    void fimDaCorrida(int pontos);
};

} // namespace balls
