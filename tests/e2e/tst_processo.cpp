/*
 * Runs the built app as a child process and judges it from outside, by its exit status, its
 * standard output or error, and the files it leaves on disk. Tests that need a live app wait for a
 * marker in its debug log, since that tells how far start-up has come, and only then send a
 * signal, start a second copy or take the display away. The command-line tests just run the app to
 * its end, in an environment with no display. Tests share no state: those that touch a data or
 * home folder make a temporary one of their own, so they can run in any order.
 */
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// The real app as a process: started on a data folder, ended by a signal as a desktop
// session ends it, and its store checked on disk.
class TestProcesso : public QObject {
    Q_OBJECT

    static QString app() { return QStringLiteral(NUMBIX_APP); }

    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A missing, unreadable or malformed file gives an empty object rather than an error here, so
    // the caller's comparisons on the values are what fail.
    static QJsonObject store(const QString &dir)
    {
        return QJsonDocument::fromJson(readAll(QDir(dir).filePath(QStringLiteral("NumbixData.json")))).object();
    }

    // Starts the app on `dir` with its debug log on, and reads the log until it says `ready`.
    static QString startUntil(QProcess &p, const QString &dir, const QString &ready,
                              QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                              const QString &seed = QStringLiteral("3"))
    {
        // Replaces any logging rules inherited from the caller, which could otherwise silence the
        // lines the tests wait for.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("numbix.*.debug=true"));
        p.setProcessEnvironment(env);
        // waitForReadyRead watches only the current read channel, which is standard output by
        // default, while the log is read from standard error.
        p.setReadChannel(QProcess::StandardError);
        p.start(app(), {QStringLiteral("--data-dir"), dir, QStringLiteral("--seed"), seed});
        QString log;
        // The 20 seconds are allowed for each wait, not for the whole start. The loop also ends
        // when the app exits or falls silent, so a return does not prove that the marker came:
        // callers check the process state or the log.
        while (!log.contains(ready) && p.waitForReadyRead(20000))
            log += QString::fromUtf8(p.readAllStandardError());
        return log;
    }

    // Starts the app, waits for its debug log to say that start-up has read or written the
    // store, then ends it with a signal. Returns the exit code and the whole log.
    static std::pair<int, QString> runUntilSignal(const QString &dir, int signal, const QString &ready,
                                                  const QString &seed = QStringLiteral("3"))
    {
        QProcess p;
        QString log = startUntil(p, dir, ready, QProcessEnvironment::systemEnvironment(), seed);
        // Besides reporting an early end, this guards the kill below: processId() is 0 for a
        // process that is not running, and kill(0, ...) would signal the test's own process group.
        // The failure codes are negative so that they cannot be mistaken for an exit code: -1
        // ended before the signal, -2 still running 20 seconds after it, -3 ended abnormally.
        if (p.state() != QProcess::Running)
            return {-1, log};
        ::kill(pid_t(p.processId()), signal);
        if (!p.waitForFinished(20000))
            return {-2, log};
        // Picks up what was logged between the marker and the exit, such as the save made on
        // closing.
        log += QString::fromUtf8(p.readAllStandardError());
        // QProcess reports a death by an unhandled signal as CrashExit, so a code of 0 means that
        // the app caught the signal and returned by itself.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3, log};
    }

private Q_SLOTS:
    void firstRunEndedBySignalLeavesTheGuest_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void firstRunEndedBySignalLeavesTheGuest()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        const auto [code, log] = runUntilSignal(dir.path(), signal, QStringLiteral("Data Saved!"));
        QCOMPARE(code, 0);
        QVERIFY(log.contains(QStringLiteral("No saved data yet.")));
        QCOMPARE(log.count(QStringLiteral("Data Saved!")), 2); // the first run, then the close
        const QJsonObject saved = store(dir.path());
        const QJsonArray players = saved.value(QStringLiteral("savedData")).toArray();
        QCOMPARE(players.size(), 1);
        const QJsonArray guest = players.at(0).toArray();
        QCOMPARE(guest.size(), 14);
        QCOMPARE(guest.at(0).toString(), QString());
        // In a record, 0 is the name, 1 the avatar, and game g sits at g + 2, as a list whose
        // first element is the list of scores. So at(2).at(0) is game 0 with 8 levels, and at(9)
        // is game 7 with 12 levels and one more element. The outer parentheses keep the commas in
        // the braces from splitting the macro's arguments.
        QCOMPARE(guest.at(2).toArray().at(0).toArray(), (QJsonArray{0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(guest.at(9).toArray(), (QJsonArray{QJsonArray{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, QStringLiteral("buddy")}));
        QCOMPARE(saved.value(QStringLiteral("idioma")).toString(), QStringLiteral("pt"));
        QCOMPARE(saved.value(QStringLiteral("som")), QJsonValue(true));
    }

    // Writing to the display's socket once its server is gone raises SIGPIPE: the app must live
    // on until Qt tells of the broken connection, and save then, rather than die unsaved.
    void aBrokenPipeDoesNotEndTheApp()
    {
        QTemporaryDir dir;
        QProcess p;
        // The marker shows that start-up has got as far as its first save, so the signals meet a
        // running app and not one still loading.
        const QString log = startUntil(p, dir.path(), QStringLiteral("Data Saved!"));
        QCOMPARE(p.state(), QProcess::Running);
        ::kill(pid_t(p.processId()), SIGPIPE);
        ::kill(pid_t(p.processId()), SIGTERM); // delivered after SIGPIPE, the lower number
        QVERIFY(p.waitForFinished(20000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(log));
        QCOMPARE(p.exitCode(), 0);
    }

    // The first run makes a genuine store, which is edited and written back as the input of the
    // second run. A named player must return whole, while the guest's scores must be dropped.
    void savedPlayersAndSettingsComeBackExactly()
    {
        QTemporaryDir dir;
        QCOMPARE(runUntilSignal(dir.path(), SIGTERM, QStringLiteral("Data Saved!")).first, 0);
        QJsonObject saved = store(dir.path());
        QJsonArray players = saved.value(QStringLiteral("savedData")).toArray();
        // JSON arrays and objects are values, so this is a copy: each edit has to be put back into
        // players, and players into saved, before writing.
        QJsonArray guest = players.at(0).toArray();
        guest[2] = QJsonArray{QJsonArray{4, 4, 0, 0, 0, 0, 0, 0}};
        players[0] = guest;
        // Copied after the guest's scores were set, so Ana also holds 4, 4 in game 0. The same
        // scores must survive in her record and return to zero in the guest's.
        QJsonArray ana = guest;
        ana[0] = QStringLiteral("Ana");
        ana[1] = QStringLiteral("6");
        ana[6] = QJsonArray{QJsonArray{3, 1, 2, 0, 0, 0, 0, 0}};
        players.append(ana);
        saved[QStringLiteral("savedData")] = players;
        saved[QStringLiteral("idioma")] = QStringLiteral("ptaa");
        saved[QStringLiteral("som")] = false;
        QFile f(QDir(dir.path()).filePath(QStringLiteral("NumbixData.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(saved).toJson());
        // Closing flushes the buffered bytes to disk before the app reads the file.
        f.close();

        const auto [code, log] = runUntilSignal(dir.path(), SIGTERM, QStringLiteral("Save data found."));
        QCOMPARE(code, 0);
        QVERIFY(log.contains(QStringLiteral("Data Saved!")));
        const QJsonObject again = store(dir.path());
        const QJsonArray back = again.value(QStringLiteral("savedData")).toArray();
        QCOMPARE(back.size(), 2);
        QCOMPARE(back.at(1).toArray(), ana);
        QCOMPARE(back.at(0).toArray().at(2).toArray().at(0).toArray(), (QJsonArray{0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(again.value(QStringLiteral("idioma")).toString(), QStringLiteral("ptaa"));
        // Compared as a QJsonValue because toBool() would turn a missing key into false and let
        // this pass.
        QCOMPARE(again.value(QStringLiteral("som")), QJsonValue(false));
    }

    // A terminal with no desktop: the command line still answers, without a display.
    static QProcessEnvironment semEcra()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: a value such as offscreen, inherited from the caller, would
        // let Qt start without a display and hide that the app needed one.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        return env;
    }

    void helpListsTheOptionsWithoutADisplay()
    {
        QProcess p;
        p.setProcessEnvironment(semEcra());
        p.start(app(), {QStringLiteral("--help")});
        QVERIFY(p.waitForFinished(20000));
        // A Qt GUI application that cannot load a platform plugin aborts, which would show here as
        // CrashExit.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *option : {"--help", "--data-dir DIR", "--seed N", "--game NAME", "--fullscreen", "--gallery DIR"})
            QVERIFY2(out.contains(QLatin1String(option)), option);
    }

    // The app renders its screens where there is no display, as a package's screenshots are made,
    // and touches no player's progress.
    void theGalleryComesOutWithoutADisplay()
    {
        QTemporaryDir home;
        QTemporaryDir shots;
        QProcessEnvironment env = semEcra();
        // The home and XDG folders all point into one temporary folder, so anything written to a
        // default location ends up where the search at the end of the test looks.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(app(), {QStringLiteral("--gallery"), shots.path()});
        QVERIFY(p.waitForFinished(240000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QStringList png = QDir(shots.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
        QVERIFY2(png.contains(QStringLiteral("home.png")), qPrintable(png.join(QLatin1Char(' '))));
        QVERIFY(png.size() > 50);
        // Hidden entries are included because default data and config folders usually lie under
        // names that start with a dot.
        for (QDirIterator it(home.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            QVERIFY2(!it.next().contains(QStringLiteral("Numbix")), qPrintable(it.filePath()));
    }

    void aMistypedOptionIsRefusedWithoutADisplay()
    {
        QProcess p;
        p.setProcessEnvironment(semEcra());
        p.start(app(), {QStringLiteral("--sed"), QStringLiteral("3")});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // Exit code 2 stands for a refused command line, here and in the table of refusals further
        // down.
        QCOMPARE(p.exitCode(), 2);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.startsWith(QStringLiteral("Unknown option --sed")), qPrintable(err));
        QVERIFY(err.contains(QLatin1String("--seed N")));
    }

    void aSecondStartOnTheSameFolderShowsTheFirstAndWritesNothing_data()
    {
        QTest::addColumn<bool>("throughALink");
        // The second row reaches the same folder by another path, so the app must recognise the
        // folder itself and not the spelling of its path.
        QTest::newRow("same path") << false;
        QTest::newRow("through a link") << true;
    }
    void aSecondStartOnTheSameFolderShowsTheFirstAndWritesNothing()
    {
        QFETCH(bool, throughALink);
        QTemporaryDir dir;
        QTemporaryDir other;
        QProcess first;
        QString log = startUntil(first, dir.path(), QStringLiteral("Data Saved!"));
        QCOMPARE(first.state(), QProcess::Running);
        const QString file = QDir(dir.path()).filePath(QStringLiteral("NumbixData.json"));
        const QByteArray before = readAll(file);
        // The time is kept as well as the bytes, since a rewrite with identical content would show
        // only in the time.
        const QDateTime written = QFileInfo(file).lastModified();
        QString again = dir.path();
        if (throughALink) {
            again = QDir(other.path()).filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(dir.path(), again));
        }

        QProcess second;
        second.start(app(), {QStringLiteral("--data-dir"), again});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        const QString err = QString::fromUtf8(second.readAllStandardError());
        // The message quotes the path as it was given, so in the link row it names the link and
        // not its target.
        QVERIFY2(err.startsWith(QStringLiteral("Numbix is already open on %1").arg(again)), qPrintable(err));
        // The first process must log this itself, which proves that the second start reached it.
        // Text already read into log counts too.
        while (!log.contains(QStringLiteral("Shown at a second start")) && first.waitForReadyRead(20000))
            log += QString::fromUtf8(first.readAllStandardError());
        QVERIFY(log.contains(QStringLiteral("Shown at a second start")));
        QCOMPARE(readAll(file), before);
        QCOMPARE(QFileInfo(file).lastModified(), written);
        // The trailing wildcard also catches a temporary or backup file left beside the store
        // under a longer name.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("NumbixData.json*")}, QDir::Files),
                 QStringList{QStringLiteral("NumbixData.json")});

        // Killed, the first leaves its lock behind: it does not stop the next start.
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(20000));
        // SIGKILL cannot be caught, so the first had no chance to tidy up. Without this check, a
        // lock already gone would make the next start prove nothing.
        QVERIFY(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("NumbixData.lock"))));
        const auto [code, next] = runUntilSignal(dir.path(), SIGTERM, QStringLiteral("Save data found."));
        QCOMPARE(code, 0);
        QVERIFY(next.contains(QStringLiteral("Data Saved!")));
    }

    void seedZeroSeedsWithZero()
    {
        QTemporaryDir dir;
        const auto [code, log] = runUntilSignal(dir.path(), SIGTERM, QStringLiteral("Data Saved!"), QStringLiteral("0"));
        QCOMPARE(code, 0);
        // The newline in the searched text makes the match exact, so 0 has to be the whole number
        // logged. Zero is a seed like any other and must not be read as no seed given.
        QVERIFY2(log.contains(QStringLiteral("Random draws seeded with 0\n")), qPrintable(log));
    }

    // What the command line cannot mean is refused before anything runs, with no display, and
    // nothing is written to the folder the app would use by default.
    void aCommandLineThatCannotBeMetIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // The table is built before the test has its temporary folder, so FILE holds the place of
        // a real path, which the test fills in for both the arguments and the message.
        const QString file = QStringLiteral("FILE");
        QTest::newRow("empty gallery folder") << QStringList{QStringLiteral("--gallery"), QString()}
                                              << QStringLiteral("--gallery needs a folder");
        QTest::newRow("gallery of one game") << QStringList{QStringLiteral("--gallery"), QStringLiteral("shots"), QStringLiteral("--game"), QStringLiteral("Soma")}
                                             << QStringLiteral("--gallery and --game do not go together");
        QTest::newRow("empty game name") << QStringList{QStringLiteral("--game"), QString()}
                                         << QStringLiteral("--game needs a game module's name");
        QTest::newRow("empty data folder") << QStringList{QStringLiteral("--data-dir"), QString()}
                                           << QStringLiteral("--data-dir needs a folder");
        QTest::newRow("empty seed") << QStringList{QStringLiteral("--seed"), QString()}
                                    << QStringLiteral("--seed needs a whole number");
        QTest::newRow("negative seed") << QStringList{QStringLiteral("--seed"), QStringLiteral("-1")}
                                       << QStringLiteral("--seed needs a whole number, not -1");
        QTest::newRow("help with more") << QStringList{QStringLiteral("--help"), QStringLiteral("extra")}
                                        << QStringLiteral("Unexpected argument extra");
        QTest::newRow("data folder is a file") << QStringList{QStringLiteral("--data-dir"), file}
                                               << QStringLiteral("Cannot keep the progress in FILE: it is a file, not a folder");
        QTest::newRow("data folder under a file") << QStringList{QStringLiteral("--data-dir"), file + QStringLiteral("/sub")}
                                                  << QStringLiteral("Cannot keep the progress in FILE/sub: the folder cannot be made");
        // Files cannot be created in /proc even by root, so the row holds whichever user runs the
        // tests.
        QTest::newRow("data folder not writable") << QStringList{QStringLiteral("--data-dir"), QStringLiteral("/proc")}
                                                  << QStringLiteral("Cannot keep the progress in /proc: the folder cannot be written to");
    }
    void aCommandLineThatCannotBeMetIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir home;
        const QString file = QDir(home.path()).filePath(QStringLiteral("notes.txt"));
        // Creates an empty file; the unnamed QFile closes it at the end of the statement.
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        arguments.replaceInStrings(QStringLiteral("FILE"), file);
        message.replace(QStringLiteral("FILE"), file);
        QProcessEnvironment env = semEcra();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(app(), arguments);
        // An app that accepted the command line could stay open; it is ended here and the checks
        // below then fail.
        if (!p.waitForFinished(20000))
            p.kill();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // The added newline makes the whole first line count, so "needs a whole number" does not
        // pass for "needs a whole number, not -1".
        QVERIFY2(err.startsWith(message + QLatin1Char('\n')), qPrintable(err));
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("notes.txt")});
    }

    // The X server going away (a logout, a remote session dropped) ends the app: it saves first.
    void theDisplayGoingAwaySaves()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("needs Xvfb");
        QProcess server;
        // With -displayfd 1 the server picks a free display number and writes it to its standard
        // output once it is ready, so no number has to be guessed. An output of "99" and a newline
        // becomes DISPLAY=:99.
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("600x1000x24")});
        QByteArray display;
        // The number may arrive in pieces; only the newline shows that it is complete.
        while (!display.endsWith('\n') && server.waitForReadyRead(20000))
            display += server.readAllStandardOutput();
        QVERIFY(!display.isEmpty());
        QTemporaryDir dir;
        QProcessEnvironment env = semEcra();
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess p;
        // A painted frame shows that the app is really connected to this server before it is taken
        // away.
        QString log = startUntil(p, dir.path(), QStringLiteral("First frame painted"), env);
        QCOMPARE(p.state(), QProcess::Running);
        server.terminate();
        QVERIFY(server.waitForFinished(20000));
        // No signal is sent to the app: it has to notice the lost connection and end by itself.
        QVERIFY(p.waitForFinished(20000));
        log += QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(log));
        QVERIFY2(log.count(QStringLiteral("Data Saved!")) == 2, qPrintable(log)); // the first run, then the loss
    }
};

// The guiless main creates a QCoreApplication, so the test program itself needs no display and can
// run where the app is tested without one.
QTEST_GUILESS_MAIN(TestProcesso)
#include "tst_processo.moc"
