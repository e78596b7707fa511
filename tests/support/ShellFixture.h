#pragma once

#include "platform/Stage.h"
#include "platform/Store.h"
#include "shell/Main.h"
#include "support/Rota.h"
#include "support/TestEnv.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

// The labels of the navigation path, bottom first.
QStringList rotulosDoCaminho();

// The shell on an offscreen stage over a data folder of its own, with the test services.
// Restarting keeps the folder, as a device keeps its store between runs.
struct ShellFixture {
    explicit ShellFixture(quint64 seed = 7);
    ~ShellFixture();

    void start();
    void stop();          // the window closes: the shell saves
    void restart();
    // Plays the start-up animation and the transition through to the home screen.
    void toHome();
    // The way into a game on this stage, as a child takes it.
    Rota rota() { return {env.clock, stage.get()}; }
    QString dataFile() const;
    void writeDataFile(const QByteArray &bytes) const;
    QByteArray readDataFile() const;
    // The file on disk as the next start reads it.
    QJsonObject savedOnDisk() const;

    TestEnv env;
    QTemporaryDir dir;
    std::unique_ptr<Store> store;
    std::unique_ptr<Stage> stage;
    Main *main = nullptr;
};
