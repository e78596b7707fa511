/*
 * Writes real PDF reports into temporary folders with escreveRelatorio() and reads them back
 * through poppler's command-line tools, so what is judged is the finished file. The helpers at the
 * top make up the children and turn each tool's output into text, page sizes or counts, which the
 * tests compare with the same Crianca data they passed in. A report holds one portrait page a
 * child, in the order given, and then the landscape summary of the class; the page numbers used in
 * the tests rest on that order. The language set in Textos is shared state, put back to English
 * before each test.
 */
#include "adultos/Relatorio.h"
#include "adultos/Textos.h"
#include "support/DiscoPequeno.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace adultos;

namespace {

// A fixed day whose day and month have one digit each: the file name must pad them (2025-03-05)
// while the written date must not (5 March).
const QDate kDia(2025, 3, 5);

// A game with these scores from its first level on, the level after them open and the rest
// locked.
Jogo jogo(int niveis, const QList<int> &pontos, int meias)
{
    // value(k) gives 0 beyond the last score, so pontos may be shorter than niveis. With 3 scores
    // and 10 levels, levels 0 to 3 are open (three played and the next one) and the other 6 are
    // locked; with as many scores as levels, none is locked.
    Jogo j;
    j.meiasEstrelas = meias;
    for (int k = 0; k < niveis; ++k) {
        j.pontos << pontos.value(k);
        j.abertos << (k <= pontos.size());
    }
    return j;
}

// Three children, each with ten different star gauges (so that each stars text stands once on
// the child's page), scores of every medal and locked levels: a name to be taken as plain text,
// accents, and a name of the longest kind.
QList<Crianca> criancas()
{
    const QStringList nomes{QStringLiteral("Conceição Magalhães"), QStringLiteral("<b>Zé & Ana</b>"),
                            QStringLiteral("Maximiliano Wolfgang")};
    QList<Crianca> turma;
    for (int c = 0; c < nomes.size(); ++c) {
        Crianca crianca{nomes[c], QString::number(c + 1), {}};
        for (int g = 0; g < UserDados::kJogos; ++g) {
            // Half stars, 0 to 10, with no value twice for one child: the first goes up from 0 to
            // 9, the second down from 10 to 1, and the third jumps 0, 3, 6, 9, 1, 4, 7, 10, 2, 5,
            // as 3 and 11 share no factor. A repeated value would break the test that looks for
            // each stars text exactly once on a page.
            const int meias = c == 0 ? g : c == 1 ? 10 - g : g * 3 % 11;
            QList<int> pontos;
            // The number of levels played differs by game and child: 0 to 5 for the first child, 4
            // to 9 for the third. The scores run down in a cycle, 4, 3, 2, 1, 0 for the first
            // child, and the others start one step further on each.
            for (int k = 0; k < (g + c) % 6 + c * 2; ++k)
                pontos << (4 - (k + c) % 5);
            crianca.jogos[size_t(g)] = jogo(UserDados::kNiveis[size_t(g)], pontos, meias);
        }
        turma << crianca;
    }
    return turma;
}

int fechados(const Crianca &c)
{
    // Worked out from the same data the report is given, so the number of "locked" texts expected
    // on a page follows any change to criancas().
    int n = 0;
    for (const Jogo &j : c.jogos)
        n += int(j.abertos.count(false));
    return n;
}

QString corre(const QString &programa, const QStringList &args)
{
    // A failure comes back as text instead of stopping the test: the caller's comparison then
    // fails, and where it prints the text it shows what the tool complained of. A program that
    // cannot start or does not finish in QProcess's default wait counts as failed too.
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished() || p.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(programa, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page, its lines as they stand on the page.
QString pagina(const QString &pdf, int n)
{
    // The same number as first and last page takes that page alone, counted from 1, and the final
    // "-" sends the text to standard output. Without -layout a row of the summary might not come
    // out as one line, which the test of the rows needs.
    return corre(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                  QString::number(n), pdf, QStringLiteral("-")});
}

// How often the words stand whole in the text: "½ / 5 stars" is not counted in "3½ / 5 stars".
int vezes(const QString &texto, const QString &palavras)
{
    // The words must have white space or an end of the text on both sides, so "Child 1" is not
    // found in "Child 10" either. They are escaped because they are plain text, not a pattern.
    const QRegularExpression re(QStringLiteral("(?<!\\S)%1(?!\\S)").arg(QRegularExpression::escape(palavras)));
    int n = 0;
    for (QRegularExpressionMatchIterator i = re.globalMatch(texto); i.hasNext(); i.next())
        ++n;
    return n;
}

// The star gauge as the pages write it: "3½", "½", "5".
QString estrelas(int meias)
{
    // Indexed by half stars, so meias must be 0 to 10: 7 gives "3½". Written out by hand, so that
    // the expected text does not come from the code under test.
    const QStringList escritas{QStringLiteral("0"), QStringLiteral("½"), QStringLiteral("1"), QStringLiteral("1½"),
                               QStringLiteral("2"), QStringLiteral("2½"), QStringLiteral("3"), QStringLiteral("3½"),
                               QStringLiteral("4"), QStringLiteral("4½"), QStringLiteral("5")};
    return escritas[meias];
}

// A4 to the point: Qt writes a page's size in whole points, 595 x 842.
const QSizeF kA4(595, 842);

// Each page's size in whole points, of those pdfinfo names A4.
QList<QSizeF> tamanhos(const QString &pdf)
{
    // Given a page range, pdfinfo prints one size line for each page; 9999 is only an upper end
    // well beyond these reports.
    const QString info = corre(QStringLiteral("pdfinfo"),
                               {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9999"), pdf});
    // A page of another size does not match and is left out, so the list comes out short and the
    // comparison fails. Both ways round are named A4, and the order of width and height tells
    // portrait from landscape.
    const QRegularExpression linha(QStringLiteral("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts \\(A4\\)$"),
                                   QRegularExpression::MultilineOption);
    QList<QSizeF> out;
    for (QRegularExpressionMatchIterator i = linha.globalMatch(info); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        out << QSizeF(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
    }
    return out;
}

QStringList ficheiros(const QString &pasta)
{
    // Hidden files are listed too, so a temporary file left behind under a dotted name would show
    // up in the comparisons.
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestRelatorio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A failure here keeps QtTest from running any of the tests, so a missing tool is told
        // once, by name, and not as a string of puzzling mismatches.
        for (const char *programa : {"pdftotext", "pdfinfo", "pdffonts"})
            if (QStandardPaths::findExecutable(QLatin1String(programa)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 is missing: install poppler-utils (bash tools/dev.sh test does)")
                                     .arg(QLatin1String(programa))));
        // The app's own font, as the app registers it at start-up.
        QDirIterator fontes(QStringLiteral(":/fonts"));
        while (fontes.hasNext())
            QFontDatabase::addApplicationFont(fontes.next());
    }
    // Runs before every test and every data row, so a language set by
    // theDateIsWrittenInTheLanguage() does not reach the next one.
    void init() { Textos::setIdioma(QStringLiteral("en")); }
    void cleanupTestCase() { Textos::limpa(); }

    void everyChildHasAPageThenTheClassHasItsSummary()
    {
        QTemporaryDir pasta;
        const QList<Crianca> turma = criancas();
        const Relatorio r = escreveRelatorio(turma, pasta.path(), kDia, QStringLiteral("en"));
        QVERIFY2(r.escrito(), qPrintable(r.erro));
        QCOMPARE(r.caminho, pasta.filePath(QStringLiteral("Numbix-2025-03-05.pdf")));
        QCOMPARE(ficheiros(pasta.path()), QStringList{QStringLiteral("Numbix-2025-03-05.pdf")});

        // Three portrait pages, then the summary on its side: the order as well as the number of
        // pages is checked.
        QCOMPARE(tamanhos(r.caminho), (QList<QSizeF>{kA4, kA4, kA4, kA4.transposed()}));

        for (int c = 0; c < turma.size(); ++c) {
            const QString texto = pagina(r.caminho, c + 1);
            // The name with tags in it must be found letter for letter; if it were taken as rich
            // text, its "<b>" would be gone from the page.
            QVERIFY2(texto.contains(turma[c].nome), qPrintable(texto));
            QVERIFY2(texto.contains(QStringLiteral("Grown-ups' corner · Wednesday, 5 March 2025")), qPrintable(texto));
            for (int g = 0; g < UserDados::kJogos; ++g) {
                QVERIFY2(texto.contains(Textos::nomesJogos[g]), qPrintable(Textos::nomesJogos[g]));
                const QString escritas =
                    estrelas(turma[c].jogos[size_t(g)].meiasEstrelas) + QStringLiteral(" / 5 stars");
                // Exactly once, which holds because criancas() gives a child no gauge twice; the
                // whole-word count keeps "½ / 5 stars" apart from "3½ / 5 stars".
                QVERIFY2(vezes(texto, escritas) == 1, qPrintable(escritas + QStringLiteral(" in\n") + texto));
            }
            // Each locked level says so, and the legend once more.
            QCOMPARE(vezes(texto, QStringLiteral("locked")), fechados(turma[c]) + 1);
            for (const QString &legenda : {QStringLiteral("0 no medal"), QStringLiteral("1 bronze"),
                                           QStringLiteral("2 silver"), QStringLiteral("3 gold"),
                                           QStringLiteral("4 gold with laurels")})
                QVERIFY2(texto.contains(legenda), qPrintable(legenda));
        }

        // A row a child, its ten gauges in the games' order.
        const QStringList linhas = pagina(r.caminho, 4).split(QLatin1Char('\n'));
        QVERIFY2(linhas.filter(QStringLiteral("Class")).size() == 1, qPrintable(linhas.join(QLatin1Char('\n'))));
        for (const Crianca &c : turma) {
            const QStringList dela = linhas.filter(c.nome);
            QCOMPARE(dela.size(), 1);
            QStringList gauges;
            for (const Jogo &j : c.jogos)
                gauges << estrelas(j.meiasEstrelas);
            // The names have spaces of their own, so the row is cut after the name before it is
            // split. What is left for the first child must be 0 ½ 1 1½ 2 2½ 3 3½ 4 4½, in that
            // order and with nothing after it.
            const QString depois = dela[0].mid(dela[0].indexOf(c.nome) + c.nome.size());
            QCOMPARE(depois.split(QLatin1Char(' '), Qt::SkipEmptyParts), gauges);
        }
    }

    void theSummaryRunsOnWithItsHeaderRepeated()
    {
        QList<Crianca> turma;
        for (int c = 0; c < 40; ++c)
            turma << Crianca{QStringLiteral("Child %1").arg(c + 1), QStringLiteral("1"), {}};
        QTemporaryDir pasta;
        const Relatorio r = escreveRelatorio(turma, pasta.path(), kDia, QStringLiteral("en"));
        QVERIFY2(r.escrito(), qPrintable(r.erro));
        const QList<QSizeF> paginas = tamanhos(r.caminho);
        // Forty pages of children and one of summary would make 41, so more than that means the
        // summary ran on to a second page.
        QVERIFY2(paginas.size() > 41, qPrintable(QString::number(paginas.size())));
        QCOMPARE(paginas.count(kA4), 40);
        QStringList resumo;
        for (int n = 41; n <= paginas.size(); ++n) {
            const QString texto = pagina(r.caminho, n);
            QVERIFY2(texto.contains(QStringLiteral("Class")) && texto.contains(QStringLiteral("Player")),
                     qPrintable(texto));
            resumo << texto;
        }
        // All summary pages are joined first: a child lost at a page break would count 0, and one
        // repeated on the next page 2.
        for (const Crianca &c : turma)
            QCOMPARE(vezes(resumo.join(QLatin1Char('\n')), c.nome), 1);
    }

    void theDateIsWrittenInTheLanguage_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("subtitulo");
        QTest::addColumn<QString>("turma");
        QTest::newRow("en") << "en" << "Grown-ups' corner · Wednesday, 5 March 2025" << "Class";
        QTest::newRow("pt") << "pt" << "Cantinho dos adultos · quarta-feira, 5 de março de 2025" << "Turma";
        QTest::newRow("ptaa") << "ptaa" << "Cantinho dos adultos · quarta-feira, 5 de março de 2025" << "Turma";
        QTest::newRow("it") << "it" << "Angolo degli adulti · mercoledì 5 marzo 2025" << "Classe";
    }
    void theDateIsWrittenInTheLanguage()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, subtitulo);
        QFETCH(QString, turma);
        // The language goes in both ways, through Textos and as the argument of
        // escreveRelatorio(), and replaces the English set by init().
        Textos::setIdioma(idioma);
        QTemporaryDir pasta;
        // With a single child, page 1 is the child's and page 2 the summary, and both must carry
        // the dated line.
        const Relatorio r = escreveRelatorio(criancas().mid(0, 1), pasta.path(), kDia, idioma);
        QVERIFY2(r.escrito(), qPrintable(r.erro));
        for (int n : {1, 2})
            QVERIFY2(pagina(r.caminho, n).contains(subtitulo), qPrintable(pagina(r.caminho, n)));
        QVERIFY(pagina(r.caminho, 2).contains(turma));
    }

    void anEmptyClassStillHasItsSummary()
    {
        QTemporaryDir pasta;
        const Relatorio r = escreveRelatorio({}, pasta.path(), kDia, QStringLiteral("en"));
        QVERIFY2(r.escrito(), qPrintable(r.erro));
        // No child, no portrait page: the summary is the first and only page.
        QCOMPARE(tamanhos(r.caminho), QList<QSizeF>{kA4.transposed()});
        const QString texto = pagina(r.caminho, 1);
        QVERIFY2(texto.contains(QStringLiteral("Class")) && texto.contains(QStringLiteral("No players yet.")),
                 qPrintable(texto));
    }

    void theTextIsInTheAppsFontEmbedded()
    {
        QTemporaryDir pasta;
        const Relatorio r = escreveRelatorio(criancas(), pasta.path(), kDia, QStringLiteral("en"));
        QVERIFY2(r.escrito(), qPrintable(r.erro));
        // name, type, encoding, emb, sub, uni, object, ID: below a header of two lines.
        const QStringList fontes =
            corre(QStringLiteral("pdffonts"), {r.caminho}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fontes.isEmpty());
        for (const QString &f : fontes) {
            const QStringList campos = f.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Counted from the end, since a type such as "CID TrueType" is two words and shifts
            // the fields after it. The last five are emb, sub, uni and the two numbers of the
            // object ID, so emb is the fifth from the end.
            QVERIFY2(campos.size() >= 7 && campos[campos.size() - 5] == QLatin1String("yes"), qPrintable(f));
            if (QFontDatabase::families().contains(QStringLiteral("Andika")))
                QVERIFY2(f.contains(QStringLiteral("Andika")), qPrintable(f));
        }
    }

    // A report the same day never replaces the one before.
    void aSecondReportTheSameDayTakesTheNextName()
    {
        QTemporaryDir pasta;
        // Two levels that do not exist yet: the first report has to make them both.
        const QString folder = pasta.filePath(QStringLiteral("not made yet/reports"));
        const QList<Crianca> turma = criancas();
        QStringList caminhos;
        // Each report of the day holds a different child, so the last check can tell that every
        // file still has its own content and was not written over.
        for (int n = 0; n < 3; ++n)
            caminhos << escreveRelatorio(turma.mid(n, 1), folder, kDia, QStringLiteral("en")).caminho;
        caminhos << escreveRelatorio(turma, folder, kDia.addDays(1), QStringLiteral("en")).caminho;
        const QStringList nomes{QStringLiteral("Numbix-2025-03-05.pdf"), QStringLiteral("Numbix-2025-03-05-2.pdf"),
                                QStringLiteral("Numbix-2025-03-05-3.pdf"), QStringLiteral("Numbix-2025-03-06.pdf")};
        for (int n = 0; n < nomes.size(); ++n)
            QCOMPARE(caminhos[n], QDir(folder).filePath(nomes[n]));
        // The order of names is not the order of writing: "-" sorts before ".", so the files
        // ending in -2 and -3 come before the first one of that day.
        QStringList porOrdem = nomes;
        porOrdem.sort();
        QCOMPARE(ficheiros(folder), porOrdem);
        for (int n = 0; n < 3; ++n)
            QVERIFY(pagina(caminhos[n], 1).contains(turma[n].nome));
    }

    void aReportThatCannotBeWrittenLeavesNoFile_data()
    {
        QTest::addColumn<QString>("onde");
        QTest::newRow("a folder under a file") << "file/reports";
        QTest::newRow("the folder is a file") << "file";
        QTest::newRow("a full disk") << "disk";
    }
    void aReportThatCannotBeWrittenLeavesNoFile()
    {
        QFETCH(QString, onde);
        QTemporaryDir raiz;
        QFile ficheiro(raiz.filePath(QStringLiteral("file")));
        QVERIFY(ficheiro.open(QIODevice::WriteOnly));
        ficheiro.close();
        // Made only for the full disk row, and kept at this level so that it lives until the
        // folder has been compared.
        std::optional<DiscoPequeno> disco;
        QString pasta = raiz.filePath(onde);
        QStringList antes{QStringLiteral("file")};
        if (onde == QLatin1String("disk")) {
            disco.emplace();
            if (!disco->porQueNao().isEmpty())
                QSKIP(qPrintable(disco->porQueNao()));
            disco->enche();
            pasta = disco->path();
            // Listed after the disk is filled, so whatever enche() puts there counts as already
            // present and only a file left by the report makes a difference.
            antes = ficheiros(pasta);
        }
        const Relatorio r = escreveRelatorio(criancas(), pasta, kDia, QStringLiteral("en"));
        QVERIFY(!r.escrito());
        QVERIFY(!r.erro.isEmpty());
        QCOMPARE(ficheiros(onde == QLatin1String("disk") ? pasta : raiz.path()), antes);
    }
};

// The version with a GUI application, which QFontDatabase needs.
QTEST_MAIN(TestRelatorio)
#include "tst_relatorio.moc"
