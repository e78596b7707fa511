/*
 * Tests small shared helpers: fading a button, random draws and shuffles, list lookup and removal,
 * score percentages, number text, tinting and drawing a pie slice. The plain ones are called once
 * per case and compared with a value worked out by hand. Tests that fade or draw at random create
 * a TestEnv first; its clock moves the fades on, and the random draws are repeated to check what
 * must hold for each result.
 */
#include "pieces/Funcoes.h"
#include "platform/Button.h"
#include "platform/TintEffect.h"
#include "support/TestEnv.h"

#include <QTest>
#include <set>

class TestFuncoes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enableButFadesThroughTheScheduler()
    {
        TestEnv env;
        Button but;
        Funcoes::enableBut(&but, true); // already enabled: nothing at all
        QCOMPARE(but.opacity(), 1.0);
        QCOMPARE(env.clock.pendingCount(), 0);

        // Input goes off at once while the opacity follows in steps of 0.1 every 40 ms: 0.9 after
        // the first, 0.2 after eight, at 320 ms.
        Funcoes::enableBut(&but, false);
        QVERIFY(!but.inputEnabled());
        QCOMPARE(but.opacity(), 1.0);
        env.clock.advance(40);
        QVERIFY(qFuzzyCompare(but.opacity(), 0.9));
        env.clock.advance(280);
        QVERIFY(qFuzzyCompare(but.opacity(), 0.2));

        Funcoes::enableBut(&but, true);
        QVERIFY(but.inputEnabled());
        QVERIFY(qFuzzyCompare(but.opacity(), 0.2));
        env.clock.advance(120);
        QVERIFY(qFuzzyCompare(but.opacity(), 0.5));
        // A fade in progress is not stopped: the one started last finishes last.
        Funcoes::enableBut(&but, false);
        env.clock.advance(1000);
        QVERIFY(qFuzzyCompare(but.opacity(), 0.2));
        QCOMPARE(env.clock.pendingCount(), 0);
    }

    void fadeOfADeletedButtonIsHarmless()
    {
        TestEnv env;
        auto *but = new Button;
        Funcoes::enableBut(but, false);
        // The fade still has steps to come when its button goes; advancing past them must not
        // touch the freed object. Nothing is compared: the test passes by getting through.
        delete but;
        env.clock.advance(1000);
    }

    void drawsAndLists()
    {
        TestEnv env;
        QCOMPARE(Funcoes::sorteiaNum(0), 0);
        QCOMPARE(Funcoes::sorteiaNum(1), 0);
        // An empty list gives no value at all, while sorteiaNum(0) gives 0 just as sorteiaNum(1)
        // does.
        QVERIFY(!Funcoes::obtemElemDeLista(QList<int>{}).has_value());
        QCOMPARE(*Funcoes::obtemElemDeLista(QList<int>{9}), 9);

        QList<int> one{5};
        const int *data = one.constData();
        Funcoes::baralhaArray(one);
        QCOMPARE(one, QList<int>{5});
        QCOMPARE(one.constData(), data);

        std::set<QList<int>> orders;
        // Three elements have 3! = 6 orders; with a fair shuffle the chance that 200 draws miss
        // one is negligible. The set sorts lists element by element, so its first and last are
        // known.
        for (int i = 0; i < 200; ++i) {
            QList<int> l{1, 2, 3};
            Funcoes::baralhaArray(l);
            orders.insert(l);
        }
        QCOMPARE(int(orders.size()), 6); // every order comes up, and only orders of the same three
        QCOMPARE(*orders.begin(), (QList<int>{1, 2, 3}));
        QCOMPARE(*orders.rbegin(), (QList<int>{3, 2, 1}));
    }

    void listsOfPairsCompareByTextForm()
    {
        const QList<QList<int>> jogadas{{3, 5}, {2, 3}, {3, 2}, {2, 3}};
        QVERIFY(Funcoes::is_on_list(QList<int>{3, 5}, jogadas));
        QVERIFY(!Funcoes::is_on_list(QList<int>{5, 3}, jogadas));
        QList<QList<int>> l = jogadas;
        // {2, 3} is there twice and only the first goes; the pair at the end stays. Removing an
        // absent pair, as below, changes nothing.
        Funcoes::remove_list_elem(QList<int>{2, 3}, l);
        QCOMPARE(l, (QList<QList<int>>{{3, 5}, {3, 2}, {2, 3}}));
        Funcoes::remove_list_elem(QList<int>{7, 7}, l);
        QCOMPARE(l.size(), 3);

        Lista valores{Valor::lista({2, 3}), Valor(4), Valor("4")};
        Funcoes::remove_list_elem(Valor(4), valores);
        QCOMPARE(int(valores.size()), 2);
        QVERIFY(valores[1].isText()); // the text "4" is not the number 4
    }

    void sixOfferedNumbers_data()
    {
        QTest::addColumn<int>("solucao");
        for (int s : {0, 1, 3, 9, 15, 16, 40, 100})
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void sixOfferedNumbers()
    {
        QFETCH(int, solucao);
        TestEnv env(quint64(solucao) + 11);
        bool zeroSeen = false;
        for (int draw = 0; draw < 500; ++draw) {
            const QList<int> e = Funcoes::obtemEscolhas(solucao);
            QCOMPARE(e.size(), 6);
            QVERIFY(e.contains(solucao));
            QCOMPARE(int(std::set<int>(e.begin(), e.end()).size()), 6);
            for (int v : e) {
                QVERIFY(v >= 0);
                QVERIFY(v <= solucao + 28);
                if (solucao == 0)
                    QVERIFY(v == 0 || (v >= 1 && v <= 28));
            }
            // For solution 0 a zero is among the six anyway, so it counts here only as a wrong
            // answer to another solution; for 3 the 500 draws must show one.
            zeroSeen |= solucao != 0 && e.contains(0);
        }
        if (solucao == 3)
            QVERIFY(zeroSeen);
    }

    void percentRoundsHalfUp()
    {
        // Each entry counts up to 4: 11 of 12 is 91.67, so 92. An empty list gives 0 instead of
        // dividing by zero.
        QCOMPARE(Funcoes::getPercent(QList<int>{4, 4, 3}), 92);
        QCOMPARE(Funcoes::getPercent(QList<int>{0, 0}), 0);
        QCOMPARE(Funcoes::getPercent(QList<int>{}), 0);
        QCOMPARE(Funcoes::getPercent(QList<int>{1, 0, 0, 0, 0, 0, 0, 0}), 3); // 3.125
        QCOMPARE(Funcoes::getPercent(QList<int>{1, 1}), 25);
        QCOMPARE(Funcoes::getPercent(Lista{Valor(4), Valor(2)}), 75);
    }

    void decimalComma()
    {
        QCOMPARE(Funcoes::pontoToVirgula(QStringLiteral("1.5")), QStringLiteral("1,5"));
        QCOMPARE(Funcoes::pontoToVirgula(QStringLiteral("1.5.2")), QStringLiteral("1,5.2"));
        QCOMPARE(Funcoes::pontoToVirgula(QStringLiteral("12")), QStringLiteral("12"));
    }

    void tintMixesEveryChannelAndKeepsAlpha()
    {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(200, 100, 0, 128));
        // Halfway to blue: red 200 becomes 100, green 100 becomes 50, and blue 0 becomes 127.5,
        // rounded to 128. Alpha was 128 before and takes no part.
        const QRgb half = TintEffect::tinted(image, qRgb(0, 0, 255), 0.5).pixel(0, 0);
        QCOMPARE(qRed(half), 100);
        QCOMPARE(qGreen(half), 50);
        QCOMPARE(qBlue(half), 128);
        QCOMPARE(qAlpha(half), 128);
        const QRgb flat = TintEffect::tinted(image, qRgb(10, 20, 30), 1).pixel(0, 0);
        QCOMPARE(qRgb(qRed(flat), qGreen(flat), qBlue(flat)), qRgb(10, 20, 30));
    }

    void sectorIsAPieSliceClockwise()
    {
        QPainterPath path;
        Funcoes::drawSector(path, QPointF(100, 100), 0, 90, 30);
        // 90 degrees in 18 steps: the centre, 19 points on the arc (the end point, drawn again,
        // adds nothing) and the line back to the centre.
        QCOMPARE(path.elementCount(), 1 + 19 + 1);
        QCOMPARE(QPointF(path.elementAt(path.elementCount() - 1)), QPointF(100, 100));
        const QRectF box = path.boundingRect();
        QVERIFY(qAbs(box.left() - 100) < 1e-9 && qAbs(box.top() - 100) < 1e-9);
        QVERIFY(qAbs(box.right() - 130) < 1e-9 && qAbs(box.bottom() - 130) < 1e-9);
        // Element 0 is the centre and 1 to 19 are the arc in steps of 5 degrees, so 19 is its end,
        // at 90 degrees. The tolerance absorbs the rounding in sine and cosine.
        const QPointF quarter = path.elementAt(19);
        QVERIFY(qAbs(quarter.x() - 100) < 1e-9 && qAbs(quarter.y() - 130) < 1e-9); // y grows downwards
    }
};

QTEST_MAIN(TestFuncoes)
#include "tst_funcoes.moc"
