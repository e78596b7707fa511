/*
 * Draws one card element through Art::paint and checks the outcome in two ways: by comparing
 * pixels with a direct render by the SVG renderer, and by comparing pixmap cache keys, which tell
 * whether a picture was reused or rendered again. The helper drawn() starts from an empty
 * Art::Picture, so a key shared between two of its calls comes from what Art itself keeps. The
 * picture it returns is what counts as held: while a caller keeps it the picture must survive, and
 * once it is dropped the picture may be forgotten.
 */
#include "platform/Art.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

const QString kFile = QStringLiteral("jogadores");
const QString kCard = QStringLiteral("cartao_jogador");

// A canvas larger than any picture drawn here, so that none counts as covering the screen.
QImage canvas()
{
    QImage image(1600, 1600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The picture in held is passed by reference because painting may use it or replace it; a caller
// that passes the same one twice acts as a piece drawn in two frames.
void draw(QImage &image, const QTransform &t, Art::Picture &held, bool stretch = false)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(t);
    Art::paint(&p, kFile, kCard, Art::bounds(kFile, kCard), held, stretch);
}

Art::Picture drawn(QImage &image, const QTransform &t)
{
    Art::Picture held;
    draw(image, t, held);
    return held;
}

// The element rendered straight through the transform, as if no picture were kept.
QImage direct(const QTransform &t)
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(t);
    Art::renderer(kFile)->render(&p, kCard, Art::bounds(kFile, kCard));
    return image;
}

// Averages blocks of four by four pixels into one, so that small edge differences left by
// stretching fade while a misplaced or missing shape still shows.
QImage shrunk(const QImage &image) { return image.scaled(image.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); }

// An upright picture is copied at the whole pixel nearest to where the art would start.
QTransform snapped(const QTransform &t)
{
    // Turned art has a type above TxScale. A mirror of (-2, 2) is still plain scaling by type, so
    // the sign of m11 has to be tested as well. Both are compared where the transform puts them.
    if (t.type() > QTransform::TxScale || t.m11() < 0)
        return t;
    const QRectF area = Art::bounds(kFile, kCard).adjusted(-Art::kMargem, -Art::kMargem, Art::kMargem, Art::kMargem);
    const QPointF at = t.map(area.topLeft());
    // The shift is multiplied on the right so that it applies after t, in device pixels: a corner
    // that lands at x 470.3 is moved by -0.3 to 470.
    return t * QTransform::fromTranslate(std::round(at.x()) - at.x(), std::round(at.y()) - at.y());
}

// The largest difference of any channel.
int difference(const QImage &sa, const QImage &sb)
{
    int most = 0;
    for (int y = 0; y < sa.height(); ++y)
        for (int x = 0; x < sa.width(); ++x) {
            const QRgb pa = sa.pixel(x, y), pb = sb.pixel(x, y);
            most = std::max({most, qAbs(qRed(pa) - qRed(pb)), qAbs(qGreen(pa) - qGreen(pb)), qAbs(qBlue(pa) - qBlue(pb)),
                         qAbs(qAlpha(pa) - qAlpha(pb))});
        }
    return most;
}

} // namespace

class TestArt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPictureLandsWhereTheArtWould_data()
    {
        QTest::addColumn<QTransform>("t");
        QTest::newRow("moved") << QTransform::fromTranslate(300, 400);
        // The fractions .3 and .7 round in opposite directions, so both ways of snapping are
        // tried.
        QTest::newRow("window scale, off the pixel grid") << QTransform(2, 0, 0, 2, 480.3, 700.7);
        QTest::newRow("a neighbour card") << QTransform(1.64, 0, 0, 1.64, 800, 800);
        QTest::newRow("turned") << QTransform().translate(800, 800).rotate(30).scale(2, 2);
        QTest::newRow("mirrored") << QTransform(-2, 0, 0, 2, 800, 800);
    }
    void aPictureLandsWhereTheArtWould()
    {
        QFETCH(QTransform, t);
        QImage viaPicture = canvas();
        drawn(viaPicture, t);
        const int most = difference(viaPicture, direct(snapped(t)));
        QVERIFY2(most <= 8, qPrintable(QString::number(most)));
    }

    void piecesShowingTheSameLookAtOneSizeShareItsPicture()
    {
        QImage image = canvas();
        const Art::Picture a = drawn(image, QTransform(2, 0, 0, 2, 400, 400));
        const Art::Picture b = drawn(image, QTransform(2, 0, 0, 2, 900, 700));
        const Art::Picture c = drawn(image, QTransform(1, 0, 0, 1, 400, 400));
        QVERIFY(!a.pixmap.isNull());
        // Equal cache keys mean the very same pixmap data; a and b differ in position alone, while
        // c differs in scale and needs its own.
        QCOMPARE(b.pixmap.cacheKey(), a.pixmap.cacheKey());
        QVERIFY(c.pixmap.cacheKey() != a.pixmap.cacheKey());
        QCOMPARE(a.pixmap.width(), qCeil((Art::bounds(kFile, kCard).width() + 2 * Art::kMargem) * 2));
    }

    void aMovingPieceStretchesThePictureItHolds()
    {
        QImage image = canvas();
        Art::Picture held = drawn(image, QTransform(2, 0, 0, 2, 800, 800));
        const qint64 rendered = held.pixmap.cacheKey();
        const QTransform smaller(1.7, 0, 0, 1.7, 800, 800);
        QImage stretched = canvas();
        // With stretch set, the picture rendered at scale 2 is drawn at 1.7 and stays in held,
        // which the unchanged key confirms.
        draw(stretched, smaller, held, true);
        QCOMPARE(held.pixmap.cacheKey(), rendered);
        const int most = difference(shrunk(stretched), shrunk(direct(smaller)));
        QVERIFY2(most <= 24, qPrintable(QString::number(most)));
        draw(stretched, smaller, held); // at rest again: drawn exactly
        QVERIFY(held.pixmap.cacheKey() != rendered);
    }

    void picturesNoPieceHoldsAreForgottenBeyondTheSpareRoom()
    {
        QImage image = canvas();
        const auto escala = [](qreal s) { return QTransform(s, 0, 0, s, 800, 800); };
        // This picture stays held until the function ends. The one at 2.6 is a temporary that dies
        // with its statement, leaving its key alone to compare with.
        const Art::Picture held = drawn(image, escala(2.5));
        const qint64 dropped = drawn(image, escala(2.6)).pixmap.cacheKey();
        qint64 last = 0;
        // Twelve different scales from 2.7 to 3.25 need twelve pictures, about 18 MiB together,
        // enough to push out the unheld one at 2.6.
        for (int i = 0; i < 12; ++i) // some 1.5 MiB each
            last = drawn(image, escala(2.7 + 0.05 * i)).pixmap.cacheKey();
        QCOMPARE(drawn(image, escala(2.5)).pixmap.cacheKey(), held.pixmap.cacheKey());
        // The scale is computed by the same expression as in the loop, so that it is the same
        // floating-point value and finds the same picture.
        QCOMPARE(drawn(image, escala(2.7 + 0.05 * 11)).pixmap.cacheKey(), last);
        QVERIFY(drawn(image, escala(2.6)).pixmap.cacheKey() != dropped);
    }
};

QTEST_MAIN(TestArt)
#include "tst_art.moc"
