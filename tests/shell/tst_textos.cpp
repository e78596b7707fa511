#include "pieces/Textos.h"

#include <QRegularExpression>
#include <QTest>

namespace {
QList<QStringList *> listas()
{
    return {&Textos::txts, &Textos::nomesJogos, &Textos::txtsDiv, &Textos::txtsMaiorMenorIgual, &Textos::txtsDinheiro,
            &Textos::txtsQEscolhas, &Textos::txtsApanhaBolas, &Textos::txtsTesouro, &Textos::txtsFracoes};
}
const QList<int> kTamanhos{16, 10, 6, 2, 2, 6, 13, 27, 25};
} // namespace

class TestTextos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyBeforeTheFirstChoice()
    {
        Textos::limpa();
        for (QStringList *l : listas())
            QVERIFY(l->isEmpty());
    }

    void everyLanguageHasEveryIndex_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char *l : {"pt", "ptaa", "it", "en"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void everyLanguageHasEveryIndex()
    {
        QFETCH(QString, lang);
        Textos::setIdioma(lang);
        for (int i = 0; i < kTamanhos.size(); ++i)
            QCOMPARE(listas()[i]->size(), kTamanhos[i]);
        QCOMPARE(Textos::txts[8], QStringLiteral("Numbix"));
        QCOMPARE(Textos::txtsFracoes[13], QString());
        QCOMPARE(Textos::txts[10].count(QStringLiteral("<font color=\"#81CBF9\">")), 3);
        for (int logo = 0; logo < 3; ++logo)
            QVERIFY(Textos::txts[10].contains(QStringLiteral("event:logo%1").arg(logo)));
    }

    void codesChooseTheirTexts_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("pt title") << "pt" << 0 << 0 << QStringLiteral("Associação Lumera");
        QTest::newRow("en") << "en" << 1 << 4 << QStringLiteral("Greater, smaller or equal?");
        QTest::newRow("empty code is English") << "" << 0 << 3 << QStringLiteral("List of games");
        QTest::newRow("unknown code is English") << "de" << 0 << 5 << QStringLiteral("Guest");
        QTest::newRow("it") << "it" << 0 << 7
                            << QStringLiteral("Tutti i dati per questo giocatore saranno cancellati. Sei sicuro che vuoi "
                                              "cancellare il giocatore di nome");
        QTest::newRow("ptaa differs") << "ptaa" << 1 << 9 << QStringLiteral("Fracções de chocolate");
        QTest::newRow("ptaa same") << "ptaa" << 1 << 0 << QStringLiteral("Somar");
        QTest::newRow("damaged file en") << "en" << 0 << 15
                                         << QStringLiteral("Some of the saved progress could not be read. A copy of the "
                                                           "damaged file was kept in:");
        QTest::newRow("pt new orthography") << "pt" << 1 << 9 << QStringLiteral("Frações de chocolate");
        QTest::newRow("trailing space kept") << "pt" << 4 << 1
                                             << QStringLiteral("Clica na carteira para fazeres o pagamento e se tiveres que "
                                                               "receber troco, usa a caixa registadora. Boas compras! ");
        QTest::newRow("html kept") << "en" << 8 << 21
                                   << QStringLiteral("Indicate the part of cake with chocolate as percentage.<br></br><br>"
                                                     "Example: half the cake corresponds to 50%.</br>");
    }
    void codesChooseTheirTexts()
    {
        QFETCH(QString, lang);
        QFETCH(int, list);
        QFETCH(int, index);
        QFETCH(QString, text);
        Textos::setIdioma(lang);
        QCOMPARE(listas()[list]->at(index), text);
    }

    // Fragments are joined with numbers between them ("… não é 6, como indicaste, …"): a comma
    // glued to the next word shows on the screen as it stands.
    void aCommaIsNeverGluedToTheNextWord_data() { everyLanguageHasEveryIndex_data(); }
    void aCommaIsNeverGluedToTheNextWord()
    {
        QFETCH(QString, lang);
        Textos::setIdioma(lang);
        const QRegularExpression colada(QStringLiteral(",\\p{L}"));
        for (const QStringList *lista : listas())
            for (const QString &texto : *lista)
                QVERIFY2(!texto.contains(colada), qPrintable(texto));
    }

    void portugueseOrthographiesDifferOnlyInTheWordForProject()
    {
        Textos::setIdioma(QStringLiteral("pt"));
        const QString pt = Textos::txts[10];
        Textos::setIdioma(QStringLiteral("ptaa"));
        QVERIFY(pt.contains(QStringLiteral("projeto")));
        QCOMPARE(Textos::txts[10], QString(pt).replace(QStringLiteral("projeto"), QStringLiteral("projecto")));
    }
};

QTEST_GUILESS_MAIN(TestTextos)
#include "tst_textos.moc"
