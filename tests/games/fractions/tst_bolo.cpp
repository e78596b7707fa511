#include "fractions/Bolo.h"
#include "pieces/Textos.h"
#include "platform/TextField.h"
#include "support/TestEnv.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

using namespace fractions;

namespace {

// The cake as the screen shows it, at two pixels a unit, its middle at the image's.
QImage foto(Bolo &bolo)
{
    QImage imagem(520, 520, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.translate(260, 260);
    p.scale(2, 2);
    bolo.paint(&p, nullptr, nullptr);
    return imagem;
}

// The colour at a distance from the middle, along an angle from three o'clock, clockwise.
QColor em(const QImage &imagem, double graus, double raio)
{
    const double a = graus * M_PI / 180;
    return imagem.pixelColor(int(260 + 2 * raio * std::cos(a)), int(260 + 2 * raio * std::sin(a)));
}

bool chocolate(const QColor &c) { return qAbs(c.red() - 0xBB) < 8 && qAbs(c.green() - 0x73) < 8 && qAbs(c.blue() - 0x09) < 8; }

} // namespace

class TestBolo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Textos::setIdioma(QStringLiteral("en")); }

    // Slice by slice every 10 ms, then the chocolate over 600 ms whatever its share, from three
    // o'clock clockwise; the slices stand apart by their gap, and the count reads their number.
    void aCakeCutsItselfThenSpreadsItsChocolate_data()
    {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        QTest::addColumn<qreal>("afastamento");
        QTest::newRow("3/5") << 3 << 5 << qreal(5);
        QTest::newRow("0/5: no chocolate, no wait") << 0 << 5 << qreal(5);
        QTest::newRow("1/100: slices of 3.6 degrees") << 1 << 100 << qreal(12);
        QTest::newRow("7/7") << 7 << 7 << qreal(7);
    }
    void aCakeCutsItselfThenSpreadsItsChocolate()
    {
        QFETCH(int, num);
        QFETCH(int, den);
        QFETCH(qreal, afastamento);
        TestEnv env;
        QGraphicsScene cena;
        auto *bolo = new Bolo(num, den);
        cena.addItem(bolo);
        bolo->showNFatias = true;
        bolo->desenha();
        env.clock.advance(Bolo::kTiqueMs * den - 1);
        QCOMPARE(bolo->fatiasCortadas(), den - 1);
        env.clock.advance(1);
        QCOMPARE(bolo->fatiasCortadas(), den);
        QCOMPARE(bolo->afastamento(), afastamento);
        QCOMPARE(bolo->texto->plain(), QStringLiteral("%1 slices").arg(den));
        QCOMPARE(bolo->aTrabalhar(), num > 0);
        env.clock.advance(Bolo::kChocolateMs);
        QVERIFY(bolo->pronto());
        QVERIFY(!bolo->aTrabalhar());
        const QImage imagem = foto(*bolo);
        const double arco = 360.0 / den;
        // The middle of the first slice and of the last: chocolate exactly where it belongs.
        QCOMPARE(chocolate(em(imagem, arco / 2, 60 + afastamento)), num > 0);
        QCOMPARE(chocolate(em(imagem, 360 - arco / 2, 60 + afastamento)), num == den);
    }

    // Finer cuts make a cake of b·k slices: the count says so.
    void finerCutsMultiplyTheSlices()
    {
        TestEnv env;
        QGraphicsScene cena;
        auto *bolo = new Bolo(1, 2);
        cena.addItem(bolo);
        bolo->showNFatias = true;
        bolo->desenha();
        env.clock.advance(1000);
        bolo->cortaFatias(4);
        QCOMPARE(bolo->texto->plain(), QStringLiteral("8 slices"));
        QCOMPARE(bolo->divisoes(), 4);
    }

    // A cake taken off the screen while it is cut stops: nothing of it runs afterwards.
    void aCakeOffTheScreenStops()
    {
        TestEnv env;
        QGraphicsScene cena;
        auto *bolo = new Bolo(3, 8);
        cena.addItem(bolo);
        bolo->desenha();
        env.clock.advance(35);
        cena.removeItem(bolo);
        QVERIFY(!bolo->aTrabalhar());
        env.clock.advance(2000);
        QCOMPARE(bolo->fatiasCortadas(), 3);
        delete bolo;
    }
};

QTEST_MAIN(TestBolo)
#include "tst_bolo.moc"
