#include "shell/Aviso.h"

#include "pieces/Cortina.h"
#include "pieces/MessWindow.h"
#include "pieces/Textos.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/Main.h"

#include <QPointer>
#include <QSet>

namespace {

constexpr qreal kZAviso = 80; // over the top bar and any window below it, under the transition
// The room the message window's panel leaves above its button, whose middle is this far above the window's centre.
constexpr qreal kAlturaTexto = 240;
constexpr qreal kMeioTexto = -40;

// The entries shown, and by which main view: a new one is a new run.
QPointer<Main> s_de;
QSet<int> s_mostrados;

// A long path breaks after its slashes rather than anywhere.
QString quebravel(const QString &onde)
{
    return onde.toHtmlEscaped().replace(QLatin1Char('/'), QStringLiteral("/&#8203;"));
}

} // namespace

void Aviso::umaVez(int texto, const QString &onde)
{
    Main *main = Main::mainMovie;
    if (!main)
        return;
    if (s_de != main) {
        s_de = main;
        s_mostrados.clear();
    }
    if (s_mostrados.contains(texto))
        return;
    s_mostrados.insert(texto);
    mostra(Textos::txts.value(texto), onde);
}

void Aviso::mostra(const QString &frase, const QString &onde)
{
    Main *main = Main::mainMovie;
    if (!main)
        return;
    auto *cortina = new Cortina({}, main);
    setName(cortina, QStringLiteral("aviso"));
    cortina->setZValue(kZAviso);
    const QString html = frase.toHtmlEscaped() + QStringLiteral("<br><b>") + quebravel(onde) + QStringLiteral("</b>");
    auto *janela = new MessWindow(html, {}, nullptr, cortina);
    // A sentence and a path are taller than the window's usual line or two: they take all its room.
    janela->texto->shrinkToHeight(kAlturaTexto, 16);
    janela->texto->setAnchor(TextField::Anchor::Centre, QPointF(0, kMeioTexto));
    janela->setPos(Stage::kWidth * 0.5, Stage::kHeight * 0.5);
}
