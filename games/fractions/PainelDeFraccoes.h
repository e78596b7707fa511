#pragma once

#include "fractions/Regras.h"
#include "platform/Clip.h"

#include <optional>

namespace fractions {

class Bolo;
class FraccaoMovie;
class FraccesChocolate;
class FrMovel;
class Estacionamento;
class NumDecBox;
class PercentBox;

// The problem of the moment, in the state of its level's kind: it draws the problem, lays out
// the answer's widgets and the cakes, follows the child's choices and checks the answer.
class PainelDeFraccoes : public Clip {
    Q_OBJECT
public:
    static inline const QColor kCor{0xBB, 0x73, 0x09};
    static inline const QRectF kLimitesCartoes{-200, -50, 400, 500};

    PainelDeFraccoes(FraccesChocolate *jogo, QGraphicsItem *parent);

    FraccaoMovie *frA;
    FraccaoMovie *frB;
    NumDecBox *NumDec;
    PercentBox *Perc;
    Clip *igual;
    Clip *igual1;
    Clip *igual2;
    Clip *igual3;

    // The cakes of the problem, left to right.
    QList<Bolo *> lista;
    // Kind E: the cards in their row, the places under the cakes, the card in the finger.
    QList<FrMovel *> listaObjs;
    QList<Estacionamento *> listaPlaces;
    FrMovel *frOnMove = nullptr;
    Clip *frPlaces = nullptr;
    Clip *frMoveis = nullptr;
    // No card has been pressed yet in this level.
    bool firsTime = true;

    // Draws the level's next problem and shows it.
    void novoProblema();
    // Checks the answer as it stands (OK, or the clock).
    void getOkFlag();
    bool primeiroProblema() const { return m_problemas == 1; }
    // What a press on a card and the finger's release do.
    void pega(FrMovel *cartao);
    void larga(FrMovel *cartao, QPointF scenePos, bool interrompido);
    int problemas() const { return m_problemas; }

    // What each kind asks, as drawn: for tests and the gallery, which play as a child who
    // reads the cakes.
    std::optional<ProblemaDefinicao> definicao;
    std::optional<ProblemaEquivalencia> equivalencia;
    std::optional<ProblemaTudo> tudo;
    std::optional<ProblemaCorrespondencia> correspondencia;

private:
    void entraDefinicao();
    void entraEquivalencia();
    void entraTudo();
    void entraCorrespondencia();
    void escolheuDefinicao();
    void escolheuEquivalencia();
    void escolheuTudo();
    void julgaDefinicao();
    void julgaEquivalencia();
    void julgaTudo();
    void julgaCorrespondencia();

    // Lays the widgets in a row across the panel, and the cakes (with any picture between them)
    // across the illustrations.
    void arrumaWidgets(const QList<QGraphicsItem *> &widgets);
    void arrumaDraws(const QList<QGraphicsItem *> &desenhos);
    Bolo *novoBolo(Fraccao f, bool comContagem);
    // The equal sign that keeps its place between two cakes, unseen.
    static Clip *igualEntreBolos();
    void registaProblema();
    void podeConfirmar(bool pronto);
    void esconde();
    QPointF marcaEm(const QGraphicsItem *item) const;

    FraccesChocolate *m_jogo;
    int m_problemas = 0;
    QList<Fraccao> m_jogadasFr;
    QList<Triplo> m_jogadasTriplo;
    std::optional<Definicao> m_definicao;
    std::optional<Equivalencia> m_equivalencia;
    std::optional<Tudo> m_tudo;
    int m_numOld = -1;
    int m_denOld = -1;
    qreal m_topo = 0;
};

} // namespace fractions
