#pragma once

#include "money/Regras.h"
#include "platform/Clip.h"

namespace money {

class CaixaIn;
class Nota;
class Superficie;

// A money panel: the coins and notes of a money list in piles, one pile per kind, four to a row.
// Only the top of a pile and the pieces on the counter can be picked up, and only while the
// panel is open. A piece dropped on its side's counter stays there and counts in the side's
// sum; dropped anywhere else it goes back on top of its pile.
class MoneySource : public Clip {
    Q_OBJECT
public:
    static constexpr int nCol = 4;
    static constexpr qreal larguraUni = 110;
    static constexpr qreal alturaUni = 70;
    // How far each piece of a pile stands above the one under it.
    static constexpr qreal kDegrau = 3;
    // Where a held piece's centre may go: up to the counter above the wallet, down to the
    // counter below the till.
    static inline const QRectF kArrastoCarteira{QPointF(-220, -320), QPointF(220, 120)};
    static inline const QRectF kArrastoCaixa{QPointF(-220, -120), QPointF(220, 320)};

    // Laid out from its side's money list, inside the side.
    explicit MoneySource(CaixaIn *lado);

    Dinheiro::ListaMoney listaMoney;
    // Per kind: its pieces, those in the pile first, from the bottom up.
    QList<QList<Nota *>> moneyMovs;
    QList<int> nNotasPorGrupo;
    Nota *notaNoAr = nullptr;
    QRectF DragRect;
    Superficie *fundo;

    void showAllMoney();
    void hideSomeMoney();
    bool aberto() const;
    // A piece held when play stops (the check, the clock) goes back where it was picked up.
    void largaNotaNoAr();
    // The pieces on the counter, and what they are worth.
    QList<Nota *> naMesa() const;
    // Where pile `grupo`'s piece `j` (from the bottom) stands.
    QPointF lugarNaPilha(int grupo, int j) const;

private:
    void pega(Nota *nota);
    void larga(Nota *nota, QPointF scenePos, bool interrompido);
    void poeNaPilha(Nota *nota);
    void atualizaPegas();

    CaixaIn *m_lado;
    qreal m_alturaPilhas = 0;
    qreal m_topo = 0;
    // Where the piece in the finger came from: its pile, or this place on the counter.
    bool m_doBalcao = false;
    QPointF m_origem;
};

} // namespace money
