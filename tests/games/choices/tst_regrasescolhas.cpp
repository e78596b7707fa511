#include "choices/Regras.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace choices::Escolhas;

namespace {

QString texto(const Foto &f)
{
    QStringList partes;
    for (int i : f)
        partes << QString::number(i);
    return partes.join(QLatin1Char(','));
}

// Every order of the characters of a photo.
QList<Foto> permutacoes(Foto f)
{
    QList<Foto> out;
    std::sort(f.begin(), f.end());
    do
        out << f;
    while (std::next_permutation(f.begin(), f.end()));
    return out;
}

} // namespace

class TestRegrasEscolhas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachLevelHasItsPhotosAndItsTime_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("fotos");
        QTest::addColumn<int>("segundos");
        const QList<std::tuple<int, int>> tabela{{3, 42}, {6, 84}, {6, 90}, {6, 90}, {10, 160}, {12, 192}, {20, 320}, {24, 384}};
        for (int k = 1; k <= 8; ++k)
            QTest::newRow(qPrintable(QStringLiteral("level %1").arg(k))) << k << std::get<0>(tabela[k - 1]) << std::get<1>(tabela[k - 1]);
    }
    // Every photo a level asks for can be taken on its places, once, and no other.
    void eachLevelHasItsPhotosAndItsTime()
    {
        QFETCH(int, nivel);
        QFETCH(int, fotos);
        QFETCH(int, segundos);
        const Nivel &n = niveis()[nivel - 1];
        QCOMPARE(totalFotos(n), fotos);
        QCOMPARE(tempoTotal(n), segundos);

        const QList<Foto> todas = listaFotosAll(n.nBonecos, n.pBonecos, n.ordFlag);
        QCOMPARE(int(todas.size()), fotos);
        QSet<QString> vistas;
        for (const Foto &f : todas) {
            QCOMPARE(int(f.size()), n.pBonecos);
            QCOMPARE(int(QSet<int>(f.begin(), f.end()).size()), n.pBonecos); // no one on two places
            QVERIFY(std::all_of(f.begin(), f.end(), [&](int i) { return i >= 0 && i < n.nBonecos; }));
            vistas.insert(texto(f));
        }
        QCOMPARE(int(vistas.size()), fotos);
        // However the child sets a choice of characters on the places, the photo is one of the level's.
        for (const Foto &f : todas)
            for (const Foto &nosLugares : permutacoes(f))
                QVERIFY2(vistas.contains(texto(foto(nosLugares, n.ordFlag))), qPrintable(texto(nosLugares)));
    }

    void thePhotosComeInTheOrderTheSolutionsShowThem()
    {
        QCOMPARE(listaFotosAll(4, 2, false), (QList<Foto>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
        QCOMPARE(listaFotosAll(3, 2, true), (QList<Foto>{{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}}));
        QCOMPARE(listaFotosAll(3, 3, true), (QList<Foto>{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {2, 0, 1}, {1, 2, 0}, {2, 1, 0}}));
        const QList<Foto> cinco = listaFotosAll(5, 3, false);
        QCOMPARE(cinco.first(), (Foto{0, 1, 2}));
        QCOMPARE(cinco[1], (Foto{0, 1, 3}));
        QCOMPARE(cinco.last(), (Foto{2, 3, 4}));
        QCOMPARE(listaFotosAll(4, 3, true)[6], (Foto{0, 1, 3})); // the second choice follows the first's six orders
    }

    void onAFlatStageTheOrderOfThePlacesDoesNotMatter()
    {
        QCOMPARE(foto({1, 0}, false), foto({0, 1}, false));
        QCOMPARE(foto({2, 0, 1}, false), (Foto{0, 1, 2}));
        QVERIFY(foto({1, 0}, true) != foto({0, 1}, true));
        QCOMPARE(foto({2, 0, 1}, true), (Foto{2, 0, 1}));
    }

    void theZonesMeetAtWholeUnits()
    {
        QCOMPARE(zonas({6, 4, 4}).wPrata, 114);
        QCOMPARE(zonas({6, 4, 4}).wOuro, 228);
        QCOMPARE(zonas({7, 4, 4}).wPrata, 106);
        QCOMPARE(zonas({7, 4, 4}).wOuro, 213);
        QCOMPARE(zonas({8, 4, 4}).wPrata, 100);
        QCOMPARE(zonas({8, 4, 4}).wOuro, 200);
    }

    void theFirstLevelScoresByTheSecondItEndsIn_data()
    {
        QTest::addColumn<int>("tiques");
        QTest::addColumn<int>("pontos");
        const QList<std::tuple<int, int>> casos{{0, 4}, {18, 4}, {19, 3}, {30, 3}, {31, 2}, {41, 2}, {42, 1}, {43, 1}};
        for (const auto &[tiques, pontos] : casos)
            QTest::newRow(qPrintable(QStringLiteral("after %1 s").arg(tiques))) << tiques << pontos;
    }
    void theFirstLevelScoresByTheSecondItEndsIn()
    {
        QFETCH(int, tiques);
        QFETCH(int, pontos);
        const Nivel &n = niveis()[0];
        QCOMPARE(classificacao(tiques, tempoTotal(n), zonas(n.tempos)), pontos);
    }

    // Taking an equal step off the length each second leaves a crumb on a long level, which then
    // runs a second over its time; the bar of every level is used up on its last second.
    void everyBarIsUsedUpOnItsLastSecond()
    {
        for (const Nivel &n : niveis()) {
            const int t = tempoTotal(n);
            QVERIFY(comprimento(t - 1, t) > 0);
            QCOMPARE(comprimento(t, t), 0.0);
            QCOMPARE(classificacao(t - 1, t, zonas(n.tempos)), 2);
            QCOMPARE(classificacao(t, t, zonas(n.tempos)), 1);
            QCOMPARE(comprimento(0, t), double(kLargura));
        }
    }
};

QTEST_GUILESS_MAIN(TestRegrasEscolhas)
#include "tst_regrasescolhas.moc"
