/*
 * Checks the rules that draw the numbers, pairs and texts of the comparison game, without any
 * screen. Most tests repeat a draw over hundreds of seeds: a TestEnv made with a seed fixes the
 * random numbers, the rule is called, and properties that must hold for every draw are checked.
 * Texts are read back into numbers and compared again, so a text that shows another relation than
 * its values is caught. Where a case turns up only now and then, a counter makes sure that it was
 * met at all.
 */
#include "compare/Regras.h"
#include "pieces/Funcoes.h"
#include "support/TestEnv.h"

#include <QSet>
#include <QTest>

#include <cmath>

using namespace compare::Compara;

namespace {

const QString menor = QStringLiteral("menor");
const QString igual = QStringLiteral("igual");
const QString maior = QStringLiteral("maior");

// Levels are numbered from 1 here as in the game, so k must be at least 1.
const Nivel &nivel(int k) { return niveis()[k - 1]; }

// One relation for each of the five screens of level 1. The other levels are handed the same list,
// but their pairs follow the relations drawn for the screen.
QStringList nivel1Comps() { return {igual, menor, menor, maior, maior}; }

// The smallest step between two values of a level: two decimal places give 0.01, none gives 1.
double unidade(const Nivel &n) { return std::pow(10.0, -n.nCasDec); }

int casasDecimais(double v)
{
    // Counts on the shortest text rather than on the binary value: 3.56 has four characters with
    // the point at index 1, so 4 - 1 - 1 = 2 places. A whole number has no point and gives 0.
    const QString s = formaCurta(v);
    const qsizetype ponto = s.indexOf(QLatin1Char('.'));
    return ponto < 0 ? 0 : int(s.size() - ponto - 1);
}

// A text of the screen read back as a number: the decimal comma becomes a point again.
double lido(const QString &texto)
{
    bool ok = false;
    const double v = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        qFatal("not a number: %s", qPrintable(texto));
    return v;
}

struct Medida {
    double valor;
    int unidade; // index in its unit list, 0 the largest
    bool comprimento;
};

// Splits a text such as "12 km" at its space and looks the unit up among the lengths, otherwise
// among the masses. A text that does not fit stops the whole run, since no later check would mean
// anything.
Medida medida(const QString &texto)
{
    const QStringList partes = texto.split(QLatin1Char(' '));
    if (partes.size() != 2)
        qFatal("not a measure: %s", qPrintable(texto));
    const bool comprimento = comprimentos().contains(partes[1]);
    const int u = int((comprimento ? comprimentos() : massas()).indexOf(partes[1]));
    if (u < 0)
        qFatal("no such unit: %s", qPrintable(texto));
    return {lido(partes[0]), u, comprimento};
}

// In the smallest unit, so that two measures compare as plain numbers.
double emMenorUnidade(const Medida &m) { return m.valor * std::pow(10.0, 6 - m.unidade); }

// True when the smaller value is the larger one moved one to three decimal places and rounded to
// five: 45.6 and 4.56 match at k = 1, 45.6 and 0.0456 at k = 3.
bool mesmosDigitos(const Par &p)
{
    const double grande = std::max(p.a, p.b);
    const double pequeno = std::min(p.a, p.b);
    for (int k = 1; k <= 3; ++k)
        if (pequeno == arredonda5(grande / std::pow(10.0, k)))
            return true;
    return false;
}

} // namespace

class TestRegrasCompara : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sorteiaNCutsAndStaysBelowItsBound_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<int>("nCasDec");
        QTest::newRow("whole numbers") << 98.0 << 0;
        QTest::newRow("tenths") << 10.0 << 1;
        QTest::newRow("hundredths") << 0.5 << 2;
        QTest::newRow("thousandths") << 0.03 << 3;
    }
    void sorteiaNCutsAndStaysBelowItsBound()
    {
        QFETCH(double, n);
        QFETCH(int, nCasDec);
        const double u = std::pow(10.0, -nCasDec);
        for (quint64 seed = 1; seed <= 500; ++seed) {
            TestEnv env(seed);
            // A second generator with the same seed gives the number that sorteiaN is about to
            // use, so the uncut value is known. This holds as long as sorteiaN works from the
            // first number drawn.
            Random mesmo(seed);
            const double exacto = mesmo.real() * n;
            const double v = sorteiaN(n, nCasDec);
            // With a bound of 10 and one place, an exact 7.89 must give 7.8 and not 7.9. The 1e-12
            // allows for binary rounding.
            QVERIFY2(v <= exacto + 1e-12, "rounded up instead of cut");
            QVERIFY(exacto - v < u + 1e-12);
            // Cutting, unlike rounding, can never reach the bound itself.
            QVERIFY(v >= 0 && v < n);
            QVERIFY(casasDecimais(v) <= nCasDec);
        }
        TestEnv env(3);
        QCOMPARE(sorteiaN(0, nCasDec), 0.0);
    }

    void arredonda5RoundsHalfUp()
    {
        QCOMPARE(arredonda5(0.123455), 0.12346);
        QCOMPARE(arredonda5(0.123454), 0.12345);
        // The division and the sums below must end in the short decimal a child would write, with
        // no binary remainder behind it.
        QCOMPARE(arredonda5(45.6 / 1000), 0.0456);
        QCOMPARE(formaCurta(arredonda5(4.3 - 0.1 - 1.2)), QStringLiteral("3"));
    }

    void levelOneShowsOneEqualTwoLessAndTwoGreater()
    {
        QSet<QString> ordens;
        for (quint64 seed = 1; seed <= 300; ++seed) {
            TestEnv env(seed);
            QStringList comps = nivel1Comps();
            // The list is shuffled once per game and then read by screen number, so each order
            // still holds one equal, two less and two greater.
            Funcoes::baralhaArray(comps);
            ordens << comps.join(QLatin1Char(' '));
            QStringList vistas;
            for (int jogada = 0; jogada < 5; ++jogada) {
                const QList<Par> pares = geraPares(nivel(1), comps, jogada);
                QCOMPARE(pares.size(), 1);
                const Par &p = pares[0];
                QCOMPARE(relacao(p.a, p.b), comps[jogada]);
                QVERIFY(p.a == std::floor(p.a) && p.b == std::floor(p.b));
                QVERIFY(std::max(p.a, p.b) >= 1 && std::max(p.a, p.b) <= 98 && std::min(p.a, p.b) >= 0);
                vistas << relacao(p.a, p.b);
            }
            vistas.sort();
            QCOMPARE(vistas, (QStringList{igual, maior, maior, menor, menor}));
        }
        // Two pairs of alike relations leave 5! / (2! * 2!) = 30 different orders; more than 20 of
        // them must turn up in 300 games.
        QVERIFY(ordens.size() > 20);
    }

    void levelOneAgainstOneIsZero()
    {
        int vezes = 0;
        for (quint64 seed = 1; seed <= 3000; ++seed) {
            TestEnv env(seed);
            bool flag = false;
            const QString rel = seed % 2 ? menor : maior;
            const Par p = geraPar(rel, nivel(1), flag);
            // Below 1 the only whole number left is 0, so this is the tightest case for an unequal
            // pair.
            if (std::max(p.a, p.b) == 1) {
                ++vezes;
                QCOMPARE(std::min(p.a, p.b), 0.0);
                QCOMPARE(relacao(p.a, p.b), rel);
            }
            // Level 1 has whole numbers only, so geraPar must not report a pair that shares its
            // digits.
            QVERIFY(!flag);
        }
        // Without this count the test would also pass if no draw ever gave a 1.
        QVERIFY(vezes > 5);
    }

    void screensFollowTheThreeRelationLists_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 2; k <= 8; ++k)
            QTest::newRow(qPrintable(QStringLiteral("level %1").arg(k))) << k;
    }
    void screensFollowTheThreeRelationLists()
    {
        QFETCH(int, k);
        const Nivel &n = nivel(k);
        const QList<QStringList> listas{{igual, menor, maior}, {igual, maior, menor}, {menor, menor, maior}};
        QList<int> vezes(listas.size(), 0);
        const int ecras = 1500;
        for (quint64 seed = 1; seed <= ecras; ++seed) {
            QStringList relacoes;
            {
                // The relations are drawn alone first, then the whole screen is made from the same
                // seed. They agree only if geraPares draws its relations before anything else. The
                // block ends the first environment before the second one starts.
                TestEnv env(seed);
                relacoes = relacoesDoEcra(n.nContas);
            }
            TestEnv env(seed);
            const QList<Par> pares = geraPares(n, nivel1Comps(), 0);
            QCOMPARE(pares.size(), n.nContas);
            QCOMPARE(relacoes.size(), n.nContas);
            const int lista = int(listas.indexOf(relacoes.mid(0, 3)));
            // A miss gives -1, which must stop the test before it is used as an index.
            QVERIFY2(lista >= 0, qPrintable(relacoes.join(QLatin1Char(' '))));
            ++vezes[lista];
            // The fourth comparison repeats the third, so a screen that starts menor, menor, maior
            // ends with a second maior.
            if (n.nContas == 4)
                QCOMPARE(relacoes[3], relacoes[2]);
            for (int i = 0; i < pares.size(); ++i)
                QCOMPARE(relacao(pares[i].a, pares[i].b), relacoes[i]);
        }
        // An even share of 1500 screens is 500 for each list; the test accepts 376 to 624.
        for (int v : vezes)
            QVERIFY2(v > ecras / 4 && v < ecras * 5 / 12, "the three lists are not equally likely");
    }

    // The later levels compare values that are very close, apart from one pair per screen that
    // has the same digits at another place value.
    void pairsStayCloseOrShareTheirDigits_data() { screensFollowTheThreeRelationLists_data(); }
    void pairsStayCloseOrShareTheirDigits()
    {
        QFETCH(int, k);
        const Nivel &n = nivel(k);
        const double u = unidade(n);
        int mesmosDigitosVistos = 0;
        for (quint64 seed = 1; seed <= 1500; ++seed) {
            TestEnv env(seed);
            // A third of the calls start with the flag already set, so both starting states are
            // tried with both relations.
            bool flag = seed % 3 == 0;
            const bool antes = flag;
            const QString rel = seed % 2 ? menor : maior;
            const Par p = geraPar(rel, n, flag);
            const double a = std::max(p.a, p.b);
            const double b = std::min(p.a, p.b);
            // Levels with a small amplitude keep the larger value from 1 up to, but not including,
            // 99; the others may go from 0 up to 200.
            if (n.amplitude < 100)
                QVERIFY(a >= 1 && a < 99);
            else
                QVERIFY(a >= 0 && a < 200);
            QVERIFY(casasDecimais(a) <= n.nCasDec);
            QCOMPARE(relacao(p.a, p.b), rel);
            // A flag changed by the call marks a pair that shares its digits and may lie far
            // apart. If it is unchanged, the gap must be at least one step and at most the
            // amplitude plus one step.
            if (flag != antes) {
                QVERIFY(n.nCasDec > 0);
                QVERIFY2(mesmosDigitos(p), qPrintable(QStringLiteral("%1 %2").arg(p.a).arg(p.b)));
                ++mesmosDigitosVistos;
            } else {
                QVERIFY2(a - b >= u - 1e-9 && a - b <= n.amplitude + u + 1e-9,
                         qPrintable(QStringLiteral("%1 %2").arg(p.a).arg(p.b)));
                // The smaller value may have one decimal place more than the level's own.
                QVERIFY(casasDecimais(b) <= n.nCasDec + 1);
            }
        }
        // Shared digits need a place value to move to, so such pairs must appear at the levels
        // with decimals and at no other.
        QCOMPARE(mesmosDigitosVistos > 0, n.nCasDec > 0);
    }

    void atMostOneSameDigitsPairPerScreen()
    {
        int ecrasComUm = 0;
        for (int k = 3; k <= 8; ++k) {
            const Nivel &n = nivel(k);
            for (quint64 seed = 1; seed <= 500; ++seed) {
                TestEnv env(seed);
                int distantes = 0;
                for (const Par &p : geraPares(n, nivel1Comps(), 0))
                    distantes += std::abs(p.a - p.b) > n.amplitude + unidade(n) + 1e-9;
                QVERIFY(distantes <= 1);
                ecrasComUm += distantes;
            }
        }
        QVERIFY(ecrasComUm > 100);
    }

    void comparisonTextsKeepTheRelation_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("rel");
        QTest::addColumn<QStringList>("formasEsperadas");
        // An equal pair with decimals may get one or two zeros on one side, never on both, which
        // makes five forms. An empty list in the rows below means that the forms are too many to
        // name and a general rule is checked instead.
        QTest::newRow("equal halves") << 0.5 << 0.5 << igual
                                      << QStringList{QStringLiteral("0,5|0,5"), QStringLiteral("0,50|0,5"),
                                                     QStringLiteral("0,5|0,50"), QStringLiteral("0,500|0,5"),
                                                     QStringLiteral("0,5|0,500")};
        QTest::newRow("equal whole numbers") << 42.0 << 42.0 << igual << QStringList{QStringLiteral("42|42")};
        QTest::newRow("less by a hundredth") << 4.55 << 4.56 << menor << QStringList{};
        QTest::newRow("greater by a thousandth") << 2.346 << 2.345 << maior << QStringList{};
        QTest::newRow("same digits") << 45.6 << 4.56 << maior << QStringList{};
        QTest::newRow("whole numbers") << 7.0 << 61.0 << menor << QStringList{QStringLiteral("7|61")};
    }
    void comparisonTextsKeepTheRelation()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, rel);
        QFETCH(QStringList, formasEsperadas);
        QSet<QString> formas;
        for (quint64 seed = 1; seed <= 400; ++seed) {
            TestEnv env(seed);
            const Textos2 t = geraComp(a, b, false);
            QCOMPARE(t.relacao, rel);
            // The relation is worked out again from the texts themselves, so added digits cannot
            // have changed which side is greater.
            QCOMPARE(relacao(lido(t.esquerda), lido(t.direita)), rel);
            formas << t.esquerda + QLatin1Char('|') + t.direita;
        }
        if (formasEsperadas.isEmpty()) {
            // A digit goes on the smaller value only.
            const QString curta = Funcoes::pontoToVirgula(formaCurta(std::min(a, b)));
            QVERIFY(formas.size() > 5);
            for (const QString &f : formas) {
                const QStringList lados = f.split(QLatin1Char('|'));
                // The index picks the side of the smaller value: 4.55 < 4.56 gives side 0. Digits
                // put after 4,55 stay below 4,56, so the relation holds.
                QVERIFY(lados[a < b ? 0 : 1].startsWith(curta));
                QCOMPARE(lados[a < b ? 1 : 0], Funcoes::pontoToVirgula(formaCurta(std::max(a, b))));
            }
        } else {
            // The two sets must be equal: each expected form has to turn up within 400 seeds, and
            // no other may.
            QCOMPARE(QSet<QString>(formasEsperadas.begin(), formasEsperadas.end()), formas);
        }
    }

    void measuresKeepTheRelationOfThePlainValues_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("rel");
        QTest::addColumn<QString>("esquerda");
        QTest::addColumn<QString>("direita");
        // 150 hm are 15 km, more than 12 km, although the converted number is much smaller. Each
        // row names one result that must turn up among the random ones.
        QTest::newRow("150 against 120") << 150.0 << 120.0 << maior << QStringLiteral("150 hm") << QStringLiteral("12 km");
        QTest::newRow("35.6 against itself") << 35.6 << 35.6 << igual << QStringLiteral("35.6 dm") << QStringLiteral("3.56 m");
        QTest::newRow("0.1 against 10.2") << 0.1 << 10.2 << menor << QStringLiteral("0.1 mg") << QStringLiteral("0.0102 g");
    }
    void measuresKeepTheRelationOfThePlainValues()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, rel);
        QFETCH(QString, esquerda);
        QFETCH(QString, direita);
        bool exemploVisto = false;
        QSet<int> passos;
        for (quint64 seed = 1; seed <= 2000; ++seed) {
            TestEnv env(seed);
            const Textos2 t = insereMedidas(a, b, rel);
            QCOMPARE(t.relacao, rel);
            const Medida e = medida(t.esquerda);
            const Medida d = medida(t.direita);
            QCOMPARE(e.comprimento, d.comprimento);
            // Both measures are of the same kind, so bringing them to the smallest unit is enough
            // to compare them.
            QCOMPARE(relacao(emMenorUnidade(e), emMenorUnidade(d)), rel);
            // One value stays plain in a unit below the largest; the other goes up one to three
            // units, and only the unit next to the largest goes up to the largest.
            const bool esquerdaSimples = e.valor == a;
            const Medida &simples = esquerdaSimples ? e : d;
            const Medida &convertida = esquerdaSimples ? d : e;
            const int subida = simples.unidade - convertida.unidade;
            QVERIFY(simples.unidade >= 1);
            QVERIFY(subida >= 1 && subida <= std::min(simples.unidade, 3));
            QVERIFY(convertida.unidade > 0 || simples.unidade == 1);
            // Unit and climb go into one number: unit 4 going up two gives 42. A climb is at most
            // 3, so no two cases share a number.
            passos << simples.unidade * 10 + subida;
            exemploVisto = exemploVisto || (t.esquerda == esquerda && t.direita == direita);
        }
        QVERIFY(exemploVisto);
        // Units 1 and 2 have one possible climb each, unit 3 has two, and units 4, 5 and 6 have
        // three each. All 13 must have been drawn.
        QCOMPARE(passos.size(), 1 + 1 + 2 + 3 + 3 + 3);
    }

    void measureComparisonsUseTheDecimalComma()
    {
        for (quint64 seed = 1; seed <= 500; ++seed) {
            TestEnv env(seed);
            bool flag = false;
            // Every third seed gives an equal pair and the others a greater one, so both kinds of
            // conversion are covered.
            const Par p = geraPar(seed % 3 ? maior : igual, nivel(7), flag);
            const Textos2 t = geraComp(p.a, p.b, true);
            QVERIFY(!t.esquerda.contains(QLatin1Char('.')) && !t.direita.contains(QLatin1Char('.')));
            QCOMPARE(relacao(emMenorUnidade(medida(t.esquerda)), emMenorUnidade(medida(t.direita))),
                     relacao(p.a, p.b));
        }
    }

    void shortestDecimalForm_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("texto");
        QTest::newRow("whole") << 98.0 << QStringLiteral("98");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        // 0.1 + 0.2 is slightly more than 0.3 in binary; the form must hide that and still keep
        // all six places of 199.123456 below.
        QTest::newRow("binary noise") << 0.1 + 0.2 << QStringLiteral("0.3");
        QTest::newRow("converted") << 35.6 * 0.1 << QStringLiteral("3.56");
        // Many number formats would switch to an exponent here, which would be no use on a child's
        // screen.
        QTest::newRow("tiny, no exponent") << 0.0000001 << QStringLiteral("0.0000001");
        QTest::newRow("six places") << 199.123456 << QStringLiteral("199.123456");
    }
    void shortestDecimalForm()
    {
        QFETCH(double, v);
        QFETCH(QString, texto);
        QCOMPARE(formaCurta(v), texto);
    }
};

// The rules need no window, so an application object without a user interface is enough.
QTEST_GUILESS_MAIN(TestRegrasCompara)
#include "tst_regrascompara.moc"
