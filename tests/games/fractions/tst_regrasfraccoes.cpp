/*
 * Exercises the rules of the fraction games with Qt Test: drawing problems, judging answers,
 * wording the explanations and laying out the pieces. The helpers at the top take one drawn
 * problem, check its limits, then play its right answer through the matching judge class. They
 * return an empty string when all holds, or else a text saying what failed, which the calling slot
 * reports with the seed. The slots below either replay draws over many seeded generators or
 * compare hand-worked cases with fixed results. Draws that depend on earlier ones get their
 * history from lists or flags that the slot keeps for one seed.
 */
#include "fractions/Regras.h"
#include "platform/Random.h"

#include <QSet>
#include <QTest>

#include <cmath>

using namespace fractions;

namespace {

// More problems than a level can hold: five right or five wrong end it.
constexpr int kProblemasPorNivel = 9;
// Each seed from 1 to this number starts a fresh generator, so a failure can be replayed from the
// seed in its message. With nine problems a play, a level is drawn 300 * 9 = 2700 times.
constexpr int kSementes = 300;

// The fraction is written as it stands, unreduced, so 2/4 and 1/2 stay different texts in the
// comparisons.
QString texto(Fraccao f) { return QStringLiteral("%1/%2").arg(f.num).arg(f.den); }

// The tolerance is far below one hundredth, so 0.33 and 0.34 stay apart while rounding noise in
// doubles is ignored. It also keeps 1/3 (0.3333) apart from a value cut to 0.33.
bool valem(double a, double b) { return std::abs(a - b) < 0.001; }

// The English texts of the explanations, as the app loads them; short stand-ins for the
// instructions, whose pieces are all that matters here.
QStringList textosIngleses()
{
    // Twenty-five empty strings, so indexes 0 to 24 exist and the entries not filled below stay
    // empty.
    QStringList t(25);
    t[3] = QStringLiteral("You did not answer well: the total number of slices is not");
    t[4] = QStringLiteral(", as you indicated, but");
    t[5] = QStringLiteral(", although the fraction of slices with chocolate is the same in both cases.");
    t[11] = QStringLiteral("Cut.");
    // The space at the end matters: together with the space put before the number it gives the two
    // spaces in "now has  6 slices" that the expected messages contain.
    t[14] = QStringLiteral("The cake on the left now has ");
    t[15] = QStringLiteral("slices, but the cake on the right has");
    t[17] = QStringLiteral("Hidden.");
    t[18] = QStringLiteral("Also.");
    t[19] = QStringLiteral("You made a mistake in the number of slices with chocolate of the cake on the right.");
    return t;
}

// Accepts a list of answers when the solution is in it exactly once, it has at most six values and
// no two are alike. T is deduced from both arguments, so a list of doubles needs a double
// solution, as in p.p / 100.0.
template <typename T>
QString falhaOpcoes(const QList<T> &opcoes, T solucao)
{
    int vezes = 0;
    for (T v : opcoes)
        vezes += valem(v, solucao) ? 1 : 0;
    // Catches both a missing answer (0 times) and a repeated one (2 or more).
    if (vezes != 1)
        return QStringLiteral("the answer offered %1 times").arg(vezes);
    if (opcoes.size() > 6)
        return QStringLiteral("%1 values offered").arg(opcoes.size());
    // Pairs are compared through valem() and not by exact equality, so two doubles that differ by
    // rounding alone still count as a repeat.
    for (int i = 0; i < opcoes.size(); ++i)
        for (int j = i + 1; j < opcoes.size(); ++j)
            if (valem(opcoes[i], opcoes[j]))
                return QStringLiteral("%1 offered twice").arg(opcoes[i]);
    return {};
}

// A cake has 2 to 9 slices, with at least one and not all of them chocolate, so 1/2 and 8/9 pass
// while 0/4 and 4/4 fail.
QString falhaDefinicao(const ProblemaDefinicao &p)
{
    const Fraccao f = p.bolo;
    if (f.den < 2 || f.den > 9 || f.num < 1 || f.num >= f.den)
        return QStringLiteral("cake %1").arg(texto(f));
    if (const QString e = falhaOpcoes(p.opcoesNum, f.num); !e.isEmpty())
        return QStringLiteral("numerator: ") + e;
    if (const QString e = falhaOpcoes(p.opcoesDen, f.den); !e.isEmpty())
        return QStringLiteral("denominator: ") + e;
    // The denominator must go in first: choosing a new one clears the numerator, as definicao()
    // checks, so the other order would leave the answer incomplete.
    Definicao d(f);
    d.escolheDen(f.den);
    d.escolheNum(f.num);
    return d.julga().certo() ? QString() : QStringLiteral("the cake's own slices judged wrong");
}

// feitos is how many problems came before this one, counted from 0. It decides which denominators
// a hundredths level may use.
QString falhaEquivalencia(const Nivel &nivel, int feitos, const ProblemaEquivalencia &p)
{
    const Fraccao e = p.esquerda;
    const Fraccao d = p.direita;
    // A whole cake is accepted as 1/1 alone; 3/3 is refused.
    if (e.num < 1 || e.num > e.den || (e.num == e.den && e.den != 1))
        return QStringLiteral("left cake %1").arg(texto(e));
    // The right cake is the left one multiplied out and never reduced: 2/3 with k = 4 must be
    // 8/12.
    if (d.num != p.k * e.num || d.den != p.k * e.den)
        return QStringLiteral("right cake %1 for %2 times %3").arg(texto(d), texto(e)).arg(p.k);
    // In the easier levels the right cake stays under 20 slices: fifths cut 3 times give 15 and
    // pass, cut 4 times give 20 and fail.
    if (nivel.dificuldade == 1) {
        if (e.den > 5 || p.k < 2 || d.den >= 20)
            return QStringLiteral("%1 cut %2 times").arg(texto(e)).arg(p.k);
    } else {
        // The right cake has 100 slices here, so the denominator fixes k: 2 gives 50, 4 gives 25,
        // 5 gives 20 and 10 gives 10. The first two problems keep to halves and quarters.
        const QList<int> dens = feitos < 2 ? QList<int>{2, 4} : QList<int>{4, 5, 10};
        if (!dens.contains(e.den) || d.den != 100)
            return QStringLiteral("%1 on problem %2").arg(texto(e)).arg(feitos);
    }
    if (const QString m = falhaOpcoes(p.multiplicadores, p.k); !m.isEmpty())
        return QStringLiteral("multiplier: ") + m;
    // The list for the right numerator is checked for enredo C alone, since B is complete once the
    // multiplier is chosen.
    if (nivel.enredo == Enredo::C)
        if (const QString m = falhaOpcoes(p.opcoesNumDireita, d.num); !m.isEmpty())
            return QStringLiteral("right numerator: ") + m;
    Equivalencia q(nivel.enredo, p);
    q.escolheMultiplicador(p.k);
    q.escolheNumDireita(d.num);
    return q.pronto() && q.julga().certo() ? QString() : QStringLiteral("the right cut judged wrong");
}

// The cake must be worth a whole percent, because the same number serves as numerator over 100, as
// decimal and as percentage. In the first two problems the denominator must divide 4, which for a
// proper fraction leaves 2 or 4.
QString falhaTudo(const Nivel &nivel, int feitos, const ProblemaTudo &p)
{
    const Fraccao f = p.bolo;
    // The percentage is checked by cross-multiplying, with no rounding: 3/4 passes since 300 % 4
    // is 0 and 75 * 4 = 3 * 100, while 1/3 fails since 100 % 3 is 1.
    if (f.num < 1 || f.num >= f.den || 100 * f.num % f.den != 0 || p.p * f.den != 100 * f.num)
        return QStringLiteral("cake %1 at %2%").arg(texto(f)).arg(p.p);
    if (nivel.dificuldade == 1 && getIrredutivel(f) != f)
        return QStringLiteral("%1 not in lowest terms").arg(texto(f));
    // Before any reduction the first two cakes are halves or quarters.
    if (feitos < 2 && 4 % f.den != 0)
        return QStringLiteral("%1 on problem %2").arg(texto(f)).arg(feitos);
    for (const QString &e : {falhaOpcoes(p.opcoesNumA, f.num), falhaOpcoes(p.opcoesNumB, p.p),
                             falhaOpcoes(p.opcoesDecimal, p.p / 100.0), falhaOpcoes(p.opcoesPercentagem, p.p)})
        if (!e.isEmpty())
            return e;
    // All four answers are given at every difficulty, including those a harder level does not wait
    // for; tudo() covers which ones are needed.
    Tudo t(nivel.dificuldade, p);
    t.escolheNumA(f.num);
    t.escolheNumB(p.p);
    t.escolheDecimal(p.p / 100.0);
    t.escolhePercentagem(p.p);
    return t.pronto() && t.certo() ? QString() : QStringLiteral("the right names judged wrong");
}

// Checks that the cards differ from one another and that each cake has exactly one card of its
// value, then has the judge confirm that pairing.
QString falhaCorrespondencia(const Nivel &nivel, const ProblemaCorrespondencia &p)
{
    if (p.bolos.size() != 3 || p.cartoes.size() != (nivel.dificuldade == 1 ? 3 : 5))
        return QStringLiteral("%1 cakes, %2 cards").arg(p.bolos.size()).arg(p.cartoes.size());
    for (int i = 0; i < p.cartoes.size(); ++i)
        for (int j = i + 1; j < p.cartoes.size(); ++j)
            if (valem(p.cartoes[i].valor(), p.cartoes[j].valor()))
                return QStringLiteral("cards %1 and %2 alike").arg(p.cartoes[i].texto(), p.cartoes[j].texto());
    QList<int> lugares;
    for (Fraccao b : p.bolos) {
        // Empty and whole cakes are allowed here. The denominators 4, 5 and 10 all divide 100, so
        // a card in hundredths or percent has the cake's exact value and valem() can match it.
        if (!QList<int>{4, 5, 10}.contains(b.den) || b.num < 0 || b.num > b.den)
            return QStringLiteral("cake %1").arg(texto(b));
        QList<int> servem;
        for (int c = 0; c < p.cartoes.size(); ++c)
            if (valem(p.cartoes[c].valor(), b.valor()))
                servem << c;
        // No fitting card would make the problem unsolvable, and two would make a right choice
        // ambiguous. Passing this test also guarantees that first() below has an element.
        if (servem.size() != 1)
            return QStringLiteral("%1 cards fit the cake %2").arg(servem.size()).arg(texto(b));
        // Position in lugares is the cake and the value is the index of its card, the form
        // julgaCorrespondencia() takes.
        lugares << servem.first();
    }
    return todosCertos(julgaCorrespondencia(p, lugares)) ? QString() : QStringLiteral("the fitting cards judged wrong");
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table of
// rows for the slot of the same name. A new test must be declared here to be run.
class TstRegrasFraccoes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aritmetica_data();
    void aritmetica();
    void opcoes_data();
    void opcoes();
    void opcoesDecimais();
    void tabelaDeNiveis();
    void sorteiosDeCadaNivel_data();
    void sorteiosDeCadaNivel();
    void zeroEUmUmaVezPorModulo();
    void definicao();
    void equivalencia_data();
    void equivalencia();
    void tudo_data();
    void tudo();
    void cartoes_data();
    void cartoes();
    void correspondenciaComLugaresErrados();
    void arranjos();
    void instrucoes();
};

void TstRegrasFraccoes::aritmetica_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("irredutivel");
    QTest::addColumn<int>("percentagem");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("6/10") << 6 << 10 << 2 << "3/5" << 60 << "0.6";
    QTest::newRow("2/4") << 2 << 4 << 2 << "1/2" << 50 << "0.5";
    QTest::newRow("3/5") << 3 << 5 << 1 << "3/5" << 60 << "0.6";
    // Percentages are cut, not rounded: 12/18 is 66.67 percent and gives 66, and the decimal text
    // follows with 0.66.
    QTest::newRow("12/18") << 12 << 18 << 6 << "2/3" << 66 << "0.66";
    QTest::newRow("1/3") << 1 << 3 << 1 << "1/3" << 33 << "0.33";
    QTest::newRow("7/10") << 7 << 10 << 1 << "7/10" << 70 << "0.7";
    QTest::newRow("1/4") << 1 << 4 << 1 << "1/4" << 25 << "0.25";
    // The zero after the point is kept for values under ten hundredths, giving 0.05, while 6/10
    // drops its last zero and gives 0.6.
    QTest::newRow("1/20") << 1 << 20 << 1 << "1/20" << 5 << "0.05";
    // The divisor of 0 and 4 is 4, so an empty cake reduces to 0/1.
    QTest::newRow("0/4") << 0 << 4 << 4 << "0/1" << 0 << "0";
    QTest::newRow("5/5") << 5 << 5 << 5 << "1/1" << 100 << "1";
}

void TstRegrasFraccoes::aritmetica()
{
    // QFETCH finds a column by the variable's name and type, so both must match the addColumn()
    // call in the _data slot.
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, divisor);
    QCOMPARE(mdc(a, b), divisor);
    QFETCH(QString, irredutivel);
    QCOMPARE(texto(getIrredutivel({a, b})), irredutivel);
    QFETCH(int, percentagem);
    QCOMPARE(percent(a, b), percentagem);
    QFETCH(QString, decimal);
    QCOMPARE(textoDecimal(a, b), decimal);
}

void TstRegrasFraccoes::opcoes_data()
{
    QTest::addColumn<int>("solucao");
    QTest::addColumn<QList<int>>("defaults");
    QTest::newRow("7 among 1 to 20") << 7 << listaNumDef();
    QTest::newRow("three defaults") << 3 << QList<int>{1, 2, 3};
    // The answer has to be added to the list here, and the result is still held to six values.
    QTest::newRow("answer not among the defaults") << 21 << listaNumDef();
    QTest::newRow("a percent") << 75 << listaPercDef();
}

void TstRegrasFraccoes::opcoes()
{
    QFETCH(int, solucao);
    QFETCH(QList<int>, defaults);
    // Six values, or fewer when there are not enough to offer: {1, 2, 3} with answer 3 gives 3 + 0
    // = 3, while 21 with a long default list is capped at 6. An answer outside the defaults counts
    // as one more candidate.
    const qsizetype esperados = std::min<qsizetype>(6, defaults.size() + (defaults.contains(solucao) ? 0 : 1));
    for (int s = 1; s <= kSementes; ++s) {
        Random r(s);
        const QList<int> o = getNewOpList(solucao, defaults, r);
        QVERIFY2(falhaOpcoes(o, solucao).isEmpty(), qPrintable(falhaOpcoes(o, solucao)));
        QCOMPARE(o.size(), esperados);
        for (int v : o)
            QVERIFY(v == solucao || defaults.contains(v));
    }
}

// The decimal list has its own slot because the rows of opcoes() hold integers. The answer 0.35 is
// looked for with the tolerance of valem().
void TstRegrasFraccoes::opcoesDecimais()
{
    for (int s = 1; s <= kSementes; ++s) {
        Random r(s);
        const QList<double> o = getNewOpList(0.35, listaDecDef(), r);
        QCOMPARE(o.size(), 6);
        QVERIFY2(falhaOpcoes(o, 0.35).isEmpty(), qPrintable(falhaOpcoes(o, 0.35)));
    }
}

void TstRegrasFraccoes::tabelaDeNiveis()
{
    const QList<Enredo> enredos{Enredo::A, Enredo::B, Enredo::C, Enredo::C, Enredo::C, Enredo::D,
                                Enredo::D, Enredo::D, Enredo::E, Enredo::E, Enredo::E, Enredo::E};
    const QList<int> dificuldades{1, 1, 1, 2, 2, 1, 2, 3, 1, 2, 2, 2};
    // The size comes first because a failed QCOMPARE leaves the slot, so the loop never indexes a
    // shorter table.
    QCOMPARE(niveis().size(), kNiveis);
    for (int i = 0; i < kNiveis; ++i) {
        const Nivel &n = niveis()[i];
        QCOMPARE(n.enredo, enredos[i]);
        QCOMPARE(n.dificuldade, dificuldades[i]);
        // Indexes start at 0 while levels start at 1: index 4 is level 5, and indexes 10 and 11
        // are levels 11 and 12, with times of 27 and 20. The other levels have time 0.
        QCOMPARE(n.tapados, i == 4);
        QCOMPARE(n.tempo, i == 10 ? 27 : i == 11 ? 20 : 0);
    }
    QCOMPARE(niveisAbertos, 10);
    QCOMPARE(amostra(), (QList<int>{4, 4, 2, 2, 3, 1, 1, 1, 2, 1, 1, 0}));
}

void TstRegrasFraccoes::sorteiosDeCadaNivel_data()
{
    QTest::addColumn<int>("nivel");
    for (int n = 1; n <= kNiveis; ++n)
        QTest::addRow("level %d", n) << n;
}

// A play of a level, problem after problem, on many seeds: each draw is one the level may
// give, offers its answer, is judged right when answered right, and never comes twice.
void TstRegrasFraccoes::sorteiosDeCadaNivel()
{
    QFETCH(int, nivel);
    const Nivel &n = niveis()[nivel - 1];
    for (int s = 1; s <= kSementes; ++s) {
        Random r(s);
        // The history starts empty for each seed: fraccoes serves A and D, triplos serves B and C,
        // and saidas serves E.
        Saidas saidas;
        QList<Fraccao> fraccoes;
        QList<Triplo> triplos;
        for (int k = 0; k < kProblemasPorNivel; ++k) {
            QString falha;
            switch (n.enredo) {
            case Enredo::A: {
                const ProblemaDefinicao p = sorteiaDefinicao(fraccoes, r);
                // The draw is compared with the history before being added to it; the other way
                // round, every problem would look like a repeat.
                falha = fraccoes.contains(p.bolo) ? QStringLiteral("again") : falhaDefinicao(p);
                fraccoes << p.bolo;
                break;
            }
            case Enredo::B:
            case Enredo::C: {
                const ProblemaEquivalencia p = sorteiaEquivalencia(n.enredo, n.dificuldade, triplos, r);
                // A problem is identified by its left cake and its multiplier, so the same cake
                // may return with a different k.
                const Triplo t{p.esquerda.num, p.esquerda.den, p.k};
                falha = triplos.contains(t) ? QStringLiteral("again") : falhaEquivalencia(n, k, p);
                triplos << t;
                break;
            }
            case Enredo::D: {
                const ProblemaTudo p = sorteiaTudo(n.dificuldade, fraccoes, r);
                falha = fraccoes.contains(p.bolo) ? QStringLiteral("again") : falhaTudo(n, k, p);
                fraccoes << p.bolo;
                break;
            }
            case Enredo::E:
                // No list of past problems is kept for matching; what passes from one draw to the
                // next is the pair of flags in saidas.
                falha = falhaCorrespondencia(n, sorteiaCorrespondencia(n.dificuldade, saidas, r));
                break;
            }
            QVERIFY2(falha.isEmpty(), qPrintable(QStringLiteral("seed %1, problem %2: %3").arg(s).arg(k).arg(falha)));
        }
    }
}

// The same flags across every matching level played while the module is loaded; on fresh flags
// both parts do come up, so the limit is what holds them back.
void TstRegrasFraccoes::zeroEUmUmaVezPorModulo()
{
    int comZero = 0;
    int comUm = 0;
    for (int s = 1; s <= 50; ++s) {
        Random r(s);
        Saidas saidas;
        int zeros = 0;
        int uns = 0;
        // Levels 9 to 12 are the matching ones in tabelaDeNiveis(), so each seed draws 4 * 9 = 36
        // problems on one set of flags.
        for (int nivel = 9; nivel <= kNiveis; ++nivel)
            for (int k = 0; k < kProblemasPorNivel; ++k) {
                const ProblemaCorrespondencia p = sorteiaCorrespondencia(niveis()[nivel - 1].dificuldade, saidas, r);
                for (const Cartao &c : p.cartoes) {
                    // Counted on cards, not cakes, so a distractor worth 0 or 1 uses up the limit
                    // too. Comparing num with den recognises a whole in whatever terms it is
                    // written.
                    zeros += c.num == 0 ? 1 : 0;
                    uns += c.num == c.den ? 1 : 0;
                }
            }
        QVERIFY2(zeros <= 1 && uns <= 1,
                 qPrintable(QStringLiteral("seed %1: %2 zeros, %3 ones").arg(s).arg(zeros).arg(uns)));
        // Each flag must agree with what was seen: set if such a card came up, clear if none did.
        QCOMPARE(saidas.saiuZero, zeros == 1);
        QCOMPARE(saidas.saiuUm, uns == 1);
        comZero += zeros;
        comUm += uns;
    }
    // Without these two checks the limit would also hold for a generator that never draws 0 or 1.
    QVERIFY(comZero > 0);
    QVERIFY(comUm > 0);
}

// Follows one answer through several changes on a cake of 1/3: first 2/6, which has the same value
// but other slices, then 2/3, which has the right slices and the wrong chocolate.
void TstRegrasFraccoes::definicao()
{
    const QStringList en = textosIngleses();
    Definicao d({1, 3});
    // The numerator cannot be edited until a denominator has been chosen.
    QVERIFY(!d.numEditavel());
    d.escolheDen(6);
    QCOMPARE(d.cortes(), 2);
    QVERIFY(!d.pronto());
    d.escolheNum(2);
    QVERIFY(d.pronto());
    Definicao::Julgamento j = d.julga();
    // 2/6 equals 1/3, yet the answer is wrong in both parts, because the player must name the
    // cake's own slices. This is the case that gets an explanation.
    QVERIFY(!j.certo() && j.equivalente && j.numCerto == false && j.denCerto == false);
    QCOMPARE(escreve(j.explicacao, en),
             QStringLiteral("You did not answer well: the total number of slices is not 6, as you indicated, but 3, "
                            "although the fraction of slices with chocolate is the same in both cases. "));

    // A new denominator asks for the numerator again; the same one keeps it.
    d.escolheDen(6);
    QCOMPARE(d.num(), 2);
    d.escolheDen(3);
    // -1 means no numerator is chosen, which is why pronto() is false again.
    QCOMPARE(d.num(), -1);
    QVERIFY(!d.pronto());
    QCOMPARE(d.cortes(), 0);
    d.escolheNum(2);
    j = d.julga();
    // 2/3 has the right denominator but another value, so it is not equivalent and comes without
    // an explanation.
    QVERIFY(!j.certo() && !j.numCerto && j.denCerto && !j.equivalente);
    QVERIFY(j.explicacao.isEmpty());

    // Fewer slices than the cake's are never drawn as cuts.
    Definicao quartos({2, 4});
    quartos.escolheDen(2);
    QCOMPARE(quartos.cortes(), 0);
}

void TstRegrasFraccoes::equivalencia_data()
{
    // The enum travels as an int and is cast back in equivalencia(). In numDireita, -1 means the
    // right numerator is never chosen.
    QTest::addColumn<int>("enredo");
    QTest::addColumn<Fraccao>("esquerda");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("multiplicador");
    QTest::addColumn<int>("numDireita");
    QTest::addColumn<bool>("fatias");
    QTest::addColumn<bool>("valor");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("B, a whole cake cut 7 times")
        << int(Enredo::B) << Fraccao{1, 1} << 7 << 7 << -1 << true << true << "";
    // The left cake is cut into 2 * 3 = 6 slices and the right one has 4 * 3 = 12; those are the
    // two numbers in the message.
    QTest::newRow("B, 2/3 cut 2 times of 4")
        << int(Enredo::B) << Fraccao{2, 3} << 4 << 2 << -1 << false << false
        << "The cake on the left now has  6 slices, but the cake on the right has 12.";
    QTest::newRow("C, 3/4 to hundredths") << int(Enredo::C) << Fraccao{3, 4} << 25 << 25 << 75 << true << true << "";
    QTest::newRow("C, right cut, wrong chocolate")
        << int(Enredo::C) << Fraccao{3, 4} << 25 << 25 << 70 << true << false
        << "You made a mistake in the number of slices with chocolate of the cake on the right.";
    // The multiplier gives 2 * 2 = 4 slices against 3 * 2 = 6, while numerator 3 is right for 3/6.
    // The parts are judged separately, and the message speaks of the slices alone.
    QTest::newRow("C, wrong cut, right chocolate")
        << int(Enredo::C) << Fraccao{1, 2} << 3 << 2 << 3 << false << true
        << "The cake on the left now has  4 slices, but the cake on the right has 6.";
}

void TstRegrasFraccoes::equivalencia()
{
    QFETCH(int, enredo);
    QFETCH(Fraccao, esquerda);
    QFETCH(int, k);
    // The right cake is computed from k as a draw would have it. The two option lists stay empty,
    // since judging does not need them.
    const ProblemaEquivalencia p{esquerda, k, {k * esquerda.num, k * esquerda.den}, {}, {}};
    Equivalencia q(Enredo(enredo), p);
    QVERIFY(!q.pronto());
    QFETCH(int, multiplicador);
    q.escolheMultiplicador(multiplicador);
    QFETCH(int, numDireita);
    // B is ready with the multiplier alone, while C still waits for the right numerator.
    QCOMPARE(q.pronto(), Enredo(enredo) == Enredo::B);
    if (numDireita >= 0)
        q.escolheNumDireita(numDireita);
    QVERIFY(q.pronto());
    const Equivalencia::Julgamento j = q.julga();
    QTEST(j.fatiasCertas, "fatias");
    QTEST(j.valorCerto, "valor");
    QTEST(escreve(j.explicacao, textosIngleses()), "mensagem");
}

void TstRegrasFraccoes::tudo_data()
{
    // In these columns -1 marks an answer that is not given. The last column lists the wrong
    // answers as letters, always in the order A, B, D, P.
    QTest::addColumn<int>("dificuldade");
    QTest::addColumn<Fraccao>("bolo");
    QTest::addColumn<int>("numA");
    QTest::addColumn<int>("numB");
    QTest::addColumn<double>("decimal");
    QTest::addColumn<int>("percentagem");
    QTest::addColumn<QString>("errados");
    QTest::newRow("level 6, a half") << 1 << Fraccao{1, 2} << 1 << 50 << 0.5 << 50 << "";
    QTest::newRow("level 6, all wrong") << 1 << Fraccao{1, 2} << 2 << 25 << 0.25 << 25 << "ABDP";
    QTest::newRow("level 6, the decimal wrong") << 1 << Fraccao{3, 4} << 3 << 75 << 0.7 << 75 << "D";
    QTest::newRow("level 7, only the decimal") << 2 << Fraccao{2, 4} << -1 << -1 << 0.5 << -1 << "";
    QTest::newRow("level 8, only the percent") << 3 << Fraccao{3, 10} << -1 << -1 << -1.0 << 30 << "";
    QTest::newRow("level 8, a wrong percent") << 3 << Fraccao{3, 10} << -1 << -1 << -1.0 << 35 << "P";
}

void TstRegrasFraccoes::tudo()
{
    QFETCH(int, dificuldade);
    QFETCH(Fraccao, bolo);
    ProblemaTudo p;
    p.bolo = bolo;
    // The percentage is derived from the cake, so 3/10 gets 30, and the expected answers in the
    // rows must agree with it.
    p.p = percent(bolo.num, bolo.den);
    Tudo t(dificuldade, p);
    QVERIFY(!t.pronto());
    QFETCH(int, numA);
    QFETCH(int, numB);
    QFETCH(double, decimal);
    QFETCH(int, percentagem);
    // A widget left without a value is one the level hides.
    if (numA > 0)
        t.escolheNumA(numA);
    if (numB > 0)
        t.escolheNumB(numB);
    if (decimal > 0)
        t.escolheDecimal(decimal);
    // Tested before the percentage is given: difficulty 2 needs just the decimal and is ready,
    // difficulty 1 still lacks the percentage, and difficulty 3 depends on it alone.
    QCOMPARE(t.pronto(), dificuldade == 2);
    if (percentagem > 0)
        t.escolhePercentagem(percentagem);
    QVERIFY(t.pronto());
    const Widgets w = t.errados();
    QString errados;
    errados += w.fraccao ? QStringLiteral("A") : QString();
    errados += w.centesimas ? QStringLiteral("B") : QString();
    errados += w.decimal ? QStringLiteral("D") : QString();
    errados += w.percentagem ? QStringLiteral("P") : QString();
    QTEST(errados, "errados");
    // certo() must agree with errados(): right exactly when no letter was collected.
    QCOMPARE(t.certo(), errados.isEmpty());
}

void TstRegrasFraccoes::cartoes_data()
{
    QTest::addColumn<Fraccao>("fraccao");
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("valor");
    QTest::newRow("2/5 as hundredths") << Fraccao{2, 5} << int(Forma::Centesimas) << "fracao" << "40/100" << 0.4;
    QTest::newRow("2/5 as itself") << Fraccao{2, 5} << int(Forma::Fraccao) << "fracao" << "2/5" << 0.4;
    QTest::newRow("7/10 as a decimal") << Fraccao{7, 10} << int(Forma::Decimal) << "numdec" << "0.7" << 0.7;
    QTest::newRow("1/4 as a decimal") << Fraccao{1, 4} << int(Forma::Decimal) << "numdec" << "0.25" << 0.25;
    QTest::newRow("0/4 as a decimal") << Fraccao{0, 4} << int(Forma::Decimal) << "numdec" << "0" << 0.0;
    QTest::newRow("5/5 as a decimal") << Fraccao{5, 5} << int(Forma::Decimal) << "numdec" << "1" << 1.0;
    QTest::newRow("3/4 as a percent") << Fraccao{3, 4} << int(Forma::Percentagem) << "perc" << "75%" << 0.75;
    // The card is worth what it shows: 33% is 0.33, not 0.3333, a gap the tolerance of valem()
    // would notice.
    QTest::newRow("1/3 as a percent") << Fraccao{1, 3} << int(Forma::Percentagem) << "perc" << "33%" << 0.33;
    QTest::newRow("2/3 as hundredths") << Fraccao{2, 3} << int(Forma::Centesimas) << "fracao" << "66/100" << 0.66;
}

void TstRegrasFraccoes::cartoes()
{
    QFETCH(Fraccao, fraccao);
    QFETCH(int, forma);
    const Cartao c = cartao(fraccao, Forma(forma));
    QTEST(c.tipo(), "tipo");
    QTEST(c.texto(), "texto");
    QFETCH(double, valor);
    QVERIFY2(valem(c.valor(), valor), qPrintable(QString::number(c.valor())));
}

void TstRegrasFraccoes::correspondenciaComLugaresErrados()
{
    // The cakes are worth 0, 0.5 and 0.6, and the cards, in order, 0.6, 0, 0.5 and 0.25, so the
    // right places are 1, 2, 0.
    ProblemaCorrespondencia p;
    p.bolos = {{0, 4}, {1, 2}, {3, 5}};
    p.cartoes = {cartao({3, 5}, Forma::Percentagem), cartao({0, 4}, Forma::Decimal),
                 cartao({5, 10}, Forma::Fraccao), cartao({1, 4}, Forma::Centesimas)};
    QCOMPARE(julgaCorrespondencia(p, {1, 2, 0}), (QList<bool>{true, true, true}));
    // Card 3 is worth 0.25, wrong for the half, and -1 stands for a cake left without a card; both
    // are judged wrong without affecting the first cake.
    QCOMPARE(julgaCorrespondencia(p, {1, 3, -1}), (QList<bool>{true, false, false}));
    // Two places for three cakes must not pass as all right, even though both are correct.
    QVERIFY(!todosCertos(julgaCorrespondencia(p, {1, 2})));
}

void TstRegrasFraccoes::arranjos()
{
    // The pieces stand side by side around 0 with no gap: the total is 240, so the centres are
    // -120 + 50 = -70 and -20 + 70 = 50, in unscaled units. In this row and the next, scale times
    // total width is 480.
    const Arranjo linha = arruma({QSizeF(100, 50), QSizeF(140, 60)});
    QCOMPARE(linha.escala, 2.0);
    QCOMPARE(linha.centros, (QList<QPointF>{{-70, 0}, {50, 0}}));
    QCOMPARE(arruma({QSizeF(600, 30)}).escala, 0.8);

    QCOMPARE(arrumaDraws({QSizeF(220, 220)}, false).escala, 1.0);
    QCOMPARE(arrumaDraws({QSizeF(220, 220)}, false).centros, (QList<QPointF>{{0, 0}}));
    // These centres are already scaled, unlike those of arruma(): 500 * 0.9 = 450, so the first
    // one is at -225 + 90 = -135.
    const Arranjo dois = arrumaDraws({QSizeF(200, 200), QSizeF(100, 100), QSizeF(200, 200)}, false);
    QCOMPARE(dois.escala, 0.9);
    QCOMPARE(dois.centros, (QList<QPointF>{{-135, 0}, {0, 0}, {135, 0}}));
    // In the zigzag each drawing is 200 * 0.7 = 140 wide but its neighbour is 112 away, so they
    // overlap sideways by 28 and the rows at -50 and 50 part them.
    const Arranjo zigue = arrumaDraws({QSizeF(200, 200), QSizeF(200, 200), QSizeF(200, 200)}, true);
    QCOMPARE(zigue.escala, 0.7);
    QCOMPARE(zigue.centros, (QList<QPointF>{{-112, -50}, {0, 50}, {112, -50}}));
}

void TstRegrasFraccoes::instrucoes()
{
    const QStringList en = textosIngleses();
    QCOMPARE(escreve(instrucaoEquivalencia(Enredo::B, false), en), QStringLiteral("Cut."));
    QCOMPARE(escreve(instrucaoEquivalencia(Enredo::C, false), en), QStringLiteral("Cut. Also."));
    // The part added by the true argument comes last, after a blank line, though its text has a
    // lower index (17) than "Also." (18).
    QCOMPARE(escreve(instrucaoEquivalencia(Enredo::C, true), en), QStringLiteral("Cut. Also.<br><br>Hidden."));
    QCOMPARE(instrucaoTudo(3).first().texto, Texto::InstrucaoPercentagem);
    QCOMPARE(instrucaoTudo(2).first().texto, Texto::InstrucaoDecimal);
}

// The main function is made without a GUI application, so nothing in the slots may need a window.
// The .moc include has to follow the class, because a Q_OBJECT class declared in a .cpp gets its
// generated code that way.
QTEST_GUILESS_MAIN(TstRegrasFraccoes)
#include "tst_regrasfraccoes.moc"
