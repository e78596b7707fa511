/*
 * Checks the text lists of Textos in each language against the JSON resource they come from and
 * against one another. textosDe() switches the language and copies the shared lists, ficheiroDe()
 * parses the same language's resource on its own, and the tests compare the results. The lists are
 * global and keep whatever language was set last, so a test has to choose its language before it
 * reads them. Tests that run once per language take their rows from cadaIdioma().
 */
#include "pieces/Textos.h"
#include "shell/UserDados.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {
// The position in this list is a shared index: kChaves and Usado::lista count the same way, so a
// list added here needs its key at the same place there. The pointers lead to the live lists,
// whose contents change with the language.
QList<QStringList *> listas()
{
    return {&Textos::txts, &Textos::nomesJogos, &Textos::txtsDiv, &Textos::txtsMaiorMenorIgual, &Textos::txtsDinheiro,
            &Textos::txtsQEscolhas, &Textos::txtsApanhaBolas, &Textos::txtsTesouro, &Textos::txtsFracoes,
            &Textos::txtsAdultos};
}
// The name of each list in a language's file, in the order of listas().
const QStringList kChaves{"txts",          "nomesJogos",      "txtsDiv",     "txtsMaiorMenorIgual", "txtsDinheiro",
                          "txtsQEscolhas", "txtsApanhaBolas", "txtsTesouro", "txtsFracoes", "txtsAdultos"};

// Every list as the language leaves it.
QList<QStringList> textosDe(const QString &lang)
{
    Textos::setIdioma(lang);
    QList<QStringList> out;
    // Copies the contents rather than the pointers, so a result keeps its language after the next
    // setIdioma() and two languages can be compared.
    for (const QStringList *l : listas())
        out << *l;
    return out;
}

// Every list as the language's file holds it.
QList<QStringList> ficheiroDe(const QString &lang)
{
    QFile file(QStringLiteral(":/texts/%1.json").arg(lang));
    // A resource that cannot be opened gives no lists at all, which a caller can tell from a full
    // set by its size.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject obj = QJsonDocument::fromJson(file.readAll()).object();
    QList<QStringList> out;
    // A missing key still adds an empty list, so the later lists keep their positions.
    for (const QString &chave : kChaves)
        out << obj.value(chave).toVariant().toStringList();
    return out;
}

// What a translation keeps of its original: the markup, each tag with its attributes in order,
// and the places where the code puts its arguments.
QStringList marcas(const QString &texto)
{
    // Takes a whole tag or a percent sign with its digits: "<b>%1</b> de %2" gives "<b>", "%1",
    // "</b>", "%2".
    static const QRegularExpression marca(QStringLiteral("<[^>]*>|%\\d+"));
    QStringList out;
    for (const QRegularExpressionMatch &m : marca.globalMatch(texto))
        out << m.captured();
    return out;
}

// lista is a position in listas(), indice an entry within that list, and onde serves only the
// failure message.
struct Usado {
    int lista;
    int indice;
    const char *onde;
};

// The entries the screens show.
QList<Usado> usados()
{
    QList<Usado> out{{0, 0, "home title"},
                     {0, 1, "version"},
                     {0, 2, "new player"},
                     {0, 3, "games list title"},
                     {0, 4, "supporters"},
                     {0, 5, "guest"},
                     {0, 6, "level"},
                     {0, 7, "delete question"},
                     {0, 10, "supporters page"},
                     {0, 14, "cannot save notice"},
                     {0, 15, "damaged file notice"},
                     {2, 0, "dividend"},
                     {2, 1, "divisor"},
                     {2, 2, "quotient"},
                     {2, 3, "remainder"},
                     {2, 4, "with remainder"},
                     {3, 0, "comparison help"}};
    for (int jogo = 0; jogo < UserDados::kJogos; ++jogo)
        out << Usado{1, jogo, "game name"};
    return out;
}

void cadaIdioma()
{
    QTest::addColumn<QString>("lang");
    for (const QString &lang : Textos::idiomas())
        QTest::newRow(qPrintable(lang)) << lang;
}
} // namespace

class TestTextos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyBeforeTheFirstChoice()
    {
        // The lists outlive a test, so they are emptied here instead of relying on this test
        // running first.
        Textos::limpa();
        for (QStringList *l : listas())
            QVERIFY(l->isEmpty());
    }

    void eachCodeReadsItsOwnFileAsItStands_data() { cadaIdioma(); }
    void eachCodeReadsItsOwnFileAsItStands()
    {
        QFETCH(QString, lang);
        const QList<QStringList> ficheiro = ficheiroDe(lang);
        // Compared first so that an unreadable resource shows up as 0 lists against 10.
        QCOMPARE(ficheiro.size(), kChaves.size());
        QCOMPARE(textosDe(lang), ficheiro);
    }

    void anyOtherCodeReadsAsEnglish_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << QStringLiteral("de");
    }
    void anyOtherCodeReadsAsEnglish()
    {
        QFETCH(QString, lang);
        QCOMPARE(textosDe(lang), textosDe(QStringLiteral("en")));
    }

    void everyLanguageReadsItsOwnWords()
    {
        const QStringList idiomas = Textos::idiomas();
        // b starts after a, so each pair is compared once and no language meets itself; four
        // languages make six pairs.
        for (int a = 0; a < idiomas.size(); ++a)
            for (int b = a + 1; b < idiomas.size(); ++b)
                QVERIFY2(textosDe(idiomas[a]) != textosDe(idiomas[b]), qPrintable(idiomas[a] + " " + idiomas[b]));
    }

    // A translation has every entry of the first language, empty where it is empty, with the same
    // markup and arguments; the app's name is never translated.
    void everyLanguageHasTheSameEntries_data() { cadaIdioma(); }
    void everyLanguageHasTheSameEntries()
    {
        QFETCH(QString, lang);
        const QList<QStringList> original = textosDe(Textos::idiomas().first());
        const QList<QStringList> traducao = textosDe(lang);
        QCOMPARE(traducao.size(), original.size());
        for (int l = 0; l < original.size(); ++l) {
            QVERIFY2(!original[l].isEmpty(), qPrintable(kChaves[l]));
            // Has to come before the loop: a failed check leaves the test, so the indexing below
            // cannot run past a shorter translation.
            QCOMPARE(traducao[l].size(), original[l].size());
            for (int i = 0; i < original[l].size(); ++i) {
                const QString onde = kChaves[l] + QLatin1Char(' ') + QString::number(i);
                QVERIFY2(traducao[l][i].isEmpty() == original[l][i].isEmpty(), qPrintable(onde));
                // The order counts as well: a translation that puts %2 before %1 fails if the
                // original has them the other way round.
                QVERIFY2(marcas(traducao[l][i]) == marcas(original[l][i]), qPrintable(onde));
            }
        }
        QCOMPARE(traducao[0][8], original[0][8]);
    }

    void everyTextTheScreensShowReads_data() { cadaIdioma(); }
    void everyTextTheScreensShowReads()
    {
        QFETCH(QString, lang);
        Textos::setIdioma(lang);
        // value() gives an empty string past the end of a list, so a list that is too short fails
        // with the entry's name instead of an index error. An entry of spaces alone fails too.
        for (const Usado &u : usados())
            QVERIFY2(!listas()[u.lista]->value(u.indice).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1 (%2 %3)").arg(QLatin1String(u.onde), kChaves[u.lista]).arg(u.indice)));
    }

    // Fragments are joined with numbers between them ("… não é 6, como indicaste, …"): a comma
    // glued to the next word shows on the screen as it stands.
    void aCommaIsNeverGluedToTheNextWord_data() { cadaIdioma(); }
    void aCommaIsNeverGluedToTheNextWord()
    {
        QFETCH(QString, lang);
        Textos::setIdioma(lang);
        // \p{L} matches accented letters as well. "6,como" is caught, while "6,5" and "6, como"
        // pass.
        const QRegularExpression colada(QStringLiteral(",\\p{L}"));
        for (const QStringList *lista : listas())
            for (const QString &texto : *lista)
                QVERIFY2(!texto.contains(colada), qPrintable(texto));
    }

    void portugueseOrthographiesDifferOnlyInTheWordForProject()
    {
        Textos::setIdioma(QStringLiteral("pt"));
        // Copied before the switch to the other orthography, which refills the list.
        const QString pt = Textos::txts[10];
        Textos::setIdioma(QStringLiteral("ptaa"));
        // Without this word the replacement below would change nothing, and two identical texts
        // would pass.
        QVERIFY(pt.contains(QStringLiteral("projeto")));
        QCOMPARE(Textos::txts[10], QString(pt).replace(QStringLiteral("projeto"), QStringLiteral("projecto")));
    }
};

QTEST_GUILESS_MAIN(TestTextos)
#include "tst_textos.moc"
