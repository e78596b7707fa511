#include "Options.h"

Options Options::parse(const QStringList &arguments)
{
    Options o;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 < arguments.size())
                return arguments[++i];
            o.error = QStringLiteral("%1 needs a value").arg(a);
            return std::nullopt;
        };
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--data-dir")) {
            if (auto v = value())
                o.dataDir = *v;
        } else if (a == QLatin1String("--gallery")) {
            if (auto v = value())
                o.galleryDir = *v;
        } else if (a == QLatin1String("--game")) {
            if (auto v = value())
                o.game = *v;
        } else if (a == QLatin1String("--seed")) {
            if (auto v = value()) {
                bool ok = false;
                o.seed = v->toULongLong(&ok);
                if (!ok)
                    o.error = QStringLiteral("--seed needs a whole number, not %1").arg(*v);
            }
        } else {
            o.error = QStringLiteral("Unknown option %1").arg(a);
        }
        if (!o.error.isEmpty())
            break;
    }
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
        "  --gallery DIR     render every screen as a 960x1600 PNG into DIR and exit\n"
        "  --game NAME       play one game module alone, without the players, on its sample\n"
        "                    progress (NAME as in the games table, e.g. Soma)\n"
        "\n"
        "Keys: F11 full screen, Escape goes back, Ctrl+Q quits (progress is saved).\n");
}
