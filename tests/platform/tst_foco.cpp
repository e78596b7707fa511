#include "platform/Button.h"
#include "platform/Foco.h"
#include "platform/Stage.h"
#include "support/TestEnv.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMap>
#include <QTest>

namespace {

// A screen of buttons, as a child with a keyboard finds it.
struct Ecra {
    Ecra()
    {
        stage.resize(480, 800);
        stage.show();
    }
    Button *botao(QPointF centro, qreal lado = 80, QGraphicsItem *pai = nullptr)
    {
        auto *b = new Button(pai);
        b->setHitArea(QRectF(-lado / 2, -lado / 2, lado, lado));
        b->setPos(centro);
        if (!pai)
            stage.stageScene()->addItem(b);
        b->accao = [this, b] { clicados << b; };
        return b;
    }
    void tecla(Qt::Key k) { QTest::keyClick(&stage, k); }
    Button *focado() const { return stage.foco()->focado(); }

    TestEnv env;
    Stage stage;
    QList<Button *> clicados;
};

} // namespace

class TestFoco : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tab walks the buttons in reading order and round again, Shift+Tab back; Enter and Space
    // press the one in the ring; a button switched off is passed over.
    void tabWalksTheButtonsInReadingOrder()
    {
        Ecra e;
        Button *baixo = e.botao({240, 600});
        Button *direita = e.botao({360, 200});
        Button *esquerda = e.botao({120, 210}); // the same row, a little lower
        Button *desligado = e.botao({240, 400});
        desligado->setInputEnabled(false);
        QVERIFY(!e.stage.foco()->isVisible());
        e.tecla(Qt::Key_Tab);
        QVERIFY(e.stage.foco()->isVisible());
        QCOMPARE(e.focado(), esquerda);
        QVERIFY(e.stage.foco()->sceneBoundingRect().contains(esquerda->sceneBoundingRect()));
        e.tecla(Qt::Key_Tab);
        QCOMPARE(e.focado(), direita);
        e.tecla(Qt::Key_Tab);
        QCOMPARE(e.focado(), baixo);
        e.tecla(Qt::Key_Tab);
        QCOMPARE(e.focado(), esquerda);
        e.tecla(Qt::Key_Backtab);
        QCOMPARE(e.focado(), baixo);
        e.tecla(Qt::Key_Return);
        e.tecla(Qt::Key_Space);
        QCOMPARE(e.clicados, (QList<Button *>{baixo, baixo}));
    }

    // The arrows go to the nearest button that way.
    void arrowsGoToTheNearestButtonThatWay()
    {
        Ecra e;
        Button *meio = e.botao({240, 400});
        Button *direita = e.botao({400, 380});
        Button *longe = e.botao({440, 700});
        Button *cima = e.botao({250, 150});
        e.tecla(Qt::Key_Tab); // the first in reading order: the one at the top
        QCOMPARE(e.focado(), cima);
        e.tecla(Qt::Key_Down);
        QCOMPARE(e.focado(), meio);
        e.tecla(Qt::Key_Right);
        QCOMPARE(e.focado(), direita);
        e.tecla(Qt::Key_Down);
        QCOMPARE(e.focado(), longe);
        e.tecla(Qt::Key_Down); // nothing further down: the ring stays
        QCOMPARE(e.focado(), longe);
    }

    // Over a window, only the window's buttons: its veil (as large as the screen) and the screen
    // under it are out of reach.
    void aWindowKeepsTheRingOnItsButtons()
    {
        Ecra e;
        Button *debaixo = e.botao({240, 700});
        Button *veu = e.botao({240, 400}, 800);
        veu->setZValue(50);
        Button *fechar = e.botao({240, 400}, 60, veu);
        e.tecla(Qt::Key_Tab);
        QCOMPARE(e.focado(), fechar);
        e.tecla(Qt::Key_Tab);
        QCOMPARE(e.focado(), fechar);
        QCOMPARE(Foco::alcancaveis(e.stage.stageScene()), QList<Button *>{fechar});
        delete veu;
        e.tecla(Qt::Key_Tab);
        QCOMPARE(e.focado(), debaixo);
    }

    // Enter with no ring out only brings it out: on an open window's button, so that Enter
    // twice closes a message rather than pressing the back button the reading order starts
    // with, or else on the button nearest the middle of the screen.
    void enterBringsTheRingOutWhereThePlayIs()
    {
        Ecra e;
        e.botao({430, 40}); // the top bar's back
        e.botao({60, 700});
        Button *meio = e.botao({260, 380});
        e.tecla(Qt::Key_Return);
        QCOMPARE(e.focado(), meio);
        QVERIFY(e.clicados.isEmpty());
        e.stage.foco()->esconde();
        Button *fechar = e.botao({240, 560});
        fechar->primeiroParaAsTeclas = true;
        fechar->setZValue(10); // the window, over the screen
        e.tecla(Qt::Key_Return);
        e.tecla(Qt::Key_Return);
        QCOMPARE(e.clicados, QList<Button *>{fechar});
    }

    // Digits take the ring to the button of that number, as a window of numbers offers them: a
    // digit that goes on to a number offered makes it longer, one that does not starts anew; a
    // decimal is typed by its digits; a name in words is not typed.
    void digitsGoToTheirNumber()
    {
        Ecra e;
        QMap<QString, Button *> por;
        const QStringList nomes{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("0,5"),
                                QStringLiteral("5 euros")};
        for (int i = 0; i < nomes.size(); ++i) {
            Button *b = e.botao({100.0 + 100 * i, 300});
            b->nome = nomes[i];
            por[nomes[i]] = b;
        }
        QTest::keyClicks(&e.stage, QStringLiteral("1"));
        QCOMPARE(e.focado(), por[QStringLiteral("1")]);
        QTest::keyClicks(&e.stage, QStringLiteral("2"));
        QCOMPARE(e.focado(), por[QStringLiteral("12")]);
        QTest::keyClicks(&e.stage, QStringLiteral("2"));
        QCOMPARE(e.focado(), por[QStringLiteral("2")]);
        QTest::keyClicks(&e.stage, QStringLiteral("05"));
        QCOMPARE(e.focado(), por[QStringLiteral("0,5")]);
        QTest::keyClicks(&e.stage, QStringLiteral("5"));
        QCOMPARE(e.focado(), por[QStringLiteral("0,5")]);
        e.tecla(Qt::Key_Return);
        QCOMPARE(e.clicados, QList<Button *>{por[QStringLiteral("0,5")]});
    }

    // A field being typed in keeps Enter and the arrows, until Tab brings the ring out to the
    // buttons, as a child who has typed a name moves on to confirm it.
    void aFieldKeepsItsKeysUntilTab()
    {
        Ecra e;
        Button *ok = e.botao({240, 600});
        auto *campo = new QGraphicsTextItem;
        campo->setTextInteractionFlags(Qt::TextEditorInteraction);
        e.stage.stageScene()->addItem(campo);
        campo->setPos(100, 200);
        e.stage.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.stage));
        campo->setFocus();
        QTest::keyClicks(&e.stage, QStringLiteral("Ana"));
        e.tecla(Qt::Key_Return);
        QVERIFY(e.clicados.isEmpty());
        QVERIFY(campo->toPlainText().startsWith(QStringLiteral("Ana")));
        e.tecla(Qt::Key_Tab);
        QCOMPARE(e.focado(), ok);
        e.tecla(Qt::Key_Return);
        QCOMPARE(e.clicados, QList<Button *>{ok});
    }

    // A touch takes the ring away; the next key brings it back where it was.
    void aTouchHidesTheRing()
    {
        Ecra e;
        Button *a = e.botao({120, 200});
        e.botao({360, 200});
        e.tecla(Qt::Key_Tab);
        QVERIFY(e.stage.foco()->isVisible());
        Toque::click(&e.stage, QPointF(240, 700));
        QVERIFY(!e.stage.foco()->isVisible());
        e.tecla(Qt::Key_Return); // a key with no ring shows it before it presses anything
        QVERIFY(e.stage.foco()->isVisible());
        QCOMPARE(e.focado(), a);
        QVERIFY(e.clicados.isEmpty());
    }
};

QTEST_MAIN(TestFoco)
#include "tst_foco.moc"
