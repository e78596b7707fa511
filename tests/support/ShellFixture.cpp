/*
 * Sets up the shell over one temporary folder and takes it down again, and gives raw access to the
 * data file that runs in that folder share. start() has to come before anything that reaches the
 * stage or the shell. restart() is stop() followed by start(), so the new store opens on whatever
 * the earlier run left behind.
 */
#include "support/ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

QStringList rotulosDoCaminho()
{
    QStringList out;
    for (const Passo &p : Main::caminho)
        out << p.label;
    return out;
}

ShellFixture::ShellFixture(quint64 seed) : env(seed) {}

ShellFixture::~ShellFixture()
{
    delete main;
    stage.reset();
    env.clock.advance(0);
}

void ShellFixture::start()
{
    // On a restart the new store is made before the assignment drops the old one; stop() has by
    // then deleted the shell that used the old one.
    store = std::make_unique<Store>(dir.path());
    stage = std::make_unique<Stage>();
    stage->resize(480, 800);
    main = new Main(store.get(), stage.get());
    stage->show();
    QVERIFY(QTest::qWaitForWindowExposed(stage.get()));
    // Active, as the app's window is on a desktop: typing reaches the focused field.
    stage->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(stage.get()));
}

void ShellFixture::stop()
{
    stage->close();
    delete main;
    // The destructor deletes main too, so it must find null here after a stop().
    main = nullptr;
    stage.reset();
    env.clock.advance(0);
}

void ShellFixture::restart()
{
    stop();
    start();
}

void ShellFixture::toHome() { env.clock.advance(4000); }

QString ShellFixture::dataFile() const { return QDir(dir.path()).filePath(QStringLiteral("NumbixData.json")); }

void ShellFixture::writeDataFile(const QByteArray &bytes) const
{
    QFile f(dataFile());
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

QByteArray ShellFixture::readDataFile() const
{
    QFile f(dataFile());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QJsonObject ShellFixture::savedOnDisk() const { return QJsonDocument::fromJson(readDataFile()).object(); }
