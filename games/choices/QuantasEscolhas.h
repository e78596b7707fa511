#pragma once

#include "choices/Regras.h"
#include "kit/JogoBase.h"

namespace choices {

class Album;
class BarraDeTempo;
class Boneco;
class PodioAll;
class Prateleira;

// The game of choices: the child drags characters from the shelf onto the stage or podium and
// photographs every arrangement before the time bar runs out.
class QuantasEscolhas : public JogoBase {
    Q_OBJECT
public:
    // Where the pieces stand on the screen; the podium is what a photo shows.
    static inline const QPointF kSitioPodio{45, 250};
    static inline const QPointF kSitioPrateleira{18, 138};

    explicit QuantasEscolhas(QGraphicsItem *parent = nullptr);

    Escolhas::Nivel nivel{};
    int totalFotos = 0;
    int tempoTotal = 0;
    QList<Escolhas::Foto> listaFotosAll;
    QList<Escolhas::Foto> listaFotosEmFalta;
    QList<Escolhas::Foto> listaNoPlacard;

    Prateleira *bonecosPlace = nullptr;
    PodioAll *podio = nullptr;
    Album *album = nullptr;
    BarraDeTempo *barra = nullptr; // the time bar, which scores the level
    Button *quitBut = nullptr;
    Clip *ordemStatus = nullptr;

    void setNivel(int k) override;
    // A character let go over place `lugar` (-1: over none), and what the full or empty places
    // offer then.
    void coloca(Boneco *boneco, int lugar);
    // The camera: a new arrangement fills the next frame, one already taken lights up.
    void fotografa();

protected:
    void preparaNivel() override;
    // The bar has run out: the child may give up, or go on for the lowest medal.
    void tempoEsgotado() override;

private:
    void mostraAjuda();
    void arrancaBarra();
    void pega(Boneco *boneco);
    void larga(Boneco *boneco, QPointF scenePos, bool interrompido);
    void tiraFoto(bool solucao);
    void desiste();
    void entraDesistir();
    void mostraSolucoes();
    bool aAprender() const { return nivelEmJogo == 1 && listaNoPlacard.isEmpty(); }

    qreal m_topo = 0;
};

} // namespace choices
