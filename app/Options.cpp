/*
 * Turns the command line into an Options value and finds out whether a data folder can be used.
 * parse() walks the arguments once and stops at the first one it refuses; fields read before that
 * stay set, so a caller looks at `error` first, as main() does. Nothing is printed here: the texts
 * are returned for the caller to show.
 */
#include "app/Options.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

Options Options::parse(const QStringList &arguments)
{
    Options o;
    // Starts at 1, past the program's own name.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        // An empty value would quietly mean the default: the app data folder for --data-dir, the
        // whole app for --game.
        auto value = [&](const char *what) -> std::optional<QString> {
            // The ++i consumes the value, so the loop goes on after it: in `--seed 7 --help`, i
            // goes from 1 to 2 here and the loop next reads 3.
            if (i + 1 < arguments.size() && !arguments[i + 1].isEmpty())
                return arguments[++i];
            o.error = QStringLiteral("%1 needs %2").arg(a, QLatin1String(what));
            return std::nullopt;
        };
        // An option given twice keeps its last value: `--seed 1 --seed 2` leaves 2.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--data-dir")) {
            if (auto v = value("a folder"))
                o.dataDir = *v;
        } else if (a == QLatin1String("--game")) {
            if (auto v = value("a game module's name"))
                o.game = *v;
        } else if (a == QLatin1String("--gallery")) {
            if (auto v = value("a folder"))
                o.gallery = *v;
        } else if (a == QLatin1String("--fullscreen")) {
            o.fullscreen = true;
        } else if (a == QLatin1String("--seed")) {
            if (auto v = value("a whole number")) {
                bool ok = false;
                // The whole text must be a number that fits 64 bits: "12abc" clears `ok`.
                o.seed = v->toULongLong(&ok);
                if (!ok)
                    o.error = QStringLiteral("--seed needs a whole number, not %1").arg(*v);
            }
        } else if (a.startsWith(QLatin1Char('-'))) {
            o.error = QStringLiteral("Unknown option %1").arg(a);
        } else {
            o.error = QStringLiteral("Unexpected argument %1").arg(a);
        }
        // One check for every branch, so the first error is the one reported.
        if (!o.error.isEmpty())
            break;
    }
    // Checked after the loop, since the two may come in either order.
    if (o.error.isEmpty() && !o.gallery.isEmpty() && !o.game.isEmpty())
        o.error = QStringLiteral("--gallery and --game do not go together");
    return o;
}

QString Options::usage()
{
    return QStringLiteral(
        "Usage: numbix [options]\n"
        "A maths app for children of 5 to 10: ten games, medals for every level.\n"
        "\n"
        "  --help            show this help and exit\n"
        "  --data-dir DIR    keep the players' progress in DIR/NumbixData.json\n"
        "                    (default: the app data folder, e.g. ~/.local/share/Numbix/Numbix)\n"
        "  --seed N          seed every random draw with N, to replay a run exactly\n"
        "  --game NAME       play one game module alone, without the players, on its sample\n"
        "                    progress (NAME as in the games table, e.g. Soma)\n"
        "  --fullscreen      open full screen (otherwise the window opens as it was last closed)\n"
        "  --gallery DIR     render every screen into DIR as 960x1600 PNG pictures and exit\n"
        "                    (needs no display; the players' progress is not touched)\n"
        "\n"
        "A second start on the same data folder brings the open window to the front.\n"
        "Keys: F11 full screen, Escape goes back, Ctrl+Q quits (progress is saved).\n");
}

QString Options::dataDirProblem(const QString &dir)
{
    const QFileInfo info(dir);
    // A path that does not exist yet passes, to be made next.
    if (info.exists() && !info.isDir())
        return QStringLiteral("Cannot keep the progress in %1: it is a file, not a folder").arg(dir);
    // Makes missing parents too, and succeeds when the folder is already there.
    if (!QDir().mkpath(dir))
        return QStringLiteral("Cannot keep the progress in %1: the folder cannot be made").arg(dir);
    // Asked of the folder itself, since permission bits do not tell (root, read-only mounts).
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".numbix-XXXXXX")));
    // Opening creates the file under a unique name; it is removed when `probe` goes out of scope.
    if (!probe.open())
        return QStringLiteral("Cannot keep the progress in %1: the folder cannot be written to").arg(dir);
    return {};
}
