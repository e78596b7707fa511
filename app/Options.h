#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of this run.
struct Options {
    QString dataDir;       // where NumbixData.json lives; empty for the app data folder
    quint64 seed = 0;      // the seed of every draw; 0 draws one from the clock
    QString galleryDir;    // render every screen into this folder and exit
    QString game;          // run this game module alone
    bool help = false;
    QString error;         // why the command line was refused

    static Options parse(const QStringList &arguments);
    static QString usage();
};
