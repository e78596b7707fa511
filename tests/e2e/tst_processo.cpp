#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// The real app as a process: started on a data folder, ended by a signal as a desktop
// session ends it, and its store checked on disk.
class TestProcesso : public QObject {
    Q_OBJECT

    static QString app() { return QStringLiteral(NUMBIX_APP); }

    static QJsonObject store(const QString &dir)
    {
        QFile f(QDir(dir).filePath(QStringLiteral("NumbixData.json")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // Starts the app, waits for its debug log to say that start-up has read or written the
    // store, then ends it with a signal. Returns the exit code and the whole log.
    static std::pair<int, QString> runUntilSignal(const QString &dir, int signal, const QString &ready)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("numbix.*.debug=true"));
        p.setProcessEnvironment(env);
        p.setReadChannel(QProcess::StandardError);
        p.start(app(), {QStringLiteral("--data-dir"), dir, QStringLiteral("--seed"), QStringLiteral("3")});
        if (!p.waitForStarted())
            return {-1, {}};
        QString log;
        while (!log.contains(ready) && p.waitForReadyRead(20000))
            log += QString::fromUtf8(p.readAllStandardError());
        ::kill(pid_t(p.processId()), signal);
        if (!p.waitForFinished(20000))
            return {-2, log};
        log += QString::fromUtf8(p.readAllStandardError());
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3, log};
    }

private Q_SLOTS:
    void firstRunEndedBySignalLeavesTheGuest_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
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
        QCOMPARE(guest.at(2).toArray().at(0).toArray(), (QJsonArray{0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(guest.at(9).toArray(), (QJsonArray{QJsonArray{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, QStringLiteral("buddy")}));
        QCOMPARE(saved.value(QStringLiteral("idioma")).toString(), QStringLiteral("pt"));
        QCOMPARE(saved.value(QStringLiteral("som")), QJsonValue(true));
    }

    void savedPlayersAndSettingsComeBackExactly()
    {
        QTemporaryDir dir;
        QCOMPARE(runUntilSignal(dir.path(), SIGTERM, QStringLiteral("Data Saved!")).first, 0);
        QJsonObject saved = store(dir.path());
        QJsonArray players = saved.value(QStringLiteral("savedData")).toArray();
        QJsonArray guest = players.at(0).toArray();
        guest[2] = QJsonArray{QJsonArray{4, 4, 0, 0, 0, 0, 0, 0}};
        players[0] = guest;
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
        QCOMPARE(again.value(QStringLiteral("som")), QJsonValue(false));
    }

    // A terminal with no desktop: the command line still answers, without a display.
    static QProcessEnvironment semEcra()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *option : {"--help", "--data-dir DIR", "--seed N", "--gallery DIR", "--game NAME"})
            QVERIFY2(out.contains(QLatin1String(option)), option);
    }

    void aMistypedOptionIsRefusedWithoutADisplay()
    {
        QProcess p;
        p.setProcessEnvironment(semEcra());
        p.start(app(), {QStringLiteral("--sed"), QStringLiteral("3")});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.startsWith(QStringLiteral("Unknown option --sed")), qPrintable(err));
        QVERIFY(err.contains(QLatin1String("--seed N")));
    }
};

QTEST_GUILESS_MAIN(TestProcesso)
#include "tst_processo.moc"
