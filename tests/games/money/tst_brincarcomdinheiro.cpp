#include "app/Jogos.h"
#include "kit/Registo.h"
#include "kit/Relogio.h"
#include "kit/ResultadoMovie.h"
#include "kit/ScoreMovie.h"
#include "money/BrincarComDinheiro.h"
#include "money/CaixaIn.h"
#include "money/Compras.h"
#include "money/CortinaJogo.h"
#include "money/MoneySource.h"
#include "money/Nota.h"
#include "money/OpenCaixa.h"
#include "money/OpenMoney.h"
#include "money/PriceTag.h"
#include "money/PromocaoMovie.h"
#include "money/Superficie.h"
#include "pieces/ChamarAtencao.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "support/ShellFixture.h"

#include <QTest>

#include <map>

using namespace money;
using namespace money::Dinheiro;

namespace {

// The same number opens the game and indexes the user's data, so the scores read back belong to
// the game being played.
constexpr int kJogo = 5;
// Touches beside the open panel, on the veil: above the wallet's, below the till's.
const QPointF kForaDaCarteira(240, 150);
const QPointF kForaDaCaixa(240, 560);

// How a payment is made: the kinds put down from the wallet, and those taken from the till.
struct Pagamento {
    // One entry per piece, so a kind that is used twice is listed twice.
    QStringList daCarteira;
    // Empty when the wallet's pieces make the price exactly.
    QStringList daCaixa;
};

// Every amount some pieces of a list make, with the pieces that make it.
std::map<Centimos, QStringList> somas(const ListaMoney &lista)
{
    // The empty sum is included, so no pieces make 0. This is what lets an exact payment find its
    // change of nothing in the till.
    std::map<Centimos, QStringList> feitas{{0, {}}};
    for (const Pilha &p : lista)
        for (int i = 0; i < p.quantos; ++i) {
            // Sums are extended from a copy, so the current piece is added at most once to each
            // earlier sum. With one 50 and two 20 cent pieces the sums grow from 0 to 0, 50, then
            // 0, 20, 50, 70, then also 40 and 90. Adding to the map being walked would reuse a
            // single piece. The first set of pieces found for a sum is kept.
            const std::map<Centimos, QStringList> antes = feitas;
            for (const auto &[soma, pecas] : antes)
                if (!feitas.count(soma + valorDe(p.especie)))
                    feitas[soma + valorDe(p.especie)] = pecas + QStringList{p.especie};
        }
    // The map is ordered by amount, which the search for the smallest sufficient payment relies
    // on.
    return feitas;
}

// The smallest payment from the wallet whose change the till can give, as a shopper pays.
Pagamento comoPagar(Centimos preco, const ListaMoney &carteira, const ListaMoney &caixa)
{
    const std::map<Centimos, QStringList> pagos = somas(carteira);
    const std::map<Centimos, QStringList> trocos = somas(caixa);
    // Starts at the first sum not below the price and goes upwards. For a price of 270 with
    // payments of 200, 300 and 500 possible, 300 is tried first and accepted if the till can make
    // 30; otherwise 500 is tried with a change of 230.
    for (auto it = pagos.lower_bound(preco); it != pagos.end(); ++it)
        if (const auto troco = trocos.find(it->first - preco); troco != trocos.end())
            return {it->second, troco->second};
    // qFatal ends the program, so no empty payment reaches a caller.
    qFatal("no way to pay %d", preco);
}

struct Fixture : ShellFixture {
    explicit Fixture(const Lista &pontos = {}, quint64 seed = 7) : ShellFixture(seed)
    {
        // The games are registered and the shell started before the user is added, and the user
        // exists before the home screen and the game are opened on it.
        registaJogos();
        start();
        UserDados ana(QStringLiteral("Ana"), QStringLiteral("6"));
        // An empty list leaves the new user's scores as they were built; otherwise the list
        // replaces them, one entry per level.
        if (!pontos.empty())
            *(*ana.getDadosAll())[kJogo].list()->at(0).list() = pontos;
        Main::listaUsers.push_back(ana);
        toHome();
        // Opens the game for user 1, the same index from which pontos() reads the scores. The cast
        // is unchecked, so kJogo must stay the number of this game.
        jogo = static_cast<BrincarComDinheiro *>(rota().abre(1, kJogo));
    }
    // Runs before the base fixture's destructor, so the registry is cleared while the shell is
    // still there, and the next test registers the games anew.
    ~Fixture() { Registo::limpa(); }

    QGraphicsView *vista() const { return stage.get(); }
    // Every button the child presses, by touch, or with the keyboard alone when `teclas` is set.
    void toca(const QGraphicsItem *item)
    {
        if (auto *b = dynamic_cast<const Button *>(item); b && teclas)
            QVERIFY2(Teclas::carrega(*stage, b), "the ring never reaches the button");
        else
            Toque::click(vista(), item);
    }
    void toca(QPointF p) { Toque::click(vista(), p); }
    bool teclas = false;
    void escolheNivel(int k)
    {
        rota().escolheNivel(jogo, k);
        env.clock.advance(500);
        jogo->RemoveCortina(); // the first level's message, closed as a child would
        env.clock.advance(500);
    }
    MoneySource *carteira() const { return jogo->movCompVend->carteira; }
    MoneySource *caixa() const { return jogo->movVendComp->caixa; }
    static Nota *topo(MoneySource *painel, const QString &especie)
    {
        for (int g = 0; g < painel->listaMoney.size(); ++g)
            if (painel->listaMoney[g].especie == especie && painel->nNotasPorGrupo[g] > 0)
                return painel->moneyMovs[g][painel->nNotasPorGrupo[g] - 1];
        return nullptr;
    }
    QPointF onde(const Nota *nota) const { return Toque::centre(nota->but); }
    // A finger takes the piece and moves it, in steps, to `para`, and lets go there.
    void arrasta(const Nota *nota, QPointF para)
    {
        if (teclas) {
            QVERIFY2(Teclas::arrasta(*stage, nota->but, para), "the ring never reaches the piece");
            env.clock.advance(100);
            return;
        }
        const QPointF de = onde(nota);
        Toque::press(vista(), de);
        for (int i = 1; i <= 5; ++i)
            Toque::move(vista(), de + (para - de) * i / 5);
        Toque::release(vista(), para);
        env.clock.advance(100);
    }
    // The next free spot on the counter, so that the pieces lie apart.
    QPointF lugarNoBalcao()
    {
        const QRectF b = BrincarComDinheiro::kBalcao;
        const int i = m_pousadas++ % 18;
        return {b.left() + 40 + (i % 6) * 48, b.top() + 36 + (i / 6) * 56};
    }
    void poe(MoneySource *painel, const QStringList &especies)
    {
        for (const QString &e : especies) {
            Nota *nota = topo(painel, e);
            QVERIFY2(nota, qPrintable(e));
            arrasta(nota, lugarNoBalcao());
        }
    }
    void abreCarteira()
    {
        toca(jogo->carteiraAbreFecha->but);
        env.clock.advance(100);
    }
    void fechaCarteira()
    {
        toca(kForaDaCarteira);
        env.clock.advance(100);
    }
    void abreCaixa()
    {
        toca(jogo->caixaAbreFecha->but);
        env.clock.advance(400);
    }
    void fechaCaixa()
    {
        toca(kForaDaCaixa);
        env.clock.advance(400);
    }
    // Pays as a child does: the wallet opened, its pieces put on the counter, the wallet closed;
    // then, if it paid too much, the change taken from the till the same way.
    void paga(const Pagamento &p)
    {
        m_pousadas = 0;
        abreCarteira();
        QVERIFY(jogo->movCompVend->aberto());
        poe(carteira(), p.daCarteira);
        fechaCarteira();
        QVERIFY(!jogo->movCompVend->aberto());
        if (p.daCaixa.isEmpty())
            return;
        QVERIFY(jogo->caixaAbreFecha->but->inputEnabled());
        abreCaixa();
        QVERIFY(jogo->movVendComp->aberto());
        poe(caixa(), p.daCaixa);
        fechaCaixa();
        QVERIFY(!jogo->movVendComp->aberto());
    }
    Pagamento comoPagar(Centimos preco) const { return ::comoPagar(preco, jogo->listaCarteira, jogo->listaCaixa); }
    void pagaCerto()
    {
        paga(comoPagar(jogo->artigo->preco));
        QCOMPARE(jogo->getValorDoPagamento(), jogo->artigo->preco);
    }
    void ok()
    {
        QVERIFY(jogo->okButInst->inputEnabled());
        toca(jogo->okButInst);
        env.clock.advance(200);
    }
    void avanca()
    {
        QVERIFY(jogo->avancarBut->inputEnabled());
        toca(jogo->avancarBut);
        env.clock.advance(600);
    }
    double pontos(int nivel) const
    {
        return (*Main::listaUsers[1].getDadosAll())[kJogo].list()->at(0).list()->at(size_t(nivel - 1)).toDouble();
    }
    QString visor() const { return jogo->caixaAbreFecha->texto->plain(); }

    BrincarComDinheiro *jogo = nullptr;

private:
    int m_pousadas = 0;
};

// Adds up the pieces themselves, as an independent check on the running sum that the side keeps.
Centimos naMesa(const MoneySource *painel)
{
    Centimos soma = 0;
    for (const Nota *n : painel->naMesa())
        soma += n->valor;
    return soma;
}

// What must hold of a side whatever the child has done: its sum is what its pieces on the
// counter are worth, every piece is in its pile or on the counter (or in the finger), and only a
// pile's top and the counter's pieces can be taken, only while the panel is open.
QString lado(const CaixaIn *side)
{
    // Returns the first broken rule as text, or an empty string when all hold. A side without a
    // panel has no pieces to check and passes.
    const MoneySource *painel = side->painel();
    if (!painel)
        return {};
    if (side->dinheiroNaMesa != naMesa(painel))
        return QStringLiteral("sum %1, pieces on the counter %2").arg(side->dinheiroNaMesa).arg(naMesa(painel));
    for (int g = 0; g < painel->listaMoney.size(); ++g) {
        const QList<Nota *> &pilha = painel->moneyMovs[g];
        int naMesaDoGrupo = 0;
        for (int j = 0; j < pilha.size(); ++j) {
            const Nota *n = pilha[j];
            // The pile's count splits the list: with a count of 3, indexes 0 to 2 must be in the
            // pile and the rest out of it. Each piece's own flag has to agree with that split.
            const bool naPilha = j < painel->nNotasPorGrupo[g];
            if (naPilha != n->arrumada)
                return QStringLiteral("kind %1, piece %2: in the pile %3").arg(g).arg(j).arg(n->arrumada);
            if (naPilha && n->pos() != painel->lugarNaPilha(g, j))
                return QStringLiteral("kind %1, piece %2 out of its place").arg(g).arg(j);
            // The held piece is out of the pile but not yet on the counter, so it is left out here
            // and counted separately below.
            naMesaDoGrupo += !n->arrumada && n != painel->notaNoAr;
            // A closed panel lets nothing be taken. In an open one this is true for pieces on the
            // counter and for the last index of the pile, and false for those underneath.
            const bool pode = painel->aberto() && (!naPilha || j == painel->nNotasPorGrupo[g] - 1);
            // The held piece is skipped, as the rule for taking a piece does not apply to one
            // already taken.
            if (n != painel->notaNoAr && n->but->inputEnabled() != pode)
                return QStringLiteral("kind %1, piece %2: can be taken %3").arg(g).arg(j).arg(!pode);
        }
        // Is 1 only when the held piece is of this kind. A kind of 5 pieces may then be 3 in the
        // pile, 1 on the counter and 1 in the finger; another total means that a piece was lost or
        // counted twice.
        const int noAr = painel->notaNoAr && painel->notaNoAr->grupo == g;
        if (painel->nNotasPorGrupo[g] + naMesaDoGrupo + noAr != painel->listaMoney[g].quantos)
            return QStringLiteral("kind %1: pieces lost").arg(g);
    }
    return {};
}

// The controls that an attention marker points at now.
QList<const QGraphicsItem *> marcados(const BrincarComDinheiro *jogo)
{
    QList<const QGraphicsItem *> out;
    // This order is also the order of the result, so expected lists in the tests must name the
    // controls in the same sequence.
    const QList<const QGraphicsItem *> controlos{jogo->carteiraAbreFecha, jogo->caixaAbreFecha, jogo->okButInst, jogo->avancarBut};
    // A marker has no link to its control that is read here; the two are matched by having the
    // same parent and the same position. Hidden markers are skipped, and a control with several
    // markers is listed once.
    for (const QGraphicsItem *item : jogo->scene()->items())
        if (dynamic_cast<const ChamarAtencao *>(item) && item->isVisible())
            for (const QGraphicsItem *c : controlos)
                if (c->parentItem() == item->parentItem() && c->pos() == item->pos() && !out.contains(c))
                    out << c;
    // The scene gives its items by stacking order, so the result is sorted to make comparisons
    // independent of it.
    std::sort(out.begin(), out.end(), [&](const QGraphicsItem *a, const QGraphicsItem *b) {
        return controlos.indexOf(b) > controlos.indexOf(a);
    });
    return out;
}

} // namespace

class TestBrincarComDinheiro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A child with a keyboard and no pointer pays five purchases of level 2: each coin and note
    // picked up with Enter, carried to the counter by the arrows and put down; OK, continue.
    void aLevelPlayedWithKeysOnly()
    {
        Fixture f({1, 1, 1, 1, 1, 1, 0});
        f.teclas = true;
        f.escolheNivel(2);
        for (int compra = 0; compra < 5; ++compra) {
            f.pagaCerto();
            f.ok();
            QCOMPARE(f.jogo->scoreMovie->certos(), compra + 1);
            f.avanca();
        }
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        QCOMPARE(f.pontos(2), 4.0);
    }

    void aChildWinsAllSevenLevels()
    {
        Fixture f({1, 1, 1, 1, 1, 1, 0});
        QVERIFY(f.jogo);
        for (int nivel = 1; nivel <= 7; ++nivel) {
            f.escolheNivel(nivel);
            QCOMPARE(f.jogo->currentLabel(), QStringLiteral("jogo"));
            const int tempo = niveis()[nivel - 1].tempo;
            // A level has a clock exactly when its table entry gives it a time above zero.
            QCOMPARE(bool(f.jogo->relogio), tempo > 0);
            for (int compra = 0; compra < 5; ++compra) {
                const qint64 inicio = f.env.clock.now();
                f.pagaCerto();
                f.ok();
                QCOMPARE(f.jogo->scoreMovie->certos(), compra + 1);
                // The time is in seconds and the clock in milliseconds. Staying below the limit
                // shows that the press on OK brought the judgement and not the clock running out.
                if (tempo > 0)
                    QVERIFY(f.env.clock.now() - inicio < tempo * 1000);
                f.avanca();
            }
            // The score display may be gone once the last purchase has led to the final frame, so
            // null counts as no errors.
            QCOMPARE(f.jogo->scoreMovie ? f.jogo->scoreMovie->errados() : 0, 0);
            QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
            // Five purchases right at the first attempt earn 4 points for the level.
            QCOMPARE(f.pontos(nivel), 4.0);
            f.env.clock.advance(1400);
            // The result has to be dismissed before the next level can be chosen in the following
            // round.
            f.toca(procura<ResultadoMovie>(f.jogo)->avancarBut);
            f.env.clock.advance(500);
        }
    }

    void oneCentShortIsWrongAndThePurchaseGoesOn()
    {
        Fixture f;
        f.escolheNivel(3);
        const QString nome = f.jogo->artigo->nome;
        const Centimos preco = f.jogo->artigo->preco;
        // Solving for a price one cent lower gives a payment that is wrong by the smallest
        // possible amount: for an article of 250 the counter holds 249.
        f.paga(f.comoPagar(preco - 1));
        QCOMPARE(f.jogo->getValorDoPagamento(), preco - 1);
        f.ok();
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        // The same article, the money where it lay; the wallet and the till take a correction.
        QCOMPARE(f.jogo->artigo->nome, nome);
        QCOMPARE(f.jogo->getValorDoPagamento(), preco - 1);
        QVERIFY(f.jogo->carteiraAbreFecha->but->inputEnabled());
        QVERIFY(f.jogo->caixaAbreFecha->but->inputEnabled());
        // OK is off after a wrong judgement until the money changes, so the same payment cannot be
        // judged twice. The cent added below turns it on again.
        QVERIFY(!f.jogo->okButInst->inputEnabled());
        f.abreCarteira();
        f.poe(f.carteira(), {QStringLiteral("cent1")});
        f.fechaCarteira();
        QCOMPARE(f.jogo->getValorDoPagamento(), preco);
        f.ok();
        QCOMPARE(f.jogo->scoreMovie->certos(), 1);
        // The repeated purchase counts as a new attempt with its own number: 1 was judged wrong
        // and 2 right.
        QCOMPARE(f.jogo->tentativasJulgadas(), (QList<int>{1, 2}));
    }

    void theTillCountsInWholeCents()
    {
        Fixture f;
        f.escolheNivel(2);
        // An untouched purchase shows "0 €", while a counter that was emptied again shows "0,00€"
        // further down. They are two different texts for the same amount.
        QCOMPARE(f.visor(), QStringLiteral("0 €"));
        f.abreCarteira();
        // 50 + 20 + 20 + 10 makes 100 cents, which must show as exactly one euro with no rounding
        // error.
        f.poe(f.carteira(), {QStringLiteral("cent50"), QStringLiteral("cent20"), QStringLiteral("cent20"), QStringLiteral("cent10")});
        f.fechaCarteira();
        QCOMPARE(f.visor(), QStringLiteral("1,00€"));
        // Taken back, piece by piece: the counter is empty again, and worth nothing.
        f.abreCarteira();
        for (Nota *n : f.carteira()->naMesa())
            f.arrasta(n, QPointF(240, 700));
        f.fechaCarteira();
        QCOMPARE(f.jogo->getValorDoPagamento(), 0);
        QCOMPARE(f.visor(), QStringLiteral("0,00€"));
        // With nothing paid there is nothing to judge and no change to take, so both controls are
        // off again.
        QVERIFY(!f.jogo->okButInst->inputEnabled());
        QVERIFY(!f.jogo->caixaAbreFecha->but->inputEnabled());
    }

    void moreChangeThanPaidShowsAMinusAndIsWrong()
    {
        Fixture f;
        f.escolheNivel(1);
        f.abreCarteira();
        f.poe(f.carteira(), {QStringLiteral("euro5")});
        f.fechaCarteira();
        f.abreCaixa();
        f.poe(f.caixa(), {QStringLiteral("euro10")});
        f.fechaCaixa();
        // 500 put down minus 1000 taken from the till is -500. The sign must be kept, and OK must
        // still accept the payment so that it can be judged wrong.
        QCOMPARE(f.visor(), QStringLiteral("-5,00€"));
        f.ok();
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
    }

    void piecesComeFromThePileTopsAndGoBack()
    {
        Fixture f;
        f.escolheNivel(1);
        // Forgets the sounds of entering the level, so the list compared below holds just those of
        // opening the wallet and moving one coin.
        f.env.sound.clear();
        f.abreCarteira();
        MoneySource *painel = f.carteira();
        const int g = 0; // five 1 euro coins
        QCOMPARE(painel->nNotasPorGrupo[g], 5);
        // Index 4 is the top of the five coins and index 3 the one beneath, which becomes takeable
        // only when the top has left.
        Nota *debaixo = painel->moneyMovs[g][3];
        Nota *cima = painel->moneyMovs[g][4];
        QVERIFY(cima->but->inputEnabled());
        QVERIFY(!debaixo->but->inputEnabled());
        f.arrasta(cima, {300, 400});
        QCOMPARE(f.jogo->movCompVend->dinheiroNaMesa, 100);
        QCOMPARE(painel->nNotasPorGrupo[g], 4);
        QVERIFY(debaixo->but->inputEnabled());
        QVERIFY(cima->but->inputEnabled());
        QCOMPARE(f.env.sound.files(), (QStringList{Sons::somClique.ficheiro, Sons::pegaSinal.ficheiro, Sons::coin.ficheiro}));
        // From the counter onto the counter: the sum stays.
        f.arrasta(cima, {400, 450});
        QCOMPARE(f.jogo->movCompVend->dinheiroNaMesa, 100);
        // Back off the counter, anywhere: it goes on top of its pile.
        f.arrasta(cima, {60, 200});
        QCOMPARE(f.jogo->movCompVend->dinheiroNaMesa, 0);
        QCOMPARE(painel->nNotasPorGrupo[g], 5);
        // The returned piece is at the top index again, so the order of the list still matches the
        // pile.
        QCOMPARE(painel->moneyMovs[g][4], cima);
        QCOMPARE(cima->pos(), painel->lugarNaPilha(g, 4));
        QVERIFY(!debaixo->but->inputEnabled());
        // On the counter while the wallet is closed: in sight, but it stays where it lies.
        f.arrasta(cima, {300, 400});
        f.fechaCarteira();
        QVERIFY(cima->isVisible());
        QVERIFY(!debaixo->isVisible());
        QVERIFY(!cima->but->inputEnabled());
        QCOMPARE(lado(f.jogo->movCompVend), QString());
        // Once it all lies still, nothing ticks.
        f.env.clock.advance(2000);
        // A frame tick left running after the pieces have settled would show here as work that has
        // no end.
        QVERIFY(!f.env.clock.frameTicking());
    }

    // A press with the piece still in the finger (the window never had its release) picks it up
    // no second time: what the counter counts is what lies on it.
    void aSecondPressWithoutARelease()
    {
        Fixture f;
        f.escolheNivel(1);
        f.abreCarteira();
        Nota *nota = Fixture::topo(f.carteira(), QStringLiteral("euro1"));
        f.arrasta(nota, {300, 400});
        QCOMPARE(f.jogo->movCompVend->dinheiroNaMesa, 100);
        Toque::press(f.vista(), f.onde(nota));
        Toque::press(f.vista(), f.onde(nota));
        Toque::move(f.vista(), {350, 420});
        QCOMPARE(f.jogo->invariante(), QString());
        Toque::release(f.vista(), {350, 420});
        QCOMPARE(f.jogo->movCompVend->dinheiroNaMesa, 100);
        QCOMPARE(f.jogo->invariante(), QString());
    }

    void theLayoutFollowsTheMoneyList()
    {
        Fixture f({1, 1, 1, 1, 1, 1, 0});
        f.escolheNivel(3);
        f.abreCarteira();
        const MoneySource *doze = f.carteira();
        QCOMPARE(doze->listaMoney.size(), 12);
        // Its background at its least height: 470 by 224, unstretched.
        QVERIFY(doze->fundo->sceneBoundingRect().width() >= 470);
        QVERIFY(doze->fundo->transform().isIdentity());
        // The expected places fit four columns 110 apart and rows 70 apart around the centre, each
        // piece lying 3 higher than the one below it. Kind 11 is in the last column and third row,
        // so its third piece is at x 165 and y 70 - 2 * 3 = 64.
        QCOMPARE(doze->lugarNaPilha(0, 0), QPointF(-165, -70));
        QCOMPARE(doze->lugarNaPilha(11, 2), QPointF(165, 64));
        for (const QList<Nota *> &pilha : doze->moneyMovs)
            for (const Nota *n : pilha)
                QVERIFY(n->sceneBoundingRect().width() <= Nota::kLarguraMaxima + 2 * 3 + 1);
        f.fechaCarteira();
        Main::backStep();
        f.env.clock.advance(1000);
        f.escolheNivel(1);
        f.abreCarteira();
        // With two rows the centres lie at -35 and 35. Kind 5 is in the second column of the
        // second row, hence -55 and 35.
        QCOMPARE(f.carteira()->lugarNaPilha(5, 0), QPointF(-55, 35)); // six kinds: two rows
    }

    void aHeldPieceIsKeptInsideItsRectangle()
    {
        Fixture f;
        f.escolheNivel(1);
        f.abreCarteira();
        Nota *n = f.topo(f.carteira(), QStringLiteral("euro1"));
        Toque::press(f.vista(), f.onde(n));
        Toque::move(f.vista(), QPointF(-100, 0));
        // The finger is far outside to the top left, but the piece stops at the corner of its
        // rectangle. The move to the bottom right below stops at 220, 320, the opposite corner.
        QCOMPARE(n->pos(), QPointF(-220, -320));
        Toque::release(f.vista(), QPointF(-100, 0));
        f.abreCaixa(); // not while the wallet is open: the veil is in the way
        QVERIFY(!f.jogo->movVendComp->aberto());
        f.fechaCarteira();
        f.abreCarteira();
        // The till needs a payment on the counter before it can be opened, so five euros are put
        // down first.
        f.poe(f.carteira(), {QStringLiteral("euro5")});
        f.fechaCarteira();
        f.abreCaixa();
        n = f.topo(f.caixa(), QStringLiteral("euro1"));
        Toque::press(f.vista(), f.onde(n));
        Toque::move(f.vista(), QPointF(600, 900));
        QCOMPARE(n->pos(), QPointF(220, 320));
        Toque::release(f.vista(), QPointF(600, 900));
    }

    // The clock runs out with the wallet open and the right money on the counter: the wallet
    // closes and the purchase is judged right, once. Before, the open wallet and its veil stayed;
    // closing them offered OK again and the same purchase was scored a second time.
    void theClockClosesAnOpenWalletAndJudgesOnce()
    {
        Fixture f({1, 1, 1, 1, 1, 1, 0});
        f.escolheNivel(6);
        const Pagamento p = f.comoPagar(f.jogo->artigo->preco);
        f.abreCarteira();
        f.poe(f.carteira(), p.daCarteira);
        QVERIFY(f.jogo->movCompVend->aberto());
        // Longer than the time of level 6, so the clock runs out during this one advance.
        f.env.clock.advance(36000);
        QVERIFY(!f.jogo->movCompVend->aberto());
        QVERIFY(!f.jogo->cortinaJogo->isVisible());
        QCOMPARE(f.jogo->scoreMovie->certos() + f.jogo->scoreMovie->errados(), 1);
        // These touches try to bring on a second judgement: beside the wallet, on OK and on the
        // wallet's button. Neither the score nor the list of attempts may change.
        f.fechaCarteira();
        f.toca(f.jogo->okButInst);
        f.toca(f.jogo->carteiraAbreFecha->but);
        f.env.clock.advance(400);
        QCOMPARE(f.jogo->scoreMovie->certos() + f.jogo->scoreMovie->errados(), 1);
        QCOMPARE(f.jogo->tentativasJulgadas(), QList<int>{1});
        // If change was still due, the counter held more than the price when time ran out, so a
        // right answer is certain only for an exact payment.
        if (p.daCaixa.isEmpty())
            QCOMPARE(f.jogo->scoreMovie->certos(), 1);
        // Next starts the new purchase with both sides closed and the counter empty.
        if (f.jogo->avancarBut->inputEnabled()) {
            f.avanca();
            QVERIFY(!f.jogo->movCompVend->aberto() && !f.jogo->movVendComp->aberto());
            QCOMPARE(f.jogo->getValorDoPagamento(), 0);
            QCOMPARE(f.visor(), QStringLiteral("0 €"));
        }
    }

    // The clock runs out with the till open and a piece in the finger: the piece goes back
    // where it was picked up, the till closes, the purchase is judged once, and letting go later
    // does nothing.
    void theClockTakesBackAHeldPieceAndJudgesOnce_data()
    {
        // Says where the held piece came from, as it has to go back either onto its pile or to its
        // spot on the counter.
        QTest::addColumn<bool>("doBalcao");
        QTest::newRow("from its pile") << false;
        QTest::newRow("from the counter") << true;
    }
    void theClockTakesBackAHeldPieceAndJudgesOnce()
    {
        QFETCH(bool, doBalcao);
        Fixture f({1, 1, 1, 1, 1, 1, 1});
        f.escolheNivel(7);
        f.abreCarteira();
        f.poe(f.carteira(), {QStringLiteral("euro50")});
        f.fechaCarteira();
        f.abreCaixa();
        // 5000 put down minus 2000 taken leaves 3000, and it also gives the till a piece on the
        // counter for the second row to pick up.
        f.poe(f.caixa(), {QStringLiteral("euro20")});
        MoneySource *painel = f.caixa();
        Nota *n = doBalcao ? painel->naMesa().first() : f.topo(painel, QStringLiteral("euro10"));
        const Centimos antes = f.jogo->getValorDoPagamento();
        const int g = n->grupo;
        // The sum and the pile's count are read before the press, since picking a piece up may
        // change them. After the clock has run out both must be back at these values.
        const int naPilha = painel->nNotasPorGrupo[g];
        const QPointF de = f.onde(n);
        Toque::press(f.vista(), de);
        Toque::move(f.vista(), de + QPointF(30, doBalcao ? -200 : 150));
        QCOMPARE(painel->notaNoAr, n);
        // Runs past the time of level 7 with the finger still down; no release has been sent yet.
        f.env.clock.advance(26000);
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        QVERIFY(!painel->notaNoAr);
        QVERIFY(!f.jogo->movVendComp->aberto());
        QCOMPARE(f.jogo->getValorDoPagamento(), antes);
        QCOMPARE(painel->nNotasPorGrupo[g], naPilha);
        QCOMPARE(n->arrumada, !doBalcao);
        if (!doBalcao)
            QCOMPARE(n->pos(), painel->lugarNaPilha(g, naPilha - 1));
        QCOMPARE(lado(f.jogo->movVendComp), QString());
        // The finger goes on moving and then lets go, with no piece in it any more. The sum, the
        // score and the attempts must stay as they are.
        Toque::move(f.vista(), QPointF(300, 400));
        Toque::release(f.vista(), QPointF(300, 400));
        f.env.clock.advance(400);
        QCOMPARE(f.jogo->getValorDoPagamento(), antes);
        QCOMPARE(f.jogo->scoreMovie->errados(), 1);
        QCOMPARE(f.jogo->tentativasJulgadas(), QList<int>{1});
        QVERIFY(f.jogo->relogio->aContar()); // the same purchase again, with the full time
    }

    void onlyLevelOnesFirstPurchasePointsTheWay()
    {
        Fixture f;
        // Goes round the fixture's own helper, which would remove the message itself before the
        // touch that is tested here.
        f.rota().escolheNivel(f.jogo, 1);
        f.env.clock.advance(500);
        QVERIFY(f.jogo->child(QStringLiteral("cortina"))); // the message of the first level
        f.toca(QPointF(240, 780));                       // closed by a touch beside it
        f.env.clock.advance(100);
        QCOMPARE(marcados(f.jogo), (QList<const QGraphicsItem *>{f.jogo->carteiraAbreFecha}));
        f.env.clock.advance(2000);
        f.pagaCerto();
        // Once money is on the counter the hint moves from the wallet to the two possible next
        // steps, the till and OK.
        QCOMPARE(marcados(f.jogo), (QList<const QGraphicsItem *>{f.jogo->caixaAbreFecha, f.jogo->okButInst}));
        f.ok();
        QVERIFY(marcados(f.jogo).contains(f.jogo->avancarBut));
        f.env.clock.advance(2000);
        f.avanca();
        f.pagaCerto();
        f.ok();
        QCOMPARE(marcados(f.jogo), QList<const QGraphicsItem *>{});
    }

    // Seeded touches of a child who does everything at once: wallet and till opened and closed,
    // any piece taken and let go anywhere, held while the clock runs out, OK and next pressed.
    void aMonkeyAtTheCounterLosesNoMoneyAndScoresEachAttemptOnce_data()
    {
        QTest::addColumn<int>("nivel");
        // The seed feeds both the game and the touches, so a failing row can be run again with the
        // same steps.
        QTest::addColumn<quint64>("semente");
        QTest::newRow("level 4") << 4 << quint64(21);
        QTest::newRow("level 6, timed") << 6 << quint64(22);
        QTest::newRow("level 7, timed") << 7 << quint64(23);
    }
    void aMonkeyAtTheCounterLosesNoMoneyAndScoresEachAttemptOnce()
    {
        QFETCH(int, nivel);
        QFETCH(quint64, semente);
        Fixture f({1, 1, 1, 1, 1, 1, 1}, semente);
        f.escolheNivel(nivel);
        Random acaso(semente);
        // Scales a random fraction to a whole number from 0 to n - 1: 0.5 with n = 9 gives 4.
        const auto sorteia = [&](int n) { return int(acaso.real() * n); };
        const auto algures = [&] { return QPointF(acaso.real() * 480, 80 + acaso.real() * 720); };
        const auto noBalcao = [&] {
            const QRectF b = BrincarComDinheiro::kBalcao;
            return QPointF(b.left() + acaso.real() * b.width(), b.top() + acaso.real() * b.height());
        };
        // Picks among the visible pieces of both sides, whether or not they can be taken, so
        // touches on covered or locked pieces are tried too. Gives null when none is in sight.
        const auto umaNota = [&]() -> Nota * {
            QList<Nota *> todas;
            for (CaixaIn *side : {f.jogo->movCompVend, f.jogo->movVendComp})
                if (MoneySource *painel = side->painel())
                    for (const QList<Nota *> &pilha : painel->moneyMovs)
                        for (Nota *n : pilha)
                            if (n->isVisible())
                                todas << n;
            return todas.isEmpty() ? nullptr : todas[sorteia(int(todas.size()))];
        };
        int julgadas = 0;
        int noBalcaoAlgumaVez = 0;
        int juizos = 0;
        for (int passo = 0; passo < 600; ++passo) {
            // Nine equal chances, 0 to 8. Cases 3 and 4 share the drag, which makes it twice as
            // likely as the others, and 8 falls to the default, which only lets time pass.
            switch (sorteia(9)) {
            case 0:
                f.toca(f.jogo->carteiraAbreFecha->but);
                break;
            case 1:
                f.toca(f.jogo->caixaAbreFecha->but);
                break;
            case 2:
                f.toca(sorteia(2) ? kForaDaCarteira : kForaDaCaixa);
                break;
            case 3:
            case 4:
                if (Nota *n = umaNota())
                    f.arrasta(n, sorteia(3) ? noBalcao() : algures());
                break;
            case 5:
                if (Nota *n = umaNota()) {
                    Toque::press(f.vista(), f.onde(n));
                    Toque::move(f.vista(), noBalcao());
                    // A hold of up to 40 seconds, so that in the timed levels the clock can run
                    // out before the release.
                    f.env.clock.advance(sorteia(40000));
                    Toque::release(f.vista(), noBalcao());
                }
                break;
            case 6:
                f.toca(f.jogo->okButInst);
                break;
            case 7:
                f.toca(f.jogo->avancarBut);
                break;
            default:
                f.env.clock.advance(sorteia(5000));
            }
            f.env.clock.advance(50);
            const QString passoTxt = QStringLiteral("step %1").arg(passo);
            // The level has ended, so its result is dismissed and the same level chosen again. The
            // score and attempts start afresh with it, hence the reset, and the checks below are
            // skipped for this step.
            if (f.jogo->currentLabel() != QStringLiteral("jogo")) {
                f.env.clock.advance(1500);
                f.toca(procura<ResultadoMovie>(f.jogo)->avancarBut);
                f.env.clock.advance(1000);
                f.escolheNivel(nivel);
                julgadas = 0;
                continue;
            }
            for (const CaixaIn *side : {f.jogo->movCompVend, f.jogo->movVendComp})
                QVERIFY2(lado(side).isEmpty(), qPrintable(passoTxt + ": " + lado(side)));
            QVERIFY2(!(f.jogo->movCompVend->aberto() && f.jogo->movVendComp->aberto()), qPrintable(passoTxt));
            const QList<int> feitas = f.jogo->tentativasJulgadas();
            // A set drops repeats, so attempts 1, 2, 2 would give 2 against 3 and reveal one
            // judged twice.
            QCOMPARE(QSet<int>(feitas.begin(), feitas.end()).size(), feitas.size());
            QCOMPARE(f.jogo->scoreMovie->certos() + f.jogo->scoreMovie->errados(), int(feitas.size()));
            QVERIFY(int(feitas.size()) >= julgadas);
            // Adds only what was judged since the last step: going from 3 attempts to 4 adds 1.
            // The total goes on across restarts of the level.
            juizos += int(feitas.size()) - julgadas;
            julgadas = int(feitas.size());
            noBalcaoAlgumaVez += f.jogo->movCompVend->dinheiroNaMesa > 0 && f.jogo->movVendComp->dinheiroNaMesa > 0;
        }
        // The touches reached both counters and the check.
        QVERIFY(noBalcaoAlgumaVez > 0);
        QVERIFY(juizos > 3);
    }

    void thePriceTagAndTheSaleBadge()
    {
        Fixture f;
        f.escolheNivel(3);
        // Kept across the rounds, so the test relies on a new purchase refilling this same object.
        Compras *artigo = f.jogo->artigo;
        bool vistaEmSaldos = false;
        // Draws purchases until a sale has been seen and the current article is not on sale, so
        // both cases pass through the checks. The limit of 300 keeps the loop finite if no sale
        // comes up.
        for (int i = 0; i < 300 && !(vistaEmSaldos && !artigo->saldos); ++i) {
            f.jogo->geraNovaJogada();
            f.env.clock.advance(200);
            QCOMPARE(artigo->etiqueta->texto->plain(), Catalogo::textoDaEtiqueta(artigo->preco));
            // The two number fields together must make the price: 3 and 45 stand for 345 cents.
            QCOMPARE(artigo->etiqueta->euros * 100 + artigo->etiqueta->cent, artigo->preco);
            QCOMPARE(bool(artigo->promoMc), artigo->saldos);
            if (artigo->saldos) {
                vistaEmSaldos = true;
                QCOMPARE(artigo->promoMc->rotation(), -45.0);
                QCOMPARE(artigo->promoMc->texto->plain(), Textos::txtsDinheiro.value(0));
                // The badge has to overlap the article's picture, unless there is no picture
                // loaded for it to overlap.
                QVERIFY(mostrado(artigo->promoMc).intersects(mostrado(artigo->imgLoader)) || artigo->imgLoader->pixmap().isNull());
            }
        }
        QVERIFY(vistaEmSaldos);
    }
};

// The macro supplies main(). The include after it is needed because a class with Q_OBJECT is
// declared in this .cpp, so its generated code has to be compiled together with it.
QTEST_MAIN(TestBrincarComDinheiro)
#include "tst_brincarcomdinheiro.moc"
