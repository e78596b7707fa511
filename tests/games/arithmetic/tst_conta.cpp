/*
 * Checks that Conta judges a sentence by all its hidden boxes together. Each row names the
 * operation, the two given numbers and the choices; the test builds the sentence, fills the hidden
 * boxes through setNewValor and reads getValorLogico.
 */
#include "arithmetic/Conta.h"
#include "arithmetic/JogoAritmetico.h"
#include "kit/NumberMovie.h"
#include "support/TestEnv.h"

#include <QTest>

using namespace arithmetic;

class TestConta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every box counts, the remainder's too: the sentence is right only when all are.
    void aSentenceIsRightOnlyWithEveryBoxRight_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<int>>("escolhidos"); // the hidden boxes, in order
        QTest::addColumn<bool>("certo");
        // The operation travels through the table as an int and is cast back in the test.
        const int div = int(Aritmetica::Operacao::Div), soma = int(Aritmetica::Operacao::Soma);
        QTest::newRow("division, all right") << div << 17 << 5 << QList<int>{3, 2} << true;
        QTest::newRow("division, remainder wrong") << div << 17 << 5 << QList<int>{3, 1} << false;
        QTest::newRow("division, quotient wrong") << div << 17 << 5 << QList<int>{2, 2} << false;
        QTest::newRow("division, remainder left at zero") << div << 17 << 5 << QList<int>{3, 0} << false;
        QTest::newRow("addition, right") << soma << 3 << 4 << QList<int>{7} << true;
        QTest::newRow("addition, wrong") << soma << 3 << 4 << QList<int>{8} << false;
    }
    void aSentenceIsRightOnlyWithEveryBoxRight()
    {
        QFETCH(int, op);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<int>, escolhidos);
        QFETCH(bool, certo);
        TestEnv env;
        const auto operacao = Aritmetica::Operacao(op);
        JogoAritmetico jogo(operacao);
        const QList<bool> editFlags = operacao == Aritmetica::Operacao::Div ? QList<bool>{false, false, true, true}
                                                                            : QList<bool>{false, false, true};
        // Declared after jogo, so it is destroyed first and does not outlive the game it points
        // to.
        Conta conta(Aritmetica::jogo(operacao).sinal, editFlags, &jogo, &jogo);
        conta.mudaConta(a, b, editFlags);
        // Boxes 0 and 1 hold a and b, so the hidden ones start at 2: for 17 by 5, the quotient 3
        // goes to box 2 and the remainder 2 to box 3.
        for (int k = 0; k < escolhidos.size(); ++k)
            conta.num_mcs[2 + k]->setNewValor(escolhidos[k]);
        QCOMPARE(conta.getValorLogico(), certo);
    }
};

QTEST_MAIN(TestConta)
#include "tst_conta.moc"
