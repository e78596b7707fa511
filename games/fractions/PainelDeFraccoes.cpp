/*
 * Runs each problem through a frame labelled after its level's kind: novoProblema hides the answer
 * widgets and jumps to that frame, whose entry callback sets the problem up, and getOkFlag later
 * picks the judge by the same kind. Both read the kind from the game at the moment of the call, so
 * it must not change while a problem is open. The layout helpers measure the items, ask the rules
 * for a scale and centres, and apply them.
 */
#include "fractions/PainelDeFraccoes.h"

#include "fractions/Bolo.h"
#include "fractions/Caixas.h"
#include "fractions/FraccaoMovie.h"
#include "fractions/FraccesChocolate.h"
#include "pieces/Funcoes.h"
#include "platform/Button.h"

namespace fractions {

namespace {
// The order matters: estadoDe and the constructor's entry callbacks both pick these labels by
// index.
const QStringList kEstados{QStringLiteral("definicao"), QStringLiteral("equivalencia"), QStringLiteral("equivalencia2"),
                           QStringLiteral("all"), QStringLiteral("correspondencia")};
constexpr qreal kEscalaIgualEntreBolos = 2;

QString estadoDe(Enredo e)
{
    switch (e) {
    case Enredo::A:
        return kEstados[0];
    case Enredo::B:
        return kEstados[1];
    case Enredo::C:
        return kEstados[2];
    case Enredo::D:
        return kEstados[3];
    case Enredo::E:
        break;
    }
    return kEstados[4];
}

Clip *sinalDeIgual(QGraphicsItem *parent)
{
    auto *igual = new Clip(parent);
    igual->setLook(kArte, QStringLiteral("igual"));
    igual->setAcceptedMouseButtons(Qt::NoButton);
    igual->setVisible(false);
    return igual;
}

// In the item's own coordinates, before its own scale. Children are joined in because boundingRect
// alone leaves them out.
QRectF extensao(const QGraphicsItem *item) { return item->boundingRect() | item->childrenBoundingRect(); }
} // namespace

PainelDeFraccoes::PainelDeFraccoes(FraccesChocolate *jogo, QGraphicsItem *parent)
    : Clip(parent), frA(new FraccaoMovie(this)), frB(new FraccaoMovie(this)), NumDec(new NumDecBox(this)),
      Perc(new PercentBox(this)), igual(sinalDeIgual(this)), igual1(sinalDeIgual(this)), igual2(sinalDeIgual(this)),
      igual3(sinalDeIgual(this)), m_jogo(jogo)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // Frame 1 carries no label; the five kinds take frames 2 to 6.
    setFrameCount(1 + int(kEstados.size()));
    for (int i = 0; i < kEstados.size(); ++i)
        addLabel(kEstados[i], 2 + i);
    onEnter(kEstados[0], [this] { entraDefinicao(); });
    onEnter(kEstados[1], [this] { entraEquivalencia(); });
    onEnter(kEstados[2], [this] { entraEquivalencia(); });
    onEnter(kEstados[3], [this] { entraTudo(); });
    onEnter(kEstados[4], [this] { entraCorrespondencia(); });
    for (FraccaoMovie *f : {frA, frB})
        f->cor = kCor;
    NumDec->cor = kCor;
    Perc->cor = kCor;
    esconde();
}

void PainelDeFraccoes::esconde()
{
    for (QGraphicsItem *w : std::initializer_list<QGraphicsItem *>{frA, frB, NumDec, Perc, igual, igual1, igual2, igual3})
        w->setVisible(false);
}

void PainelDeFraccoes::novoProblema()
{
    Funcoes::enableBut(m_jogo->okButInst, false);
    Funcoes::enableBut(m_jogo->avancarBut, false);
    m_jogo->okButInst->setVisible(true);
    m_jogo->avancarBut->setVisible(true);
    esconde();
    // The jump comes last, because the entry callback may show widgets and enable buttons that the
    // lines above have just reset.
    gotoAndStop(estadoDe(m_jogo->nivel.enredo));
}

void PainelDeFraccoes::getOkFlag()
{
    switch (m_jogo->nivel.enredo) {
    case Enredo::A:
        julgaDefinicao();
        break;
    case Enredo::B:
    case Enredo::C:
        julgaEquivalencia();
        break;
    case Enredo::D:
        julgaTudo();
        break;
    case Enredo::E:
        julgaCorrespondencia();
        break;
    }
}

void PainelDeFraccoes::arrumaWidgets(const QList<QGraphicsItem *> &widgets)
{
    QList<QSizeF> tamanhos;
    for (const QGraphicsItem *w : widgets)
        tamanhos << extensao(w).size();
    const Arranjo a = arruma(tamanhos);
    // The scale goes on the whole panel, not on each widget, which is why the centres can be used
    // as they come, in the panel's units.
    setScale(a.escala);
    for (int i = 0; i < widgets.size(); ++i) {
        // A widget's drawing need not be centred on its origin (the knife stands to the left).
        widgets[i]->setPos(a.centros[i] - QPointF(extensao(widgets[i]).center().x(), 0));
        widgets[i]->setVisible(true);
    }
}

void PainelDeFraccoes::arrumaDraws(const QList<QGraphicsItem *> &desenhos)
{
    Clip *area = m_jogo->ilustracoes;
    // The old drawings go before the new ones are adopted, or the new ones would be discarded with
    // them. By this point lista must hold only the new problem's cakes, since the last loop draws
    // each cake in it.
    for (QGraphicsItem *c : area->childItems())
        discard(c);
    QList<QSizeF> tamanhos;
    for (QGraphicsItem *d : desenhos) {
        d->setParentItem(area);
        // A cake takes the room of its plate; its lid and its count stand within or under it.
        auto *bolo = dynamic_cast<Bolo *>(d);
        tamanhos << (bolo ? QSizeF(2 * Bolo::kRaioPrato, 2 * Bolo::kRaioPrato) : extensao(d).size());
    }
    const Arranjo a = fractions::arrumaDraws(tamanhos, m_jogo->nivel.enredo == Enredo::E);
    for (int i = 0; i < desenhos.size(); ++i) {
        // Multiplying keeps a scale set beforehand: the equal sign made at 2 ends at 1.8 when the
        // row's scale is 0.9.
        desenhos[i]->setScale(desenhos[i]->scale() * a.escala);
        desenhos[i]->setPos(a.centros[i]);
    }
    for (Bolo *b : std::as_const(lista))
        b->desenha();
}

Bolo *PainelDeFraccoes::novoBolo(Fraccao f, bool comContagem)
{
    auto *bolo = new Bolo(f.num, f.den, kCor);
    // On a covered level the count stays off even when asked for, as it would tell what the cover
    // hides.
    bolo->showNFatias = comContagem && !m_jogo->nivel.tapados;
    bolo->tapado = m_jogo->nivel.tapados;
    return bolo;
}

Clip *PainelDeFraccoes::igualEntreBolos()
{
    Clip *igual = sinalDeIgual(nullptr);
    igual->setScale(kEscalaIgualEntreBolos);
    return igual;
}

void PainelDeFraccoes::registaProblema()
{
    // Call once for each problem: the number goes up before it is stored, so the first problem is
    // 1, the value primeiroProblema tests.
    ++m_problemas;
    m_jogo->jogadas.push_back(Valor(m_problemas));
}

void PainelDeFraccoes::podeConfirmar(bool pronto)
{
    m_jogo->permiteConfirmar(pronto);
    if (pronto && primeiroProblema())
        m_jogo->chamaAtencaoAqui(m_jogo->okButInst);
}

QPointF PainelDeFraccoes::marcaEm(const QGraphicsItem *item) const
{
    // At the top right corner, so that the value marked stays readable.
    const QRectF r = extensao(item);
    return m_jogo->naVista(item, QPointF(r.right(), r.top()));
}

} // namespace fractions
