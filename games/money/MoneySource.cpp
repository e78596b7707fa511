/*
 * Builds the piles from the side's money list and moves pieces between pile, finger and counter. A
 * drag runs through pega and then larga, which either leaves the piece on the counter or calls
 * poeNaPilha. Through each step moneyMovs keeps a pile's pieces first and its other pieces after
 * them, with nNotasPorGrupo marking the border, while the side's dinheiroNaMesa follows what lies
 * on the counter. Each change ends in atualizaPegas, which decides again what can be picked up.
 */
#include "money/MoneySource.h"

#include "kit/Arrasto.h"
#include "money/CaixaIn.h"
#include "money/Nota.h"
#include "money/Superficie.h"
#include "pieces/Sons.h"
#include "platform/Button.h"

#include <QGraphicsScene>

namespace money {

namespace {
const QString kArt = QStringLiteral("loja");
constexpr qreal kLarguraFundo = 470;
constexpr qreal kAlturaMinima = 224;
// The panel's picture is drawn at its smallest: a taller panel stretches it.
const QRectF kFundo(-kLarguraFundo / 2, -kAlturaMinima / 2, kLarguraFundo, kAlturaMinima);
}

MoneySource::MoneySource(CaixaIn *lado)
    : Clip(lado), listaMoney(lado->listaMoney), DragRect(lado->EsquerdaDireita ? kArrastoCarteira : kArrastoCaixa),
      fundo(new Superficie(kFundo, this)), m_lado(lado)
{
    const int n = int(listaMoney.size());
    // Distance from the first row to the last, by integer division: 12 kinds give 11 / 4 = 2
    // steps, so 140. With 80 of margin that is 220, under the minimum of 224, and the picture
    // keeps its scale of 1.
    m_alturaPilhas = n > 0 ? (n - 1) / nCol * alturaUni : 0;
    const qreal altura = qMax(kAlturaMinima, m_alturaPilhas + 80);
    fundo->setLook(kArt, lado->EsquerdaDireita ? QStringLiteral("painel_carteira") : QStringLiteral("painel_caixa"));
    fundo->setTransform(QTransform::fromScale(1, altura / kAlturaMinima));
    for (int i = 0; i < n; ++i) {
        QList<Nota *> pilha;
        for (int j = 0; j < listaMoney[i].quantos; ++j) {
            auto *nota = new Nota(listaMoney[i].especie, i, this);
            nota->setPos(lugarNaPilha(i, j));
            nota->setZValue(++m_topo);
            pilha << nota;
        }
        moneyMovs << pilha;
        nNotasPorGrupo << int(pilha.size());
    }
}

QPointF MoneySource::lugarNaPilha(int grupo, int j) const
{
    // The rows are centred on the panel and each piece stands 3 higher than the one below. With 12
    // kinds, pile 5 is in column 1, row 1, so its piece 2 stands at (-165 + 110, -70 + 70 - 6) =
    // (-55, -6).
    return {-165 + larguraUni * (grupo % nCol), -m_alturaPilhas / 2 + alturaUni * (grupo / nCol) - kDegrau * j};
}

bool MoneySource::aberto() const { return fundo->isVisible(); }

void MoneySource::showAllMoney()
{
    // The pieces learn to follow the finger once the panel is on the screen.
    for (QList<Nota *> &pilha : moneyMovs)
        for (Nota *nota : pilha) {
            // Made at the first opening only; later openings keep the same drag and its callbacks.
            if (!nota->arrasto) {
                nota->tornaArrastavel(DragRect);
                nota->arrasto->pegou = [this, nota] { pega(nota); };
                nota->arrasto->largou = [this, nota](QPointF p, bool interrompido) { larga(nota, p, interrompido); };
            }
            nota->setVisible(true);
        }
    // Must come before atualizaPegas, which reads the background's visibility to know whether the
    // panel is open.
    fundo->setVisible(true);
    atualizaPegas();
}

void MoneySource::hideSomeMoney()
{
    // Pieces on the counter stay in sight when the panel closes.
    for (const QList<Nota *> &pilha : std::as_const(moneyMovs))
        for (Nota *nota : pilha)
            nota->setVisible(!nota->arrumada);
    fundo->setVisible(false);
    atualizaPegas();
}

QList<Nota *> MoneySource::naMesa() const
{
    QList<Nota *> out;
    // The held piece is left out because pega has already taken its value off the side's sum.
    for (const QList<Nota *> &pilha : moneyMovs)
        for (Nota *nota : pilha)
            if (!nota->arrumada && nota != notaNoAr)
                out << nota;
    return out;
}

void MoneySource::largaNotaNoAr()
{
    // Qt warns when an item that does not hold the mouse lets go of it, hence the check.
    if (notaNoAr && scene() && scene()->mouseGrabberItem() == notaNoAr->but)
        notaNoAr->but->ungrabMouse();
}

void MoneySource::pega(Nota *nota)
{
    // The piece keeps its place in moneyMovs while held: lifting the top of a pile of 5 lowers the
    // count to 4, and index 4 then lies just outside the pile.
    notaNoAr = nota;
    nota->setZValue(++m_topo);
    m_doBalcao = !nota->arrumada;
    m_origem = nota->pos();
    if (m_doBalcao)
        m_lado->dinheiroNaMesa -= nota->valor;
    else
        --nNotasPorGrupo[nota->grupo];
    nota->arrumada = false;
    Sons::pegaSinal.play();
}

void MoneySource::larga(Nota *nota, QPointF scenePos, bool interrompido)
{
    // An interrupted drag ignores where the finger was: the piece returns to its old place on the
    // counter or to its pile.
    const bool naMesa = interrompido ? m_doBalcao : m_lado->noBalcao(scenePos);
    if (interrompido && m_doBalcao)
        nota->setPos(m_origem);
    if (naMesa)
        m_lado->dinheiroNaMesa += nota->valor;
    else
        poeNaPilha(nota);
    Sons::coin.play();
    // Cleared before atualizaPegas, which would otherwise pass over this piece.
    notaNoAr = nullptr;
    atualizaPegas();
}

void MoneySource::poeNaPilha(Nota *nota)
{
    const int g = nota->grupo;
    const int k = nNotasPorGrupo[g];
    nota->setPos(lugarNaPilha(g, k));
    // With A, B, C in the pile and D, E out, returning E removes it and inserts it at 3, giving A,
    // B, C, E, D and a count of 4.
    moneyMovs[g].removeOne(nota);
    moneyMovs[g].insert(k, nota);
    ++nNotasPorGrupo[g];
    nota->setVisible(aberto());
    nota->arrumada = true;
}

// Only the top of each pile and the pieces on the counter, and only while the panel is open;
// the piece in the finger keeps its hold.
void MoneySource::atualizaPegas()
{
    const bool aberto = this->aberto();
    for (int g = 0; g < moneyMovs.size(); ++g)
        for (int j = 0; j < moneyMovs[g].size(); ++j) {
            Nota *nota = moneyMovs[g][j];
            if (nota != notaNoAr)
                nota->podePegar(aberto && (!nota->arrumada || j == nNotasPorGrupo[g] - 1));
        }
}

} // namespace money
