/*
 * Runs the app's shell from start to close against a data folder of its own and a clock the tests
 * step by hand, and checks what reaches the disk, the screen and the sound log. A test usually
 * puts bytes in the data file, starts the app, goes to the home screen, changes the players or
 * settings in memory, then stops or restarts and reads the file again. The players, language,
 * sound setting and path are static in Main, so they are shared by whatever runs in the process.
 * Order matters: the file is written before the start that should read it, and background work is
 * held before the step that queues it.
 */
#include "pieces/Cortina.h"
#include "pieces/MessWindow.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/Aviso.h"
#include "shell/Main.h"
#include "shell/NewUserMovie.h"
#include "shell/TopBar.h"
#include "shell/Transicao.h"
#include "shell/UserItem.h"
#include "shell/UsersMenu.h"
#include "support/DiscoPequeno.h"
#include "support/ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <optional>
#include <unistd.h>

namespace {

// Bytes that do not parse give an empty object, so a broken save shows up as a failed comparison
// on a missing key.
QJsonObject json(const QByteArray &bytes) { return QJsonDocument::fromJson(bytes).object(); }

// Gives bare file names, not paths: a caller that opens one joins it to the folder first.
QStringList asideFiles(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("NumbixData.json.bad-*")}, QDir::Files);
}

// The guest goes through the same conversion to JSON as a saved player, so it can be compared
// whole with a record read from the file.
QJsonArray guestForm() { return Valor(UserDados().getLista()).toJson().toArray(); }

// Sets score k of game `jogo` of a player, as the result screen does, through the shared lists.
void setScore(UserDados &user, int jogo, int k, int score)
{
    (*(*user.getDadosAll())[size_t(jogo)].list()->at(0).list())[size_t(k)] = Valor(score);
}

// The lines the app writes to its log while it lives.
struct Registo {
    // Clears what an earlier Registo gathered, then takes over the log. The handler there before
    // is kept so that the destructor can put it back.
    Registo() { s_linhas.clear(), m_antes = qInstallMessageHandler(guarda); }
    ~Registo() { qInstallMessageHandler(m_antes); }
    const QStringList &linhas() const { return s_linhas; }

private:
    // Qt takes a plain function here, with no object to go with it, which is why the lines sit in
    // a static list. Messages are not passed on to the earlier handler: while a Registo lives they
    // go to the list instead of the test's output.
    static void guarda(QtMsgType, const QMessageLogContext &, const QString &msg) { s_linhas << msg; }
    static inline QStringList s_linhas;
    QtMessageHandler m_antes;
};

// Three players with scores of their own, in Italian with the music off, as the app saves them.
QByteArray threePlayers()
{
    // The guest comes first, as in a real save: the named players start at index 1.
    QJsonArray todos{guestForm()};
    int k = 0;
    for (const char *nome : {"Ana", "Bia", "Rui"}) {
        // The counter goes up before it is used, so Ana gets "1", Bia "2" and Rui "3". The scores
        // below use k - 1, which makes them 0, 1 and 2: Rui's lists are the ones that begin with
        // 2,2,2, and a test that damages the bytes finds him by that.
        UserDados user(QString::fromLatin1(nome), QString::number(++k));
        for (int jogo = 0; jogo < UserDados::kJogos; ++jogo)
            for (int nivel = 0; nivel < 3; ++nivel)
                setScore(user, jogo, nivel, k - 1);
        todos.append(Valor(user.getLista()).toJson());
    }
    // Both settings differ from what a first start gives, "pt" and sound on, so a test can tell a
    // setting that was loaded from one that fell back.
    const QJsonObject dados{{"savedData", todos}, {"idioma", "it"}, {"som", false}};
    // The compact form has no spaces or line breaks, and the rows that damage this file search for
    // exact byte runs such as "Bia","2". An indented form would leave those replacements without a
    // match.
    return QJsonDocument(dados).toJson(QJsonDocument::Compact);
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and a slot with a _data partner
// once for each row. A failed QVERIFY or QCOMPARE returns from the slot at once, so what must be
// put back afterwards is left to destructors and scope guards.
class TestMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. It turns on the debug messages of numbix.main, which the tests
    // wait for by their text, such as "Data Saved!".
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("numbix.main.debug=true")); }

    void firstRunSavesTheGuestAndDefaults()
    {
        ShellFixture f;
        // An ignored message is also an expected one: the test fails if it never comes. Both have
        // to be announced before the start that writes them.
        QTest::ignoreMessage(QtDebugMsg, "No saved data yet.");
        QTest::ignoreMessage(QtDebugMsg, "Data Saved!");
        f.start();
        QCOMPARE(int(Main::listaUsers.size()), 1);
        const QJsonObject saved = json(f.readDataFile());
        QCOMPARE(saved.value(QStringLiteral("savedData")).toArray(), QJsonArray{guestForm()});
        // The record is one flat list of fields; the first game's scores are the field at index 2,
        // as savesOnTheirWayLandInOrder reads them.
        QCOMPARE(saved.value(QStringLiteral("savedData")).toArray().at(0).toArray().size(), 14);
        QCOMPARE(saved.value(QStringLiteral("idioma")).toString(), QStringLiteral("pt"));
        // Compared as a JSON value and not through toBool(), so that a missing key or the text
        // "true" does not pass for a saved true.
        QCOMPARE(saved.value(QStringLiteral("som")), QJsonValue(true));
        QCOMPARE(Main::caminho.size(), 1);
        QCOMPARE(Main::caminho[0].label, QStringLiteral("Home"));
        QCOMPARE(Main::caminho[0].view.data(), static_cast<Clip *>(f.main));
        QCOMPARE(Main::GamesFiles.size(), 10);
        QCOMPARE(Main::GamesFiles[4].nome, QStringLiteral("MaiorMenorIgual"));
        QCOMPARE(Main::GamesFiles[9].nome, QStringLiteral("FraccesChocolate"));
        QVERIFY(Main::TransicaoMc);
    }

    // A save that does not reach the disk is logged as failed and the child is told, once, in
    // the app's own window, with the folder where it was tried; the app goes on with what it holds.
    void aFailedSaveIsSaidOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("a folder where the file goes") << "folder";
        QTest::newRow("the data folder became a file") << "file";
        QTest::newRow("a full disk") << "full";
    }
    // Breaks the data folder in the way the row says, registers a player so that the app saves,
    // and checks the log, the notice and that the app still works. A second save then fails too,
    // to show that the log speaks again but the notice does not.
    void aFailedSaveIsSaidOnce()
    {
        QFETCH(QString, how);
        // Permission bits do not hold back the superuser, so under root the save would succeed and
        // the row would prove nothing.
        if (how == QStringLiteral("read-only") && ::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        ShellFixture f;
        // Declared after the fixture and before the guard, so on the way out the folder is mended
        // first, then this goes, then the fixture.
        std::optional<DiscoPequeno> disco;
        if (how == QStringLiteral("full")) {
            disco.emplace(f.dir.path());
            if (!disco->porQueNao().isEmpty())
                QSKIP(qPrintable(disco->porQueNao()));
        }
        f.start();
        f.toHome();
        QVERIFY(!f.main->child(QStringLiteral("aviso")));
        // Kept for the full disk, where the file must hold these same bytes after the failed
        // saves: a write that runs out of room may not cost the earlier save.
        const QByteArray saved = f.readDataFile();
        const QString folder = f.dir.path();
        const QString moved = folder + QStringLiteral("-moved");
        // Runs however the test ends, a failed check included. It gives back the write permission,
        // and if the folder was renamed it removes the file standing in its place before renaming
        // it back, since the name has to be free first.
        const auto mended = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (QFileInfo(moved).isDir()) {
                QFile::remove(folder);
                QDir().rename(moved, folder);
            }
        });
        if (how == QStringLiteral("read-only")) {
            // Reading and entering stay allowed; without the write bit no file can be created,
            // renamed or removed in the folder.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (how == QStringLiteral("folder")) {
            // The file has to go before a folder can take its name. The folder inside keeps it
            // from being empty, so a plain rmdir could not clear the way either.
            QVERIFY(QFile::remove(f.dataFile()));
            QVERIFY(QDir().mkpath(QDir(f.dataFile()).filePath(QStringLiteral("inside"))));
        } else if (how == QStringLiteral("file")) {
            // The real folder waits under another name while an empty file stands at its path, so
            // nothing can be opened below it.
            QVERIFY(QDir().rename(folder, moved));
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            disco->enche();
        }
        // Going to this screen does not by itself put it on the path, so the entry is added by
        // hand, and before the move.
        Main::caminho.push_back({f.main, QStringLiteral("NewUser")});
        f.main->gotoAndStop(QStringLiteral("NewUser"));
        NewUserMovie *form = procura<NewUserMovie>(f.main->scene());
        QTest::keyClicks(f.stage.get(), QStringLiteral("Rui"));
        f.env.clock.advance(500);
        {
            // Lives just for the click, so the count below is of the saves that this click asks
            // for.
            Registo registo;
            Toque::click(f.stage.get(), form->avancarBut);
            QVERIFY(!registo.linhas().contains(QStringLiteral("Data Saved!")));
            QCOMPARE(registo.linhas().filter(QStringLiteral("Data not saved: ")).size(), 1);
            // "Data not saved: " is 16 characters long, so anything longer carries a reason.
            QVERIFY2(registo.linhas().filter(QStringLiteral("Data not saved: ")).first().size() > 16, "with the reason");
        }
        f.env.clock.advance(1000);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Home"));
        // The player is in the list although the disk refused him: a failed save does not undo
        // what is in memory.
        QCOMPARE(Main::listaUsers.back().nome, QStringLiteral("Rui"));
        QCOMPARE(f.main->UsersMenuInst->UsersItem[2]->currentLabel(), QStringLiteral("jogador"));

        auto *aviso = dynamic_cast<Cortina *>(f.main->child(QStringLiteral("aviso")));
        QVERIFY(aviso);
        auto *janela = procura<MessWindow>(aviso);
        QVERIFY(janela->isVisible());
        // The scene lists the items under a point from the top down. The first one at the close
        // button must belong to the main clip, so nothing outside it covers the button and takes
        // the touch.
        QCOMPARE(f.main->scene()->items(Toque::centre(janela->closeBut)).first()->topLevelItem(), f.main);
        QVERIFY(aviso->zValue() > f.main->BarraCima->zValue());
        // U+200B is a zero-width space, a place where a long path may break over lines. It does
        // not show, but it would spoil the comparison with the folder's real name.
        const QString shown = janela->texto->plain().remove(QChar(0x200B));
        // The no-break spaces are replaced in the copy that value() returns; the table of texts
        // stays as it is.
        QVERIFY2(shown.startsWith(Textos::txts.value(14).replace(QChar::Nbsp, QLatin1Char(' '))), qPrintable(shown));
        QVERIFY2(shown.endsWith(folder), qPrintable(shown));
        f.env.clock.advance(500);
        const QRectF texto = mostrado(janela->texto);
        QVERIFY(texto.width() <= 380 + 1);
        QVERIFY(texto.top() > janela->y() - 180); // inside the panel
        QVERIFY(texto.bottom() < mostrado(janela->closeBut).top());

        Toque::click(f.stage.get(), janela->closeBut);
        // No time passes: the notice has to be gone as soon as the work already due has run.
        f.env.clock.advance(0);
        QVERIFY(!f.main->child(QStringLiteral("aviso")));
        // The home screen answers again: the new player's card, in the middle, opens the games list.
        QCOMPARE(UsersMenu::kSelected, 2);
        Toque::click(f.stage.get(), f.main->UsersMenuInst->UsersItem[2]->but);
        f.env.clock.advance(1000);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Games"));
        QCOMPARE(rotulosDoCaminho().last(), QStringLiteral("Games"));

        {
            Registo registo;
            // Each failed save is logged, but the child was told already, so this one must leave
            // no new notice.
            Main::saveData();
            QCOMPARE(registo.linhas().filter(QStringLiteral("Data not saved: ")).size(), 1);
        }
        f.env.clock.advance(1000);
        QVERIFY(!f.main->child(QStringLiteral("aviso")));
        if (disco)
            QCOMPARE(f.readDataFile(), saved);
    }

    // The sentence and a long folder fit the window above its button in every language.
    void theNoticeFitsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("idioma");
        for (const char *idioma : {"pt", "ptaa", "it", "en"})
            QTest::newRow(idioma) << QString::fromLatin1(idioma);
    }
    // Calls the notice directly, without a failing save, so the layout can be checked in each
    // language with a folder name longer than the test's own.
    void theNoticeFitsInEveryLanguage()
    {
        QFETCH(QString, idioma);
        ShellFixture f;
        f.start();
        f.toHome();
        Textos::setIdioma(idioma);
        // The & and <co> would vanish or change if the path were read as markup; the check that
        // the text ends with the folder shows they come through as written.
        const QString folder = QStringLiteral("/home/a-grown-up-with-a-long-name/.local/share/Numbix/Numbix & <co>");
        Aviso::umaVez(14, folder);
        f.env.clock.advance(500);
        auto *janela = procura<MessWindow>(f.main->child(QStringLiteral("aviso")));
        QVERIFY(janela);
        QVERIFY(janela->texto->plain().remove(QChar(0x200B)).endsWith(folder));
        const QRectF texto = mostrado(janela->texto);
        QVERIFY(texto.width() <= 380 + 1);
        QVERIFY(texto.top() > janela->y() - 180);
        QVERIFY(texto.bottom() < mostrado(janela->closeBut).top());
    }

    // Nothing is lost or doubled however many players there are.
    void aHundredThousandPlayersComeBackAsSaved()
    {
        // There is no main screen here, just the records and a Store, so the test has to set
        // Main's static pointer to the store itself.
        TestEnv env;
        QTemporaryDir dir;
        // The pointer is static and outlives the stores declared below. Without this the next test
        // would find it pointing at a destroyed Store, and a hundred thousand players in the list.
        const auto sozinho = qScopeGuard([] {
            Main::saveDataObject = nullptr;
            Main::listaUsers.clear();
        });
        Main::listaUsers = {UserDados()};
        for (int i = 1; i <= 100000; ++i) {
            // The number in the name makes each player unique, so the set of names can be counted.
            // The rest varies with i: player 7 gets "8" and a score of 2 in game 7 at index 1.
            // Scores stay from 0 to 4, the range that loading accepts without mending.
            Main::listaUsers.push_back(UserDados(QStringLiteral("player %1").arg(i), QString::number(i % 8 + 1)));
            setScore(Main::listaUsers.back(), i % 10, i % 3, i % 5);
        }
        QStringList before;
        for (const UserDados &u : Main::listaUsers)
            before << Valor(u.getLista()).textForm();
        {
            // The block ends the first store before the second opens the same folder, so the
            // records come back from the disk and not from a store still at work.
            Store store(dir.path());
            store.open();
            Main::saveDataObject = &store;
            Main::saveData();
            QVERIFY2(store.erro().isEmpty(), qPrintable(store.erro()));
        }
        // Emptied so that what is compared later can only come from the load.
        Main::listaUsers.clear();
        Store again(dir.path());
        QCOMPARE(again.open(), Store::Opened::Loaded);
        Main::saveDataObject = &again;
        QVERIFY(!Main::loadData()); // nothing to mend
        QCOMPARE(int(Main::listaUsers.size()), 100001);
        QSet<QString> names;
        QStringList after;
        for (const UserDados &u : Main::listaUsers) {
            names.insert(u.nome);
            after << Valor(u.getLista()).textForm();
        }
        QCOMPARE(names.size(), 100001);
        QVERIFY(after == before); // not QCOMPARE: a difference would print a hundred thousand lines
    }

    // Nothing is saved by hand here: the restart closes the app, and the close writes what was
    // changed in memory. The guest gets a score as well, to show that it comes back blank while
    // Ana's record is the same.
    void namedProgressSurvivesARestartTheGuestsDoesNot()
    {
        ShellFixture f;
        f.start();
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("4")));
        setScore(Main::listaUsers[1], 7, 11, 3);
        setScore(Main::listaUsers[1], 0, 0, 4);
        setScore(Main::listaUsers[0], 0, 0, 4);
        Main::idioma = QStringLiteral("it");
        Main::som = false;
        const QString before = Valor(Main::listaUsers[1].getLista()).textForm();
        QTest::ignoreMessage(QtDebugMsg, "Save data found.");
        f.restart();
        QCOMPARE(int(Main::listaUsers.size()), 2);
        QCOMPARE(Valor(Main::listaUsers[1].getLista()).textForm(), before);
        QCOMPARE(Valor(Main::listaUsers[0].getLista()).textForm(), Valor(UserDados().getLista()).textForm());
        QCOMPARE(Main::idioma, QStringLiteral("it"));
        QVERIFY(!Main::som);
        QCOMPARE(Textos::txts.value(0), QStringLiteral("Associazione Lumera"));
        QVERIFY(asideFiles(f.dir.path()).isEmpty());
    }

    // Leaves out the close, which would save. Ana is saved and then removed in memory only, so
    // finding her after the second start shows that the file was read and that the unsaved change
    // did not reach it.
    void changesAreLostWhenTheAppEndsWithoutClosing()
    {
        ShellFixture f;
        f.start();
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("4")));
        Main::saveData();
        Main::listaUsers.pop_back(); // a change not yet saved, then the app is killed
        // The main clip goes before the stage because a graphics scene deletes the items still in
        // it: the other way round it would be deleted twice. The pointer is cleared so that
        // nothing uses it before the next start sets it.
        delete f.main;
        f.main = nullptr;
        f.stage.reset();
        f.start();
        QCOMPARE(int(Main::listaUsers.size()), 2);
        QCOMPARE(Main::listaUsers[1].nome, QStringLiteral("Ana"));
    }

    // The sound is turned off in memory without a save, so a false in the file can only have been
    // written by the close. The sound log is emptied first, leaving what the close itself asks
    // for.
    void closingStopsTheSoundsThenSaves()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        Main::som = false;
        f.env.sound.clear();
        f.stage->close();
        QCOMPARE(f.env.sound.files(), QStringList{QStringLiteral("stopAll")});
        QCOMPARE(json(f.readDataFile()).value(QStringLiteral("som")), QJsonValue(false));
    }

    // The players are read away from the screen: the logo does not wait for them, and the home
    // screen waits for them however soon the logo ends.
    void theLogoComesBeforeThePlayersAreIn()
    {
        ShellFixture f;
        f.writeDataFile(threePlayers());
        // Held before the start, which queues the reading: the players then stay out until
        // finishBackground().
        f.env.clock.holdBackground(true);
        f.start();
        QCOMPARE(f.main->currentFrame(), 1);
        QVERIFY(f.main->LumeraMovieInst);
        QVERIFY(Main::listaUsers.empty());
        f.toHome();
        QVERIFY(!f.main->LumeraMovieInst);
        QVERIFY(f.main->currentLabel() != QStringLiteral("Home"));
        QVERIFY(!f.main->UsersMenuInst);
        f.env.clock.finishBackground();
        f.env.clock.advance(Scheduler::kFrameMs);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Home"));
        // The guest and the three from the file, with the guest at 0, so Bia is at 2.
        QCOMPARE(int(Main::listaUsers.size()), 4);
        QCOMPARE(Main::listaUsers[2].nome, QStringLiteral("Bia"));
        QCOMPARE(Main::idioma, QStringLiteral("it"));
        QVERIFY(!Main::som);
        QCOMPARE(Textos::txts.value(0), QStringLiteral("Associazione Lumera"));
        QCOMPARE(f.env.sound.files(), QStringList{QStringLiteral("stopAll")}); // the music saved off stays off
    }

    // The list is still empty when the app is stopped, because the reading is held. A close that
    // wrote the list as it stands would replace three players with none.
    void aCloseBeforeThePlayersAreInLosesNone()
    {
        ShellFixture f;
        f.writeDataFile(threePlayers());
        const QJsonObject before = f.savedOnDisk();
        f.env.clock.holdBackground(true);
        f.start();
        f.stop();
        QCOMPARE(f.savedOnDisk(), before);
        QVERIFY(asideFiles(f.dir.path()).isEmpty());
    }

    // A save takes the records as they are when it is asked for, and saves on their way to the
    // disk land in the order given: the newest last, and a close after all of them.
    void savesOnTheirWayLandInOrder()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("4")));
        // Follows the JSON down to one number: record 1 is Ana, field 2 is her first game, then
        // its list and the first score in it. A missing score reads as -1, which no score here
        // equals.
        const auto scoreOnDisk = [&f] {
            const QJsonArray ana = f.savedOnDisk().value(QStringLiteral("savedData")).toArray().at(1).toArray();
            return ana.at(2).toArray().at(0).toArray().at(0).toInt(-1);
        };
        // Saved before the background is held, so that Ana is on the disk with a score of 0 and
        // the later check has something to compare with.
        Main::saveData();
        f.env.clock.holdBackground(true);
        setScore(Main::listaUsers[1], 0, 0, 1);
        Main::saveData();
        setScore(Main::listaUsers[1], 0, 0, 2);
        Main::saveData();
        setScore(Main::listaUsers[1], 0, 0, 3); // not saved
        // The saves with scores 1 and 2 are waiting, and the disk still shows 0. Once they run it
        // must show 2: a 1 would mean they landed in the wrong order, a 3 that the records were
        // read when written and not when asked for.
        QCOMPARE(f.env.clock.backgroundPending(), 2);
        QCOMPARE(scoreOnDisk(), 0);
        f.env.clock.finishBackground();
        QCOMPARE(scoreOnDisk(), 2);
        // This save takes the score of 3 and the close after it takes 4; finding 4 shows that the
        // close came last.
        Main::saveData();
        setScore(Main::listaUsers[1], 0, 0, 4);
        f.stop();
        QCOMPARE(scoreOnDisk(), 4);
    }

    // The bytes break off inside the first record, so no player can be had from them. The file is
    // still kept byte for byte under its aside name, and the save at the close writes a new one
    // without setting a second copy aside.
    void unreadableStoreIsMovedAsideAndTheAppStartsAfresh()
    {
        ShellFixture f;
        f.writeDataFile("{\"savedData\": [[\"Ana\"");
        f.start();
        QCOMPARE(int(Main::listaUsers.size()), 1);
        QVERIFY(f.store->recuperouEmParte());
        const QStringList aside = asideFiles(f.dir.path());
        QCOMPARE(aside.size(), 1);
        QCOMPARE(f.store->copiaDoDanificado(), QDir(f.dir.path()).filePath(aside[0]));
        QFile kept(f.store->copiaDoDanificado());
        kept.open(QIODevice::ReadOnly);
        QCOMPARE(kept.readAll(), QByteArray("{\"savedData\": [[\"Ana\""));
        f.stop();
        QCOMPARE(json(f.readDataFile()).value(QStringLiteral("savedData")).toArray(), QJsonArray{guestForm()});
        QCOMPARE(asideFiles(f.dir.path()).size(), 1);
    }

    // One bad byte costs what it touches: every player that can still be read comes back.
    void aDamagedFileGivesBackWhatCanBeRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("names"); // the players after the guest, "-" for one changed
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<bool>("som");
        const QByteArray intact = threePlayers();
        // Cuts the closing brace of the whole object; the records and settings before it are
        // complete, so nothing is lost.
        QTest::newRow("last byte cut") << intact.chopped(1) << QStringList{"Ana", "Bia", "Rui"} << "it" << false;
        QTest::newRow("trailing NULs") << intact + QByteArray(64, '\0') << QStringList{"Ana", "Bia", "Rui"} << "it" << false;
        // The byte 0xFF never occurs in UTF-8. The player stays, with a name that differs from the
        // saved one, hence the "-".
        QTest::newRow("bad UTF-8 in one name") << QByteArray(intact).replace("\"Bia\"", "\"B\xffia\"")
                                              << QStringList{"Ana", "-", "Rui"} << "it" << false;
        // 1e400 is beyond what a double can hold. The run [[2,2,2, occurs in Rui's record alone,
        // as the guest and Ana have zeros there and Bia ones.
        QTest::newRow("1e400 in one score") << QByteArray(intact).replace("[[2,2,2,", "[[1e400,2,2,")
                                           << QStringList{"Ana", "Bia", "-"} << "it" << false;
        // The stray marks stand inside the list, so Bia's record cannot be read on to its end and
        // she is dropped; Rui after her is still found.
        QTest::newRow("broken second record") << QByteArray(intact).replace("\"Bia\",\"2\"", "\"Bia\",\"2\"!!")
                                             << QStringList{"Ana", "Rui"} << "it" << false;
        // "Rui","3" is 9 bytes, so the cut falls right after his second field and his record never
        // closes. QJsonObject keeps its keys sorted: idioma comes before the players and survives,
        // while som comes after them and falls back to true.
        QTest::newRow("cut inside the last record") << intact.left(intact.indexOf("\"Rui\"") + 9)
                                                   << QStringList{"Ana", "Bia"} << "it" << true;
    }
    // Starts the app twice: first on the intact file, to learn how each player looks once loaded,
    // then on the damaged one, to compare. A last restart shows that the mended data was saved and
    // raises no further notice or copy.
    void aDamagedFileGivesBackWhatCanBeRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        QFETCH(QString, idioma);
        QFETCH(bool, som);
        ShellFixture f;
        f.writeDataFile(threePlayers());
        f.start();
        QStringList intact;
        for (const UserDados &u : Main::listaUsers)
            intact << Valor(u.getLista()).textForm();
        // Stopping saves, so it has to come before the damaged bytes are written or it would
        // overwrite them.
        f.stop();
        f.writeDataFile(file);
        f.start();
        QVERIFY(f.store->recuperouEmParte());
        f.toHome();
        // Said once the logo has gone, with where the damaged file was kept.
        auto *janela = procura<MessWindow>(f.main->child(QStringLiteral("aviso")));
        QVERIFY(janela);
        const QString shown = janela->texto->plain().remove(QChar(0x200B));
        QVERIFY2(shown.startsWith(Textos::txts.value(15)), qPrintable(shown));
        QVERIFY2(shown.endsWith(QDir::toNativeSeparators(f.store->copiaDoDanificado())), qPrintable(shown));
        QCOMPARE(int(Main::listaUsers.size()), names.size() + 1);
        for (int i = 0; i < names.size(); ++i) {
            const QString loaded = Valor(Main::listaUsers[size_t(i) + 1].getLista()).textForm();
            // The player's place may have shifted, so the intact form is found by name, with the
            // guest's empty name at 0. With the second record broken, Rui is loaded at index 2 but
            // compared with the intact form at 3. A "-" has kept its place, so i + 1 finds it.
            if (names[i] != QStringLiteral("-"))
                QCOMPARE(loaded, intact.at(QStringList{"", "Ana", "Bia", "Rui"}.indexOf(names[i])));
            else
                QVERIFY(loaded != intact.at(i + 1));
        }
        QCOMPARE(Main::idioma, idioma);
        QCOMPARE(Main::som, som);
        // A file that cannot be parsed is already set aside at this point, before the app is
        // closed; one that parses but holds malformed records stays in place until the next save,
        // as the test after this shows.
        const QStringList aside = asideFiles(f.dir.path());
        QCOMPARE(aside.size(), 1);
        QFile kept(QDir(f.dir.path()).filePath(aside[0]));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), file);
        f.restart();
        QVERIFY(!f.store->recuperouEmParte());
        f.toHome();
        QVERIFY(!f.main->child(QStringLiteral("aviso")));
        QCOMPARE(int(Main::listaUsers.size()), names.size() + 1);
        QCOMPARE(asideFiles(f.dir.path()).size(), 1);
    }

    // These files are valid JSON with the wrong things in it. The column "kept" tells whether the
    // original must be set aside when the repaired data is first saved.
    void malformedRecordsAreRepairedAndTheOriginalKept_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<bool>("som");
        // Writes the guest as a list of one and takes off the outer brackets, which leaves the
        // bytes of the record alone to be set into the files below.
        const QByteArray guest = QJsonDocument(QJsonArray{guestForm()}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        QTest::newRow("sound") << QByteArray("{\"savedData\":[" + guest + "],\"idioma\":\"en\",\"som\":false}")
                               << QStringList{QString()} << false << "en" << false;
        // Each setting of the wrong type falls back to its default, "pt" and sound on, and that
        // counts as a repair.
        QTest::newRow("bad types of settings") << QByteArray("{\"savedData\":[" + guest + "],\"idioma\":3,\"som\":\"no\"}")
                                               << QStringList{QString()} << true << "pt" << true;
        // The 7 is no record and the second has no name, so both are dropped. Rui's has just two
        // fields and is kept, with the rest filled in.
        QTest::newRow("players skipped") << QByteArray("{\"savedData\":[" + guest + ",7,[\"\",\"1\"],[\"Rui\",\"2\"]]}")
                                         << QStringList{QString(), QStringLiteral("Rui")} << true << "pt" << true;
        QTest::newRow("guest lost") << QByteArray("{\"savedData\":[\"?\",[\"Rui\",\"2\"]]}")
                                    << QStringList{QString(), QStringLiteral("Rui")} << true << "pt" << true;
        // The first place belongs to the guest. A named player found there is not taken for it: a
        // blank guest goes in front and Ana moves to index 1.
        QTest::newRow("first record named") << QByteArray("{\"savedData\":[[\"Ana\",\"2\"],[\"Rui\",\"3\"]]}")
                                            << QStringList{QString(), QStringLiteral("Ana"), QStringLiteral("Rui")} << true << "pt" << true;
        QTest::newRow("no list") << QByteArray("{\"savedData\":{\"a\":1}}") << QStringList{QString()} << true << "pt" << true;
        // An empty list holds nothing that could be lost, so no copy is kept; a missing or null
        // one does count as damage.
        QTest::newRow("empty list") << QByteArray("{\"savedData\":[]}") << QStringList{QString()} << false << "pt" << true;
        QTest::newRow("players null") << QByteArray("{\"idioma\":\"it\",\"savedData\":null,\"som\":false}")
                                      << QStringList{QString()} << true << "it" << false;
        QTest::newRow("no players") << QByteArray("{\"idioma\":\"en\",\"som\":false}") << QStringList{QString()} << true << "en" << false;
    }
    void malformedRecordsAreRepairedAndTheOriginalKept()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        QFETCH(bool, kept);
        QFETCH(QString, idioma);
        QFETCH(bool, som);
        ShellFixture f;
        f.writeDataFile(file);
        f.start();
        QStringList loaded;
        for (const UserDados &u : Main::listaUsers)
            loaded << u.nome;
        QCOMPARE(loaded, names);
        QCOMPARE(Main::idioma, idioma);
        QCOMPARE(Main::som, som);
        // Covers the fields the file did not have as well: a record of two fields must come out
        // with a list for each game, which the code that sets scores relies on.
        for (const UserDados &u : Main::listaUsers) {
            const ListaPtr campos = u.getDadosAll();
            for (const Valor &campo : *campos)
                QVERIFY(campo.isList());
        }
        QVERIFY(asideFiles(f.dir.path()).isEmpty()); // nothing is written until the next save
        QCOMPARE(f.readDataFile(), file);
        // This is the save that sets the original aside where it was repaired, and then writes the
        // repaired data in its place.
        f.stop();
        const QStringList aside = asideFiles(f.dir.path());
        QCOMPARE(aside.size(), kept ? 1 : 0);
        if (kept) {
            QFile original(QDir(f.dir.path()).filePath(aside[0]));
            QVERIFY(original.open(QIODevice::ReadOnly));
            QCOMPARE(original.readAll(), file);
        }
        QCOMPARE(json(f.readDataFile()).value(QStringLiteral("idioma")).toString(), idioma);
        QCOMPARE(json(f.readDataFile()).value(QStringLiteral("som")).toBool(), som);
        f.start();
        QCOMPARE(int(Main::listaUsers.size()), names.size());
    }

    // A bad score costs its own level and nothing else: the player's other medals stay.
    void oneBadScoreIsMendedOnItsOwn_data()
    {
        // Scores run from 0 to 4. Text that reads as a number is taken as that number and brought
        // into the range, so "9" gives 4 and "-3" gives 0; what is not a number at all gives 0.
        QTest::addColumn<QByteArray>("score");
        QTest::addColumn<QString>("mended");
        QTest::newRow("numeric text") << QByteArray(R"("4")") << "4";
        QTest::newRow("numeric text with spaces") << QByteArray(R"(" 2 ")") << "2";
        QTest::newRow("numeric text too high") << QByteArray(R"("9")") << "4";
        QTest::newRow("numeric text below zero") << QByteArray(R"("-3")") << "0";
        QTest::newRow("other text") << QByteArray(R"("gold")") << "0";
        QTest::newRow("null") << QByteArray("null") << "0";
        QTest::newRow("true") << QByteArray("true") << "0";
        QTest::newRow("a list") << QByteArray("[3]") << "0";
        QTest::newRow("an object") << QByteArray(R"({"a":3})") << "0";
        QTest::newRow("a number too high") << QByteArray("7") << "4";
    }
    void oneBadScoreIsMendedOnItsOwn()
    {
        QFETCH(QByteArray, score);
        QFETCH(QString, mended);
        UserDados ana(QStringLiteral("Ana"), QStringLiteral("2"));
        QByteArray record = QJsonDocument(QJsonArray{Valor(ana.getLista()).toJson()}).toJson(QJsonDocument::Compact);
        // The bad score goes second, between a 3 and a 2, to show that its neighbours are left
        // alone. The replacement reaches each game whose list is exactly eight zeros, and games 0
        // to 4 are checked below. With "9" the list is 3,"9",2,4,1,0,0,0 and must load as
        // 3,4,2,4,1,0,0,0.
        record.replace("[[0,0,0,0,0,0,0,0]]", "[[3,SCORE,2,4,1,0,0,0]]");
        record.replace("SCORE", score);
        // Both records lose their outer brackets and are joined by a comma, with the guest first
        // so that Ana lands at index 1.
        const QByteArray file = "{\"savedData\":[" + QJsonDocument(QJsonArray{guestForm()}).toJson(QJsonDocument::Compact).mid(1).chopped(1)
                                + "," + record.mid(1).chopped(1) + "]}";
        ShellFixture f;
        f.writeDataFile(file);
        f.start();
        QCOMPARE(int(Main::listaUsers.size()), 2);
        const ListaPtr campos = Main::listaUsers[1].getDadosAll();
        for (int jogo = 0; jogo < 5; ++jogo)
            QCOMPARE((*campos)[size_t(jogo)].list()->front().textForm(), QStringLiteral("3,%1,2,4,1,0,0,0").arg(mended));
        f.stop();
        // Even one mended score is reason enough to keep the original file.
        QCOMPARE(asideFiles(f.dir.path()).size(), 1);
        QFile kept(QDir(f.dir.path()).filePath(asideFiles(f.dir.path()).at(0)));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), file);
    }

    void startUpPlaysTheLogoThenTheShellsTune()
    {
        ShellFixture f;
        f.start();
        QVERIFY(f.main->LumeraMovieInst);
        QVERIFY(!f.main->BarraCima->isVisible());
        QCOMPARE(f.main->currentFrame(), 1);
        f.env.clock.advance(Scheduler::kFrameMs * 68); // frame 1 is shown at once, the 70th 69 ticks later
        QCOMPARE(f.main->currentFrame(), 1);
        f.env.clock.advance(Scheduler::kFrameMs);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Home"));
        QVERIFY(!f.main->LumeraMovieInst);
        QVERIFY(f.main->BarraCima->isVisible());
        // Both titles are read before the language is set below; otherwise that call could be what
        // put them in Portuguese.
        const QString titulo = f.main->BarraCima->titulo->plain();
        const QString subTitulo = f.main->BarraCima->subTitulo->plain();
        Textos::setIdioma(QStringLiteral("pt")); // a first start reads in Portuguese
        QCOMPARE(titulo, Textos::txts.value(0));
        QCOMPARE(subTitulo, Textos::txts.value(1) + QLatin1Char(' ') + Main::versao);
        QVERIFY(f.main->UsersMenuInst);
        QCOMPARE(f.env.sound.files(), (QStringList{QStringLiteral("stopAll"), Sons::somAmbiente1.ficheiro}));
        QCOMPARE(f.env.sound.plays.back().times, 5);
        QVERIFY(f.main->transicao->isPlaying());
        f.env.clock.advance(1000);
        QVERIFY(!f.env.clock.frameTicking()); // nothing moves on the home screen: no frame tick
    }

    // The setting reaches the second start through the file, saved by the restart's close. The log
    // is emptied after the restart, so the one entry left comes from the way to the home screen:
    // the sounds are stopped and no tune follows.
    void soundOffMeansNoTuneAtInit()
    {
        ShellFixture f;
        f.start();
        Main::som = false;
        f.restart();
        f.env.sound.clear();
        f.toHome();
        QCOMPARE(f.env.sound.files(), QStringList{QStringLiteral("stopAll")});
    }

    void musicFollowsTheScreens()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        Main::caminho.push_back({f.main, QStringLiteral("Games")});
        f.main->gotoAndStop(QStringLiteral("Games"));
        f.env.sound.clear();
        // Set before the move, because the screen takes its title from the game chosen.
        Main::GameNumb = 3;
        f.main->gotoAndStop(QStringLiteral("Jogar"));
        QCOMPARE(f.env.sound.files(), (QStringList{QStringLiteral("stopAll"), Sons::somAmbiente2.ficheiro}));
        QCOMPARE(f.env.sound.plays.back().times, 5);
        // The test added "Games" to the path itself but not "Jogar": going to that screen adds its
        // own entry.
        QCOMPARE(Main::caminho.back().label, QStringLiteral("Jogar"));
        QCOMPARE(f.main->BarraCima->titulo->plain(), Textos::nomesJogos.value(3));
        f.env.sound.clear();
        Main::backStep(); // to the games list: the shell's tune again
        QCOMPARE(f.env.sound.files(), (QStringList{QStringLiteral("stopAll"), Sons::somAmbiente1.ficheiro}));
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Games"));
        f.env.sound.clear();
        Main::backStep(); // to the home screen: the music goes on
        QVERIFY(f.env.sound.plays.empty());
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Home"));
        Main::backStep(); // the path keeps its bottom entry
        QCOMPARE(Main::caminho.size(), 1);

        // The same step back from a game to the list, now with the sound off. The path is built by
        // hand and the screens are not visited, so the log holds what backStep() does and nothing
        // else.
        Main::som = false;
        Main::caminho.push_back({f.main, QStringLiteral("Games")});
        Main::caminho.push_back({f.main, QStringLiteral("Jogar")});
        f.env.sound.clear();
        Main::backStep();
        QVERIFY(f.env.sound.plays.empty());
    }

    void supportersPageShowsTheTextAndTheLogosBelowIt_data()
    {
        QTest::addColumn<QString>("idioma");
        for (const QString &idioma : Textos::idiomas())
            QTest::newRow(qPrintable(idioma)) << idioma;
    }
    // Compares the page with the same text read by a separate QTextDocument, then checks that the
    // text and the logos lie within the screen and do not overlap.
    void supportersPageShowsTheTextAndTheLogosBelowIt()
    {
        QFETCH(QString, idioma);
        ShellFixture f;
        f.start();
        Textos::setIdioma(idioma);
        f.toHome();
        Main::caminho.push_back({f.main, QStringLiteral("Apoios")});
        f.main->gotoAndStop(QStringLiteral("Apoios"));
        QVERIFY(f.main->texto);
        // The colour comes from the text's markup, so finding it shows that the styling was kept;
        // the case of the hex digits does not matter.
        QVERIFY(f.main->texto->toHtml().contains(QStringLiteral("#81cbf9"), Qt::CaseInsensitive));
        QTextDocument apoios;
        apoios.setHtml(Textos::txts.value(10));
        // Two empty texts would be equal too, so the comparison below means something only once
        // this holds.
        QVERIFY(!apoios.toPlainText().isEmpty());
        QCOMPARE(f.main->texto->plain(), apoios.toPlainText()); // read as markup, not shown as it is written
        const QRectF ecra(0, 0, Stage::kWidth, Stage::kHeight);
        const QRectF texto = mostrado(f.main->texto);
        const QRectF logos = mostrado(f.main->apoiosImg);
        QVERIFY(ecra.contains(texto) && ecra.contains(logos));
        QVERIFY(logos.top() >= texto.bottom());
        QCOMPARE(f.main->BarraCima->titulo->plain(), Textos::txts.value(4));
        QVERIFY(TopBar::backBut->isVisible());
    }
};

// Makes the main() that sets up the application and runs the slots. The include after it brings in
// what moc generates, needed here because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
