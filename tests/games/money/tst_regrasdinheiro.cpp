/*
 * Checks the rules of the money game with no screen: the level table, the articles, the drawn
 * prices, the way amounts are written, and what the wallet and the till hold. Helpers at the top
 * work out on their own which articles and prices a level can give, and the tests hold random
 * draws up against those sets. The same price sets then go through a subset-sum check that asks
 * whether the wallet and the till together can settle each one. Amounts are whole cents, so 213
 * stands for 2,13 euros.
 */
#include "money/Catalogo.h"
#include "money/Regras.h"
#include "support/TestEnv.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace money;
using namespace money::Dinheiro;
using namespace money::Catalogo;

namespace {

// Levels are counted from 1 while the list starts at 0, so k must lie between 1 and the size of
// the list; nothing here checks it.
const Nivel &nivel(int k) { return niveis()[k - 1]; }

// Being a set, the result counts a repeated name once, so the sizes compared below are numbers of
// distinct names, not lengths of lists.
QSet<QString> nomes(const QList<Artigo> &artigos)
{
    QSet<QString> out;
    for (const Artigo &a : artigos)
        out << a.nome;
    return out;
}

// The articles a level draws from.
QList<Artigo> doNivel(const Nivel &n)
{
    QList<Artigo> out;
    for (const Artigo &a : artigosDe(n.moneyType))
        if (!n.precBaixos || a.base <= tecto(n.moneyType))
            out << a;
    return out;
}

// Every price the change of a base price can give: a change is rounded from a real that grows
// steadily with the draw, so it takes every whole step between none and its far end.
QSet<Centimos> precosPossiveis(Centimos base, Tipo tipo)
{
    // Euro articles change by whole euros, 100 cents at a time; the other types change by single
    // cents.
    const Centimos passo = tipo == Tipo::Euros ? 100 : 1;
    // The far ends of a change: a rise of 15 % and a cut of half. The cut has to stay last,
    // because the removal below takes it off the end.
    QList<double> fraccoes{0.15, -0.5};
    // A euro article under 2 euros gets no cut, so at 100 cents the rise alone is left.
    if (base < 200 && tipo == Tipo::Euros)
        fraccoes.removeLast();
    QSet<Centimos> out{base};
    for (double f : fraccoes) {
        // The factor keeps the far end just out of reach, as a draw stays below 1. A 10 euro
        // article rising by 15 % comes to 1.5 steps: a hair less rounds to 1, while exactly 1.5
        // would round to 2 and let in a price of 12 euros.
        const double extremo = base * f * (1 - 1e-12) / passo;
        // Adding a half and taking the floor sends halves upwards on both sides of zero, so -1.5
        // becomes -1, where std::round would give -2.
        const int ate = int(std::floor(extremo + 0.5));
        // The min and max let one loop serve both directions: from the cut's far end up to 0, or
        // from 0 up to the rise's. When ate is 0 it adds the base price again, which the set
        // absorbs.
        for (int k = std::min(0, ate); k <= std::max(0, ate); ++k)
            out << base + k * passo;
    }
    return out;
}

QSet<Centimos> precosDoNivel(const Nivel &n)
{
    QSet<Centimos> out;
    for (const Artigo &a : doNivel(n))
        out |= precosPossiveis(a.base, n.moneyType);
    return out;
}

// Every amount that some of the pieces of a money list add up to.
std::vector<bool> somasPossiveis(const ListaMoney &lista)
{
    Centimos total = 0;
    for (const Pilha &p : lista)
        total += valorDe(p.especie) * p.quantos;
    // The index is an amount in cents, and the extra place makes room for the full total itself.
    std::vector<bool> soma(size_t(total) + 1, false);
    // Taking no pieces gives zero. The other sums grow from this entry, and for the till it also
    // stands for giving no change.
    soma[0] = true;
    Centimos ate = 0;
    for (const Pilha &p : lista)
        for (int i = 0; i < p.quantos; ++i) {
            const Centimos v = valorDe(p.especie);
            ate += v;
            // Runs downwards so that a piece is used once. With a 5 and then a 2, the amounts
            // reached are 0, 2, 5 and 7; running upwards, the 2 would be marked first and then
            // reused to reach 4.
            for (Centimos s = ate; s >= v; --s)
                soma[size_t(s)] = soma[size_t(s)] || soma[size_t(s - v)];
        }
    return soma;
}

// A price that no payment from the wallet, less some change from the till, makes; -1 if none.
Centimos precoPorPagar(const QSet<Centimos> &precos, const ListaMoney &carteira, const ListaMoney &caixa)
{
    const std::vector<bool> pagos = somasPossiveis(carteira);
    const std::vector<bool> trocos = somasPossiveis(caixa);
    for (Centimos p : precos) {
        bool pagavel = false;
        // Here w is the amount handed over and w - p the change due. For a price of 213 and a
        // wallet of 50 euro notes, the first candidate is 5000, which needs the till to make 4787.
        // A price above everything in the wallet never enters the loop and is returned as
        // unpayable.
        for (Centimos w = p; w < Centimos(pagos.size()) && !pagavel; ++w)
            pagavel = pagos[size_t(w)] && size_t(w - p) < trocos.size() && trocos[size_t(w - p)];
        if (!pagavel)
            return p;
    }
    return -1;
}

} // namespace

class TestRegrasDinheiro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theLevelsAreSevenAndTheLastTwoTimed()
    {
        QCOMPARE(niveis().size(), 7);
        QCOMPARE(amostra().size(), 7);
        // Comparing the whole list at once pins both the values and the order: the first five
        // levels hold 0 and the last two hold 35 and 25.
        QList<int> tempos;
        for (const Nivel &n : niveis())
            tempos << n.tempo;
        QCOMPARE(tempos, (QList<int>{0, 0, 0, 0, 0, 35, 25}));
        // The till's count of what was paid helps up to level 4; the wallet is limited from there.
        for (int k = 1; k <= 7; ++k) {
            QCOMPARE(nivel(k).precFlag, k <= 4);
            QCOMPARE(nivel(k).limitMoney, k >= 4);
            QCOMPARE(nivel(k).precBaixos, k <= 3);
        }
        QCOMPARE(nivel(1).moneyType, Tipo::Euros);
        QCOMPARE(nivel(2).moneyType, Tipo::Cent);
        for (int k = 3; k <= 7; ++k)
            QCOMPARE(nivel(k).moneyType, Tipo::Todos);
    }

    void theShopHasItsArticles()
    {
        QCOMPARE(nomes(listaObjEuros()).size(), 25);
        QCOMPARE(nomes(listaObjCent()).size(), 36);
        QCOMPARE(nomes(listaObjComb()).size(), 27);
        // 25 + 36 + 27 is 88, so a name shared by two of the lists would make this total fall
        // short.
        QCOMPARE(nomes(listaObjEuros() + listaObjCent() + listaObjComb()).size(), 88);
        // The three lists do not overlap in price: whole euros, amounts below one euro, and
        // amounts above one euro that have cents in them.
        for (const Artigo &a : listaObjEuros())
            QVERIFY2(a.base % 100 == 0 && a.base > 0, qPrintable(a.nome));
        for (const Artigo &a : listaObjCent())
            QVERIFY2(a.base > 0 && a.base < 100, qPrintable(a.nome));
        for (const Artigo &a : listaObjComb())
            QVERIFY2(a.base > 100 && a.base % 100 != 0, qPrintable(a.nome));

        // The caps keep their own price in.
        const QSet<QString> nivel1 = nomes(doNivel(nivel(1)));
        // The cap of level 1 leaves out four of the 25 euro articles, the ones named next.
        QCOMPARE(nivel1.size(), 21);
        for (const char *caro : {"gps", "panela", "photo-cam", "trituradora"})
            QVERIFY(!nivel1.contains(QLatin1String(caro)));
        QCOMPARE(nomes(doNivel(nivel(2))),
                 (QSet<QString>{"bucha", "cd", "clips", "envelope", "gum", "morango", "orange", "pao2", "pao3", "pao",
                                "parafuso", "rebucado", "rebucados", "toilet-paper"}));
        QCOMPARE(doNivel(nivel(3)).size(), 27);
        QCOMPARE(imagem(QStringLiteral("bone")), QStringLiteral(":/ImgsCompras/bone.png"));
    }

    void everyDrawnPriceIsOneTheLevelCanMake()
    {
        TestEnv env(11);
        for (int k = 1; k <= 7; ++k) {
            const QSet<Centimos> precos = precosDoNivel(nivel(k));
            const QSet<QString> artigos = nomes(doNivel(nivel(k)));
            // The draws must stay inside the worked-out sets; the test does not ask that each
            // possible price turns up.
            for (int i = 0; i < 3000; ++i) {
                const Compra c = novaCompra(nivel(k));
                QVERIFY2(artigos.contains(c.artigo.nome), qPrintable(c.artigo.nome));
                QVERIFY2(precos.contains(c.preco), qPrintable(QStringLiteral("level %1: %2").arg(k).arg(c.preco)));
                // The sale mark has to agree with emSaldos, which takes the base price and the
                // signed change, negative for a cut.
                QCOMPARE(c.saldos, emSaldos(c.artigo.base, c.preco - c.artigo.base));
                if (nivel(k).moneyType == Tipo::Euros)
                    QCOMPARE(c.preco % 100, 0);
            }
        }
    }

    void aChangeRaisesOrLowersAndOnlyADeepCutIsASale()
    {
        TestEnv env(3);
        // "perna-de-pau" at 1 euro is offered no cut, and a rise under 15 % of it rounds away.
        for (int i = 0; i < 500; ++i)
            QCOMPARE(getDesconto(100, Tipo::Euros), 0);
        // 4 cents cut by up to half: 2, 3 or 4 cents, and only 2 is a sale.
        QSet<Centimos> clips;
        // getDesconto gives the signed change and not the new price, hence the base added in
        // front.
        for (int i = 0; i < 2000; ++i)
            clips << 4 + getDesconto(4, Tipo::Cent);
        QVERIFY(clips.contains(2) && clips.contains(3) && clips.contains(4));
        // A rise of nearly 15 % of 4 cents is almost 0.6, which rounds to 1. So 5 cents may appear
        // among the draws, but the test does not insist on it.
        QVERIFY(clips.size() == 3 || (clips.size() == 4 && clips.contains(5)));
        QVERIFY(emSaldos(4, -2));
        QVERIFY(!emSaldos(4, -1));
        QVERIFY(!emSaldos(100, -30)); // exactly 30 % off
        QVERIFY(emSaldos(100, -31));
        QVERIFY(!emSaldos(100, 15));
        QVERIFY(!emSaldos(100, 0));
    }

    void pricesAndAmountsAreWrittenAsTheChildReadsThem_data()
    {
        // The column names and types must match the QFETCH lines of the slot of the same name
        // without _data, which Qt Test runs once for each row.
        QTest::addColumn<int>("centimos");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("visor");
        // The two forms differ: the label puts the sign first and drops the cents of a whole euro
        // amount, while the display writes two decimals and puts the sign last.
        QTest::newRow("whole euros") << 3700 << "€ 37" << "37,00€";
        QTest::newRow("euros and cents") << 213 << "€ 2,13" << "2,13€";
        QTest::newRow("a few cents") << 5 << "€ 0,05" << "0,05€";
        QTest::newRow("tens of cents") << 150 << "€ 1,50" << "1,50€";
        QTest::newRow("below a euro") << 40 << "€ 0,40" << "0,40€";
        QTest::newRow("ten") << 1000 << "€ 10" << "10,00€";
        QTest::newRow("twelve and a half") << 1250 << "€ 12,50" << "12,50€";
    }
    void pricesAndAmountsAreWrittenAsTheChildReadsThem()
    {
        QFETCH(int, centimos);
        QFETCH(QString, etiqueta);
        QFETCH(QString, visor);
        QCOMPARE(textoDaEtiqueta(centimos), etiqueta);
        QCOMPARE(getStringMoney(centimos), visor);
    }

    void moreChangeThanPaymentIsWrittenWithAPlainMinus()
    {
        QCOMPARE(getStringMoney(-300), QStringLiteral("-3,00€"));
        // Whole-number division turns -5 / 100 into 0, which has no sign, so the minus must be
        // written separately for amounts under one euro.
        QCOMPARE(getStringMoney(-5), QStringLiteral("-0,05€"));
        QCOMPARE(getStringMoney(0), QStringLiteral("0,00€"));
        // The empty display has a text of its own, different from the "0,00€" that an amount of
        // zero gives.
        QCOMPARE(kVisorVazio, QStringLiteral("0 €"));
    }

    void theTillHoldsEverythingAndALimitedWalletAFew()
    {
        TestEnv env(5);
        for (int k = 1; k <= 7; ++k) {
            const ListaMoney caixa = getListaMoney(false, nivel(k));
            // Levels with all the money have twelve kinds in the till, those with one type have
            // six.
            QCOMPARE(caixa.size(), nivel(k).moneyType == Tipo::Todos ? 12 : 6);
            if (!nivel(k).limitMoney) {
                const ListaMoney carteira = getListaMoney(true, nivel(k));
                QCOMPARE(carteira.size(), caixa.size());
                // Without a limit the wallet matches the till place by place, so order counts as
                // well as number.
                for (int i = 0; i < caixa.size(); ++i)
                    QVERIFY(carteira[i].especie == caixa[i].especie && carteira[i].quantos == caixa[i].quantos);
            }
        }
        QCOMPARE(getListaMoney(false, nivel(2)).first().especie, QStringLiteral("cent1"));
        QCOMPARE(getListaMoney(false, nivel(1)).last().especie, QStringLiteral("euro50"));

        QSet<QString> contagens;
        for (int i = 0; i < 400; ++i) {
            const ListaMoney carteira = getListaMoney(true, nivel(5));
            QCOMPARE(carteira.last().especie, QStringLiteral("euro50"));
            // The three 50 euro notes do not vary, so even the poorest wallet holds 150 euros.
            QCOMPARE(carteira.last().quantos, 3);
            // Starts below any value so that the first kind passes the rising-order check.
            int antes = -1;
            for (const Pilha &p : carteira) {
                QVERIFY(p.especie != QStringLiteral("cent1") && p.especie != QStringLiteral("cent2"));
                QVERIFY(p.quantos >= 1 && p.quantos <= 3);
                const int valor = valorDe(p.especie);
                QVERIFY(valor > antes); // the smaller kinds first, as in the till
                antes = valor;
                contagens << p.especie + QString::number(p.quantos);
            }
        }
        // Every kind from 5 cents to 20 euros comes in ones, twos and threes.
        QCOMPARE(contagens.size(), 9 * 3 + 1);
    }

    // Every price a level can draw can be paid: some pieces from the wallet, less some change from
    // the till. Levels with a limited wallet are checked with the poorest one there is (three 50 €
    // notes) and with drawn wallets.
    void everyPriceCanBePaidWithTheWalletAndTheTill()
    {
        TestEnv env(17);
        for (int k = 1; k <= 7; ++k) {
            const QSet<Centimos> precos = precosDoNivel(nivel(k));
            const ListaMoney caixa = getListaMoney(false, nivel(k));
            QList<ListaMoney> carteiras{getListaMoney(true, nivel(k))};
            if (nivel(k).limitMoney) {
                // A drawn wallet holds these notes and more, and extra pieces can only add to the
                // amounts it can pay. If this one passes, the others should too.
                carteiras << ListaMoney{{QStringLiteral("euro50"), 3}};
                for (int i = 0; i < 20; ++i)
                    carteiras << getListaMoney(true, nivel(k));
            }
            // The value -1 means no price was left unpaid; on a failure the message shows the
            // price that could not be settled.
            for (const ListaMoney &carteira : std::as_const(carteiras))
                QCOMPARE(precoPorPagar(precos, carteira, caixa), -1);
        }
    }

    void everyKindHasItsValue()
    {
        QCOMPARE(especies().size(), 15);
        QCOMPARE(valorDe(QStringLiteral("cent1")), 1);
        QCOMPARE(valorDe(QStringLiteral("cent50")), 50);
        QCOMPARE(valorDe(QStringLiteral("euro1")), 100);
        QCOMPARE(valorDe(QStringLiteral("euro500")), 50000);
        // A name that is no kind of money has the value 0 and so adds nothing to a total.
        QCOMPARE(valorDe(QStringLiteral("euro3")), 0);
    }
};

// The rules need no window, so the test runs on a plain QCoreApplication. As the class is declared
// in a .cpp file, the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestRegrasDinheiro)
#include "tst_regrasdinheiro.moc"
