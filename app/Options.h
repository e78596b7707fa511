#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of this run.
struct Options {
    QString dataDir;              // where NumbixData.json lives; empty for the app data folder
    std::optional<quint64> seed;  // the seed of every draw; none draws one from the clock
    QString game;                 // run this game module alone
    QString gallery;              // render every screen into this folder as PNG, then exit
    bool fullscreen = false;      // open full screen whatever the last run did
    bool help = false;
    QString error;                // why the command line was refused

    static Options parse(const QStringList &arguments);
    static QString usage();
    // Why the players' progress cannot be kept in `dir`, which is made when missing; empty when
    // it can.
    static QString dataDirProblem(const QString &dir);
};
