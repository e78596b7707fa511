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
        NumbOpWind janela({1, 2, 3, 4, 5, 6}, 3, 100, {}, {}, transparente);
        QCOMPARE(janela.painel->path().boundingRect(), QRectF(-200, 0, 400, 300));
        QCOMPARE(janela.painel->opacity(), transparente ? 0.45 : 1.0);
        const QList<QPointF> sitios{{-100, 100}, {0, 100}, {100, 100}, {-100, 200}, {0, 200}, {100, 200}};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(janela.numeros[i]->pos(), sitios[i]);
            QCOMPARE(janela.numeros[i]->lado(), 75.0);
        }
        int escolhido = -1;
        janela.accao = [&](int v) { escolhido = v; };
        env.clock.advance(300);
        janela.numeros[4]->but->click();
        QCOMPARE(escolhido, 5);
    }
};

QTEST_MAIN(TestNumeros)
#include "tst_numeros.moc"
