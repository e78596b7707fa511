/*
 * Checks the arithmetic rules without any game screen: the pool of pairs each level can draw from,
 * the results of the four operations, the sentences drawn, and the numbers offered as answers.
 * Most tests go through joga, which builds a level's pool and draws from it several times while
 * one list of played pairs grows. Random draws are tested as properties, repeated over many seeds,
 * with a TestEnv built for the seed before anything is drawn. The dry-pool test calls sorteiaAB
 * directly, so that it can choose the pool and the played list itself.
 */
#include "arithmetic/Regras.h"
#include "pieces/Funcoes.h"
#include "support/TestEnv.h"

#include <QSet>
#include <QTest>

using namespace arithmetic;
using namespace arithmetic::Aritmetica;

namespace {

// The sentences of one whole level: five draws, as a level shows at most five.
struct Nivelada {
    QList<Sentenca> sentencas;
    // Carried from draw to draw; in addition level 1 it gains two entries per sentence.
    Lista jogadas;
};

// All draws of a level share one pool and one played list, because the rules under test, such as
// no repeats or at most one sentence with 0, hold across the level and not within a single draw.
Nivelada joga(Operacao op, int nivel, int sentencas = 5)
{
    // Levels count from 1 and the list from 0, so nivel must be at least 1.
    const Nivel &n = jogo(op).niveis[nivel - 1];
    QList<Par> pool = jogadasPossiveis(op, n.dificuldade, n.restoZero);
    Nivelada out;
    for (int i = 0; i < sentencas; ++i)
        out.sentencas << sorteiaAB(op, n, pool, out.jogadas);
    return out;
}

// Gives a pair the form of a played-list entry, a list of two numbers in order, so that is_on_list
// can compare them.
Valor valorDe(const Par &par) { return Valor::lista({Valor(par[0]), Valor(par[1])}); }

// Puts the smaller number first, so 3,4 and 4,3 both become "3,4" and a reversed pair counts as a
// repeat.
QString chave(int a, int b) { return QStringLiteral("%1,%2").arg(qMin(a, b)).arg(qMax(a, b)); }

} // namespace

class TestRegras : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this first, then calls the test of the same name once per row; each row's
    // values must follow the order of the columns.
    void poolsHaveTheirSizes_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("addition 1") << int(Operacao::Soma) << 1 << 50;
        QTest::newRow("addition 4") << int(Operacao::Soma) << 4 << 400;
        QTest::newRow("addition 5") << int(Operacao::Soma) << 5 << 1600;
        QTest::newRow("subtraction 1") << int(Operacao::Subt) << 1 << 36;
        QTest::newRow("subtraction 4") << int(Operacao::Subt) << 4 << 240;
        QTest::newRow("subtraction 5") << int(Operacao::Subt) << 5 << 1600;
        QTest::newRow("multiplication 1") << int(Operacao::Mult) << 1 << 55;
        QTest::newRow("multiplication 4") << int(Operacao::Mult) << 4 << 31;
        QTest::newRow("multiplication 5") << int(Operacao::Mult) << 5 << 36;
        QTest::newRow("division 1") << int(Operacao::Div) << 1 << 27;
        QTest::newRow("division 2") << int(Operacao::Div) << 2 << 27;
        QTest::newRow("division 3") << int(Operacao::Div) << 3 << 89;
        QTest::newRow("division 4") << int(Operacao::Div) << 4 << 55;
        // Levels 5 to 8 of division all have pools of 243 pairs.
        for (int k = 5; k <= 8; ++k)
            QTest::newRow(qPrintable(QStringLiteral("division %1").arg(k))) << int(Operacao::Div) << k << 243;
    }
    void poolsHaveTheirSizes()
    {
        QFETCH(int, op);
        QFETCH(int, nivel);
        QFETCH(int, tamanho);
        TestEnv env;
        const Nivel &n = jogo(Operacao(op)).niveis[nivel - 1];
        QCOMPARE(int(jogadasPossiveis(Operacao(op), n.dificuldade, n.restoZero).size()), tamanho);
    }

    void resultsOfTheFourOperations()
    {
        QCOMPARE(getResultado(QStringLiteral("mais"), 3, 4), QList<int>{7});
        QCOMPARE(getResultado(QStringLiteral("menos"), 9, 4), QList<int>{5});
        QCOMPARE(getResultado(QStringLiteral("vezes"), 9, 3), QList<int>{27});
        // Division gives quotient and remainder: 17 = 3 * 5 + 2. The extra parentheses keep the
        // macro from splitting the list at its comma.
        QCOMPARE(getResultado(QStringLiteral("dividir"), 17, 5), (QList<int>{3, 2}));
        // An exact division still returns its remainder, as 0.
        QCOMPARE(getResultado(QStringLiteral("dividir"), 10, 10), (QList<int>{1, 0}));
        QCOMPARE(getResultado(QStringLiteral("outra"), 2, 2), QList<int>{4});
        // The operands come before the results, the same four positions that editFlags has for a
        // division.
        QCOMPARE(valores(QStringLiteral("dividir"), 17, 5), (QList<int>{17, 5, 3, 2}));
    }

    // Properties over many seeded levels.
    void additionLevelOneHidesTheSumAndNeverRepeats()
    {
        for (quint64 seed = 1; seed <= 300; ++seed) {
            TestEnv env(seed);
            const Nivelada n = joga(Operacao::Soma, 1);
            int comZero = 0;
            QSet<QString> vistas;
            for (const Sentenca &s : n.sentencas) {
                // One flag each for the first number, the second and the sum; true marks the
                // hidden one.
                QCOMPARE(s.editFlags, (QList<bool>{false, false, true}));
                // The condition adds 1 at most, so 0 + 0 counts once.
                comZero += s.numA == 0 || s.numB == 0;
                QVERIFY2(!vistas.contains(chave(s.numA, s.numB)), "a pair came back, perhaps reversed");
                vistas << chave(s.numA, s.numB);
            }
            QVERIFY(comZero <= 1);
            QCOMPARE(int(n.jogadas.size()), 10); // each pair and its reverse
        }
    }

    void subtractionIsNeverNegative()
    {
        for (quint64 seed = 1; seed <= 300; ++seed) {
            TestEnv env(seed);
            for (int nivel : {1, 4, 5}) {
                for (const Sentenca &s : joga(Operacao::Subt, nivel).sentencas) {
                    QVERIFY(s.numA - s.numB >= 0);
                    QVERIFY(s.numA <= 94);
                }
            }
        }
        TestEnv env(5);
        int maior = 0;
        // The 3 is passed straight in as the difficulty, not looked up from a level. The whole
        // pool is scanned, so the maximum does not depend on a draw.
        for (const Par &p : jogadasPossiveis(Operacao::Subt, 3, false))
            maior = qMax(maior, p[0]);
        QCOMPARE(maior, 94);
    }

    void multiplicationLevelFourKeepsTheFirstFactor()
    {
        for (quint64 seed = 1; seed <= 300; ++seed) {
            TestEnv env(seed);
            QSet<QString> vistas;
            for (const Sentenca &s : joga(Operacao::Mult, 4).sentencas) {
                QVERIFY(!s.editFlags[0]);
                QCOMPARE(s.editFlags.count(true), 1);
                // Either the first factor is 6 to 9, or it is 2 to 4 and the second is 20: 3 x 20
                // passes, 5 x 20 does not.
                QVERIFY((s.numA >= 6 && s.numA <= 9) || (s.numB == 20 && s.numA >= 2 && s.numA <= 4));
                QVERIFY(!vistas.contains(chave(s.numA, s.numB)));
                vistas << chave(s.numA, s.numB);
            }
        }
    }

    void eachClassComesAtMostOncePerLevel_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("nivel");
        QTest::newRow("addition with 0") << int(Operacao::Soma) << 2;
        QTest::newRow("subtraction of 0 or of itself") << int(Operacao::Subt) << 2;
        QTest::newRow("multiplication with 1") << int(Operacao::Mult) << 2;
        QTest::newRow("division by itself or by 1") << int(Operacao::Div) << 4;
    }
    void eachClassComesAtMostOncePerLevel()
    {
        QFETCH(int, op);
        QFETCH(int, nivel);
        for (quint64 seed = 1; seed <= 300; ++seed) {
            TestEnv env(seed);
            // Addition and multiplication have one class only, so classeB stays 0 for them.
            int classeA = 0, classeB = 0;
            for (const Sentenca &s : joga(Operacao(op), nivel).sentencas) {
                switch (Operacao(op)) {
                case Operacao::Soma:
                    classeA += s.numA == 0 || s.numB == 0;
                    break;
                case Operacao::Subt:
                    classeA += s.numB == 0;
                    // The classes must not overlap: 5 - 5 counts here, while 0 - 0 has already
                    // counted as subtracting 0.
                    classeB += s.numB != 0 && s.numA == s.numB;
                    break;
                case Operacao::Mult:
                    classeA += s.numA == 1 || s.numB == 1;
                    break;
                case Operacao::Div:
                    classeA += s.numA == s.numB;
                    // 7 : 1 counts here, but 1 : 1 only as division by itself.
                    classeB += s.numA != s.numB && s.numB == 1;
                    break;
                }
            }
            QVERIFY(classeA <= 1);
            QVERIFY(classeB <= 1);
        }
    }

    void divisionHidesTheQuotientAndTheRemainderWhereThereIsOne()
    {
        for (quint64 seed = 1; seed <= 100; ++seed) {
            TestEnv env(seed);
            for (const Sentenca &s : joga(Operacao::Div, 2).sentencas) {
                // The remainder's flag stays false here, as every division of this level is exact.
                QCOMPARE(s.editFlags, (QList<bool>{false, false, true, false}));
                QCOMPARE(s.numA % s.numB, 0);
            }
            for (const Sentenca &s : joga(Operacao::Div, 5).sentencas)
                QCOMPARE(s.editFlags, (QList<bool>{false, false, true, true}));
        }
    }

    // A pool thinned to nothing fresh: the draw still ends, with a pair of the level.
    void aDryPoolIsFilledAgain_data()
    {
        QTest::addColumn<int>("vazias");   // pairs left out of the pool
        QTest::addColumn<int>("jogadas");  // pairs of the level already played
        QTest::addColumn<bool>("repete");  // whether a played pair must come back
        QTest::newRow("emptied pool") << 27 << 3 << false;
        QTest::newRow("only played pairs left") << 24 << 3 << false;
        QTest::newRow("every pair played") << 0 << 27 << true;
    }
    void aDryPoolIsFilledAgain()
    {
        QFETCH(int, vazias);
        QFETCH(int, jogadas);
        QFETCH(bool, repete);
        for (quint64 seed = 1; seed <= 50; ++seed) {
            TestEnv env(seed);
            const Nivel &n = jogo(Operacao::Div).niveis[0];
            const QList<Par> todas = jogadasPossiveis(Operacao::Div, n.dificuldade, n.restoZero);
            // Pool and played pairs are both cut from the end of the same 27. With 24 left out and
            // 3 played, both are the last three pairs; with 27 left out the pool is empty.
            QList<Par> pool = todas.mid(vazias);
            Lista jogadasFeitas;
            for (const Par &par : todas.mid(todas.size() - jogadas))
                jogadasFeitas.push_back(valorDe(par));
            // Copied before the draw, since sorteiaAB may add the new pair to the list it is
            // given, and every pair would then look already played.
            const Lista antes = jogadasFeitas;

            const Sentenca s = sorteiaAB(Operacao::Div, n, pool, jogadasFeitas);

            const Par sorteado{s.numA, s.numB};
            QVERIFY(todas.contains(sorteado));
            // With unplayed pairs left in the level, the draw must find one of them; only when all
            // 27 are played may it repeat.
            QCOMPARE(Funcoes::is_on_list(valorDe(sorteado), antes), repete);
            QCOMPARE(s.editFlags, (QList<bool>{false, false, true, false}));
            QCOMPARE(s.numA % s.numB, 0);
        }
    }

    void theOfferedNumbersHoldTheAnswer()
    {
        for (quint64 seed = 1; seed <= 50; ++seed) {
            TestEnv env(seed);
            for (int resposta : {0, 1, 5, 9, 10, 27, 94, 100}) {
                const QList<int> escolhas = Funcoes::obtemEscolhas(resposta);
                QCOMPARE(escolhas.size(), 6);
                QVERIFY(escolhas.contains(resposta));
            }
        }
    }
};

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestRegras)
#include "tst_regras.moc"
