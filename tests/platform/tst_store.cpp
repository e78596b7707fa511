/*
 * Saves player data and settings to disk and reads them back, checking that nothing is lost or
 * altered on the way, even when the file is damaged or the disk refuses the write. A test opens a
 * Store on a folder, sets values and flushes, then looks at the bytes in the folder rather than
 * trusting the store's own word. Tests that touch the disk build their own place to write in, so
 * none depends on what another left behind. The order matters: a damaged or older file has to be
 * in place before open(), and set values are looked for on disk only after flush().
 */
#include "platform/Store.h"
#include "support/DiscoPequeno.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace {
// A file that cannot be opened reads as empty bytes, the same as an empty file, so a test that
// cares about the difference asks QFile::exists.
QByteArray read(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Replaces whatever the file held. The bytes are on file when this returns, as QFile closes on
// leaving scope; the folder must already be there.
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
// Folders are listed too, so a stray one shows up in a comparison. Case is ignored in the sort:
// "filler" comes before "NumbixData.json", where plain character order would put the capital N
// first.
QStringList files(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}
// A store worth losing: a few players, far below the size where a write would not be buffered.
void fill(Store &store)
{
    Lista players;
    for (int i = 0; i < 20; ++i)
        players.push_back(Valor::lista({Valor(QStringLiteral("player %1").arg(i)), Valor("3"), Valor::lista({0, 4, 2})}));
    store.setValue(QStringLiteral("savedData"), Valor::lista(std::move(players)));
    store.setValue(QStringLiteral("idioma"), Valor("pt"));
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
        // A second store on the same folder has only the file to go by, so what it returns went
        // through the disk.
        Store again(dir.path());
        QCOMPARE(again.open(), Store::Opened::Loaded);
        const Valor back = again.value(QStringLiteral("savedData"));
        QVERIFY(back == nested);
        // The reference points into the list that `back` holds, so `back` has to outlive it.
        const Lista &l = *back.list();
        // JSON has a single kind of number, so 4 must come back as a whole number while 2.5 below
        // must not.
        QVERIFY(l[0].list()->at(1).isInt());
        QVERIFY(l[1].isText() && l[2].isText() && l[2].toText().isEmpty());
        QVERIFY(l[3].isList() && l[3].list()->empty());
        QVERIFY(l[4].isBool() && l[4].toBool() && l[5].isBool());
        QVERIFY(!l[6].isInt() && l[6].toDouble() == 2.5);
        QVERIFY(l[7].isInt() && l[7].toInt() == -3);
        QVERIFY(again.value(QStringLiteral("idioma")).isText());
        QVERIFY(!again.contains(QStringLiteral("som")));
    }

    // The store writes its values itself, in one pass, and must write what Qt's own writer
    // would: any file it wrote before reads back the same, and a text reads back as it was.
    void valuesAreWrittenAsQtWritesThem_data()
    {
        QTest::addColumn<Valor>("valor");
        // Builds a text from raw UTF-16 units, because a string literal may not name half of a
        // surrogate pair.
        const auto texto = [](std::initializer_list<char16_t> units) {
            return Valor(QString(reinterpret_cast<const QChar *>(std::data(units)), qsizetype(units.size())));
        };
        // Edges of the number forms: 2^53, up to which a double holds every whole number, the
        // lowest 64-bit integer, a fraction with no exact end, a huge exponent, minus zero, and a
        // double that happens to be whole.
        QTest::newRow("numbers") << Valor::lista({0, 4, -3, Valor(qint64(1) << 53), Valor(std::numeric_limits<qint64>::min()),
                                                  Valor(2.5), Valor(1.0 / 3), Valor(1e300), Valor(-0.0), Valor(4.0)});
        // JSON has no number for these two, so the store has to put in their place just what Qt
        // puts.
        QTest::newRow("not finite") << Valor::lista({Valor(std::nan("")), Valor(HUGE_VAL)});
        QTest::newRow("nothing, booleans, empty") << Valor::lista({Valor(), Valor(true), Valor(false), Valor(""), Valor::lista()});
        // JSON requires escapes for the quote, the backslash and what lies below 0x20; the slash
        // and 0x7f are there to catch one escape too many. The space before "end" matters: without
        // it the e would be read as a further hex digit.
        QTest::newRow("escapes") << Valor(QStringLiteral("a\"b\\c/d\b\f\n\r\t\x01\x1f\x7f end"));
        QTest::newRow("accents and emoji") << Valor(QStringLiteral("Jo\u00e3o \u00c9va \u4e2d \U0001F600!"));
        // In turn: a first half at the end, a second half at the start, a first half followed by a
        // whole pair, and a second half alone.
        QTest::newRow("a surrogate without its pair") << Valor::lista({texto({'a', 0xd83d}), texto({0xde00, 'b'}),
                                                                       texto({0xd83d, 0xd83d, 0xde00}), texto({0xdfff})});
        QTest::newRow("nested") << Valor::lista({Valor::lista({Valor::lista({1, 2}), Valor("buddy")}), Valor::lista({Valor::lista()})});
    }

    void valuesAreWrittenAsQtWritesThem()
    {
        QFETCH(Valor, valor);
        std::string json;
        valor.escreveJson(json);
        // Qt writes only whole arrays or objects, so the value travels in an array of one and the
        // brackets are cut off after: "[true]" has 6 characters, and the 4 from position 1 are
        // "true".
        const QByteArray qt = QJsonDocument(QJsonArray{valor.toJson()}).toJson(QJsonDocument::Compact);
        QCOMPARE(QByteArray::fromStdString(json), qt.mid(1, qt.size() - 2));
        const QJsonArray back = QJsonDocument::fromJson('[' + QByteArray::fromStdString(json) + ']').array();
        // Text that does not parse gives an empty array, so broken JSON fails here.
        QCOMPARE(back.size(), 1);
        if (valor.isText())
            QCOMPARE(back.at(0).toString(), valor.toText());
    }

    // What was set is kept as it was then, even as the lists it was made of change on; what was
    // read and never set, of any shape, is written back as it was read.
    void aValueSetIsASnapshotAndTheRestIsKept()
    {
        QTemporaryDir dir;
        // Compact and with its keys in alphabetical order, as it is compared byte for byte with
        // what the store writes.
        const QByteArray found = R"({"extra":{"a":"x","b":[1,{"c":null}]},"idioma":"it","savedData":[[0,1]]})";
        write(QDir(dir.path()).filePath(QStringLiteral("NumbixData.json")), found);
        Store store(dir.path());
        QCOMPARE(store.open(), Store::Opened::Loaded);
        QCOMPARE(store.toBytes(), found);
        const Valor scores = Valor::lista({0, 1});
        store.setValue(QStringLiteral("savedData"), Valor::lista({scores}));
        (*scores.list())[1] = Valor(4);
        // Had the store kept the list itself and not a snapshot, the 4 put in `scores` would show
        // here as "0,4".
        QCOMPARE(store.value(QStringLiteral("savedData")).textForm(), QStringLiteral("0,1"));
        store.setValue(QStringLiteral("som"), Valor(false));
        QVERIFY(store.flush());
        QCOMPARE(read(store.filePath()), QByteArray(R"({"extra":{"a":"x","b":[1,{"c":null}]},"idioma":"it","savedData":[[0,1]],"som":false})"));
        // Setting an empty Valor takes the key out of the store.
        store.setValue(QStringLiteral("idioma"), Valor());
        QVERIFY(!store.contains(QStringLiteral("idioma")));
    }

    void unparseableFileIsMovedAsideNeverOverwritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncated") << QByteArray("{\"savedData\": [[\"Ana\", \"1\"");
        QTest::newRow("not an object") << QByteArray("[1, 2, 3]");
        // The length is given because the first byte is a NUL, where a plain C string would end.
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
        // Moved, not copied: the store's own name is free, and the save below makes a new file
        // without touching the one set aside.
        QVERIFY(!QFile::exists(store.filePath()));
        store.setValue(QStringLiteral("som"), Valor(true));
        QVERIFY(store.flush());
        QCOMPARE(read(QDir(dir.path()).filePath(aside[0])), bytes);
    }

    void repairedDataKeepsTheFileAsLoadedBeforeTheNextWrite()
    {
        QTemporaryDir dir;
        Store store(dir.path());
        // Sound JSON with odd values in it, so open() reports it as loaded; it is the caller who
        // asks for the original to be kept.
        const QByteArray original("{\"savedData\": [[\"\", \"\"]], \"som\": \"yes\"}");
        write(store.filePath(), original);
        QCOMPARE(store.open(), Store::Opened::Loaded);
        store.keepOriginalBeforeNextWrite();
        // Asking copies nothing yet; the copy appears with the flush that replaces the file.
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
        // Neither folder exists yet, so the save has to make both.
        Store store(QDir(dir.path()).filePath(QStringLiteral("new/sub")));
        store.open();
        store.setValue(QStringLiteral("idioma"), Valor("it"));
        QVERIFY(store.flush());
        QCOMPARE(QDir(QFileInfo(store.filePath()).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("NumbixData.json")});
    }

    // On a full disk the old file stays as it was, byte for byte, and the save says why it failed;
    // once there is room again the same store saves.
    void aFullDiskNeverReplacesTheStore_data()
    {
        QTest::addColumn<bool>("repaired");
        QTest::newRow("a save") << false;
        QTest::newRow("a repaired file kept aside first") << true;
    }
    void aFullDiskNeverReplacesTheStore()
    {
        QFETCH(bool, repaired);
        DiscoPequeno disco;
        if (!disco.porQueNao().isEmpty())
            QSKIP(qPrintable(disco.porQueNao()));
        {
            Store first(disco.path());
            first.open();
            fill(first);
            QVERIFY(first.flush());
        }
        Store store(disco.path());
        QCOMPARE(store.open(), Store::Opened::Loaded);
        const QByteArray original = read(store.filePath());
        if (repaired)
            store.keepOriginalBeforeNextWrite();
        disco.enche();
        store.setValue(QStringLiteral("idioma"), Valor("it"));
        QVERIFY(!store.flush());
        // The reason must be the system's own text for a full disk, not just a general failure.
        QVERIFY2(store.erro().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(store.erro()));
        QCOMPARE(read(store.filePath()), original);
        // No half-written file stays behind, nor, in the repaired row, a partial copy of the
        // original.
        QCOMPARE(files(disco.path()), (QStringList{QStringLiteral("filler"), QStringLiteral("NumbixData.json")}));

        QVERIFY(QFile::remove(QDir(disco.path()).filePath(QStringLiteral("filler"))));
        // Nothing is set again before this: the value from the failed save must still be waiting
        // to be written.
        QVERIFY2(store.flush(), qPrintable(store.erro()));
        QVERIFY(store.erro().isEmpty());
        QVERIFY(read(store.filePath()).contains("\"it\""));
        const QStringList aside = asideFiles(disco.path());
        // The request to keep the original must also outlive the failed save, and be met by the
        // first one that succeeds.
        QCOMPARE(aside.size(), repaired ? 1 : 0);
        if (repaired)
            QCOMPARE(read(QDir(disco.path()).filePath(aside[0])), original);
    }

    // Places where no file can be written: the save fails, says why, and leaves nothing behind.
    void aSaveThatCannotBeMadeSaysWhy_data()
    {
        QTest::addColumn<QString>("where"); // below a fresh folder
        QTest::addColumn<QString>("file");  // made there first as a regular file, if any
        QTest::addColumn<QString>("folder"); // made there first as a folder, if any
        // With something inside it, the folder cannot simply give way to a file of the same name.
        QTest::newRow("the store's name is a folder") << "" << "" << "NumbixData.json/inside";
        QTest::newRow("the data folder is a file") << "data" << "data" << "";
        QTest::newRow("the data folder is below a file") << "data/sub" << "data" << "";
        // An absolute path is taken by QDir::filePath as it stands, so this row leaves the fresh
        // folder empty.
        QTest::newRow("the data folder is in /proc") << "/proc/numbix" << "" << "";
    }
    void aSaveThatCannotBeMadeSaysWhy()
    {
        QFETCH(QString, where);
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QDir base(dir.path());
        if (!file.isEmpty())
            write(base.filePath(file), "not a folder");
        if (!folder.isEmpty())
            QVERIFY(base.mkpath(folder));
        const QStringList before = files(dir.path());
        Store store(base.filePath(where));
        // The result goes unchecked, since these rows are about the save.
        store.open();
        fill(store);
        QVERIFY(!store.flush());
        // The message has to hold more than the path and a little punctuation: with a path of 30
        // characters it needs at least 35.
        QVERIFY2(store.erro().size() > store.filePath().size() + 4, qPrintable(store.erro()));
        QVERIFY(store.erro().contains(store.filePath()));
        QCOMPARE(files(dir.path()), before);
    }
};

// No window is needed here, so the tests run without a display.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
