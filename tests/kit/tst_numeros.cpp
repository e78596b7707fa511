/*
 * Checks the box that shows a number and the window that offers several to choose from. A box
 * turns its value into text and may widen to fit it; the window lays out such boxes in rows and
 * passes the value of the one clicked to its own action. Each test sets up its environment first
 * and advances the clock past a fade or an opening before it looks at the outcome.
 */
#include "kit/NumberMovie.h"
#include "kit/NumbOpWind.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "support/TestEnv.h"

#include <QGraphicsPathItem>
#include <QTest>

class TestNumeros : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // setNewValor changes the text only, while configNum also fits the box to it, and only
    // upwards: 12345 widens it to the text's width plus 6, and 1 then leaves that size as it is.
    void aBoxShowsItsValueAndGrowsButNeverShrinks()
    {
        TestEnv env;
        NumberMovie box;
        QCOMPARE(box.texto->plain(), QStringLiteral("?"));
        const qreal lado = box.lado();
        box.setNewValor(123);
        QCOMPARE(box.texto->plain(), QStringLiteral("123"));
        QCOMPARE(box.lado(), lado); // a chosen number may stand wider than its box
        box.configNum(12345, false);
        QVERIFY(box.lado() > lado);
        QCOMPARE(box.lado(), box.texto->boundingRect().width() + 6);
        const qreal grande = box.lado();
        box.configNum(1, false);
        QCOMPARE(box.lado(), grande);

        env.clock.advance(400);
        QCOMPARE(box.but->opacity(), 0.2); // a fixed box fades its background, not its digits
        QCOMPARE(box.texto->opacity(), 1.0);
        // The second argument of configNum was false, so the box takes no clicks.
        QVERIFY(!box.but->inputEnabled());
    }

    void prefixSuffixAndTheDecimalComma()
    {
        TestEnv env;
        NumberMovie box(2.5, false, QStringLiteral("€ "), QStringLiteral(" !"));
        QCOMPARE(box.texto->plain(), QStringLiteral("€ 2,5 !"));
    }

    void anEditableBoxRunsItsActionWithAClick()
    {
        TestEnv env;
        int vezes = 0;
        NumberMovie box(-1, true);
        // Makes no sound either: the list checked at the end holds the one file from the second
        // click.
        box.but->click(); // no action yet: nothing
        box.accao = [&] { ++vezes; };
        box.but->click();
        QCOMPARE(vezes, 1);
        QCOMPARE(env.sound.files(), QStringList{QStringLiteral("sons/bubble_clap.mp3")});
    }

    void theChoiceWindowLaysOutItsNumbers_data()
    {
        QTest::addColumn<bool>("transparente");
        QTest::newRow("solid") << false;
        QTest::newRow("see-through") << true;
    }
    void theChoiceWindowLaysOutItsNumbers()
    {
        QFETCH(bool, transparente);
        TestEnv env;
        NumbOpWind janela(QList<int>{1, 2, 3, 4, 5, 6}, 3, 100, {}, {}, transparente);
        // Only the see-through window has a panel below full opacity.
        QCOMPARE(janela.painel->opacity() < 1, transparente);
        env.clock.advance(300);
        // Open, the panel is centred across on the window's origin and holds the numbers in
        // reading order, three to a row, apart, each a target for a finger.
        const QRectF painel = janela.painel->path().boundingRect();
        QVERIFY(qAbs(painel.center().x()) < 1e-9);
        QCOMPARE(janela.numeros.size(), 6);
        // The helper returns a description of what is out of place, so an empty text means the
        // grid is right.
        const QString grelha = foraDaGrelha({janela.numeros.cbegin(), janela.numeros.cend()}, 3);
        QVERIFY2(grelha.isEmpty(), qPrintable(grelha));
        for (const NumberMovie *n : janela.numeros) {
            QVERIFY(painel.contains(janela.mapRectFromScene(mostrado(n))));
            QVERIFY(alvoParaODedo(n->but));
        }
        // Not among the numbers offered, so a 5 can come only from the action; index 4 holds the
        // value 5.
        int escolhido = -1;
        janela.accao = [&](int v) { escolhido = v; };
        janela.numeros[4]->but->click();
        QCOMPARE(escolhido, 5);
    }
};

QTEST_MAIN(TestNumeros)
#include "tst_numeros.moc"
