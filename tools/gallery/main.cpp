/*
 * Reads the target folder and the seed from the command line, then hands both to the gallery,
 * whose result becomes the exit code.
 */
#include "app/Startup.h"
#include "gallery/Gallery.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The gallery draws off screen, so that it runs where there is no display at all.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is built, so the variable has to be set
    // earlier.
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders every screen of Numbix as a 960x1600 PNG into DIR."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("the folder the pictures go to"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("seed every random draw with N (default 1)"),
                                  QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(seed);
    // Ends the program here on --help or an unknown option.
    parser.process(application);
    bool seedOk = false;
    // Without --seed this reads the default "1"; text such as "12x" leaves seedOk false and leads
    // to the help text and exit code 2.
    const quint64 n = parser.value(seed).toULongLong(&seedOk);
    if (parser.positionalArguments().size() != 1 || !seedOk) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    Numbix::prepareApplication();
    return Gallery::run(parser.positionalArguments().constFirst(), n);
}
