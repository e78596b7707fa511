#include "Store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray read(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}
QStringList asideFiles(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("NumbixData.json.bad-*")}, QDir::Files);
}
} // namespace

class TestStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valuesRoundTripWithTheirTypes()
    {
        QTemporaryDir dir;
        const Valor nested = Valor::lista({Valor::lista({0, 4, 2}), Valor("buddy"), Valor(""), Valor::lista(),
                                           Valor(true), Valor(false), Valor(2.5), Valor(-3)});
        {
            Store store(dir.path());
            QCOMPARE(store.open(), Store::Opened::Missing);
            store.setValue(QStringLiteral("savedData"), nested);
            store.setValue(QStringLiteral("idioma"), Valor("ptaa"));
            QVERIFY(store.flush());
        }
        Store again(dir.path());
        QCOMPARE(again.open(), Store::Opened::Loaded);
        const Valor back = again.value(QStringLiteral("savedData"));
        QVERIFY(back == nested);
        const Lista &l = *back.list();
        QVERIFY(l[0].list()->at(1).isInt());
        QVERIFY(l[1].isText() && l[2].isText() && l[2].toText().isEmpty());
        QVERIFY(l[3].isList() && l[3].list()->empty());
        QVERIFY(l[4].isBool() && l[4].toBool() && l[5].isBool());
        QVERIFY(!l[6].isInt() && l[6].toDouble() == 2.5);
        QVERIFY(l[7].isInt() && l[7].toInt() == -3);
        QVERIFY(again.value(QStringLiteral("idioma")).isText());
        QVERIFY(!again.contains(QStringLiteral("som")));
    }

    void unparseableFileIsMovedAsideNeverOverwritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncated") << QByteArray("{\"savedData\": [[\"Ana\", \"1\"");
        QTest::newRow("not an object") << QByteArray("[1, 2, 3]");
        QTest::newRow("garbage") << QByteArray("\x00\xff\xfe garbage", 12);
        QTest::newRow("empty") << QByteArray();
    }
    void unparseableFileIsMovedAsideNeverOverwritten()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        Store store(dir.path());
        write(store.filePath(), bytes);
        QCOMPARE(store.open(), Store::Opened::Unreadable);
        QCOMPARE(store.recuperouEmParte(), !bytes.isEmpty()); // an empty file held nothing to lose
        const QStringList aside = asideFiles(dir.path());
        QCOMPARE(aside.size(), 1);
        QCOMPARE(store.copiaDoDanificado(), QDir(dir.path()).filePath(aside[0]));
        QCOMPARE(read(QDir(dir.path()).filePath(aside[0])), bytes);
        QVERIFY(!QFile::exists(store.filePath()));
        store.setValue(QStringLiteral("som"), Valor(true));
        QVERIFY(store.flush());
        QCOMPARE(read(QDir(dir.path()).filePath(aside[0])), bytes);
    }

    void repairedDataKeepsTheFileAsLoadedBeforeTheNextWrite()
    {
        QTemporaryDir dir;
        Store store(dir.path());
        const QByteArray original("{\"savedData\": [[\"\", \"\"]], \"som\": \"yes\"}");
        write(store.filePath(), original);
        QCOMPARE(store.open(), Store::Opened::Loaded);
        store.keepOriginalBeforeNextWrite();
        QVERIFY(asideFiles(dir.path()).isEmpty());
        store.setValue(QStringLiteral("som"), Valor(true));
        QVERIFY(store.flush());
        const QStringList aside = asideFiles(dir.path());
        QCOMPARE(aside.size(), 1);
        QCOMPARE(read(QDir(dir.path()).filePath(aside[0])), original);
        QVERIFY(store.flush());
        QCOMPARE(asideFiles(dir.path()).size(), 1); // kept once, not on every save
    }

    void writeLeavesNoTemporaryFiles()
    {
        QTemporaryDir dir;
        Store store(QDir(dir.path()).filePath(QStringLiteral("new/sub")));
        store.open();
        store.setValue(QStringLiteral("idioma"), Valor("it"));
        QVERIFY(store.flush());
        QCOMPARE(QDir(QFileInfo(store.filePath()).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("NumbixData.json")});
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
