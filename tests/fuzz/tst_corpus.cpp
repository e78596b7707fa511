/*
 * Runs verificaDados over the files of the corpus folder, one test row per file, so a failure is
 * reported under the name of its file.
 */
#include "fuzz/VerificaDados.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTest>

// Every file the fuzzer was seeded with or found a fault with stays here and keeps loading.
class TestCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("numbix.*.debug=false")); }

    void everyFileOfTheCorpusLoadsSoundly_data()
    {
        QTest::addColumn<QString>("caminho");
        const QDir corpus(QStringLiteral(NUMBIX_CORPUS));
        const QStringList nomes = corpus.entryList(QDir::Files, QDir::Name);
        // Without this an empty or misplaced folder would give no rows, and the run would say
        // nothing about loading.
        QVERIFY(!nomes.isEmpty());
        for (const QString &nome : nomes)
            QTest::newRow(qPrintable(nome)) << corpus.filePath(nome);
    }
    void everyFileOfTheCorpusLoadsSoundly()
    {
        QFETCH(QString, caminho);
        QFile ficheiro(caminho);
        QVERIFY(ficheiro.open(QIODevice::ReadOnly));
        const QString falha = verificaDados(ficheiro.readAll());
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
    }
};

QTEST_GUILESS_MAIN(TestCorpus)
#include "tst_corpus.moc"
