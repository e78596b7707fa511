/*
 * Builds the options panel once, hidden, and from then on shows and hides that same panel. The two
 * selectors call back into mudaIdioma and mudaSom, which copy the choice into Main's shared
 * statics, save it and apply it. The other two buttons push a step on Main::caminho, move
 * Main::mainMovie to that screen and close the menu. Opening runs through frames 2 to kEspera, and
 * the close button has an action only from that last frame until fecha.
 */
#include "shell/MenuOp.h"

#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Stage.h"
#include "shell/BotaoGeral.h"
#include "shell/Main.h"
#include "shell/OpcaoGeral.h"

#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcMenu, "numbix.menu")

namespace {

const QString kArt = QStringLiteral("menu");
const QPointF kCentro(240, 420);

// A choices clip: frame i + 1 is labelled labels[i] and drawn as the element prefix + names[i].
Clip *escolhas(const QString &prefixo, const QStringList &labels, const QStringList &names)
{
    auto *clip = new Clip;
    QStringList ids;
    // Both lists must be equally long, since names is read by the index of labels. For the sound
    // selector, frame 1 is labelled "somtrue" and drawn as "SomOnOff_true".
    for (int i = 0; i < labels.size(); ++i) {
        clip->addLabel(labels[i], i + 1);
        ids << prefixo + names[i];
    }
    clip->setLook(kArt, ids);
    return clip;
}

} // namespace

MenuOp::MenuOp(QGraphicsItem *parent)
    : Clip(parent), painel(new Clip(this)), backBut(new Button(kArt, QStringLiteral("fecharBut"), this)),
      m_fundo(new Button(this))
{
    // This button covers the whole screen at z -1, behind the panel and the controls, so it gets
    // only the presses they let through. Unlike the close button, it works while the menu is still
    // growing.
    m_fundo->setHitArea(QRectF(0, 0, Stage::kWidth, Stage::kHeight));
    m_fundo->unsetCursor();
    m_fundo->setZValue(-1);
    m_fundo->accao = [this] { fecha(); };
    painel->setLook(kArt, QStringLiteral("painel"));
    backBut->setPos(430, 160);

    // The language in use, which is English for a saved code that the app has no texts for.
    idiomas = new OpcaoGeral(escolhas(QStringLiteral("Idiomas_"), Textos::idiomas(), Textos::idiomas()), [this] { mudaIdioma(); },
                             Textos::idiomaDosTextos(Main::idioma), this);
    // The label has to match one of the two given to escolhas below, so that the selector starts
    // on the saved setting.
    const QString somLabel = QStringLiteral("som") + (Main::som ? QStringLiteral("true") : QStringLiteral("false"));
    somOnOff = new OpcaoGeral(escolhas(QStringLiteral("SomOnOff_"), {QStringLiteral("somtrue"), QStringLiteral("somfalse")},
                                       {QStringLiteral("true"), QStringLiteral("false")}),
                              [this] { mudaSom(); }, somLabel, this);
    apoios = new BotaoGeral(kArt, QStringLiteral("LumeraMascoteApoios"), Textos::txts.value(4), [this] { abreApoios(); },
                            this);
    setName(apoios, QStringLiteral("BotaoApoios"));
    adultos = new BotaoGeral(QStringLiteral("adultos"), QStringLiteral("LumeraMascoteAdultos"), Textos::txtsAdultos.value(0),
                             [this] { abreAdultos(); }, this);
    setName(adultos, QStringLiteral("BotaoAdultos"));
    nomeia();
    const QList<QGraphicsItem *> controlos{idiomas, somOnOff, apoios, adultos};
    for (int i = 0; i < controlos.size(); ++i) {
        // Rows fall at y = 260, 415 and 570; std::min puts the last two controls on the same row,
        // and arrumaUltimaLinha then sets their x.
        controlos[i]->setPos(240, 260 + std::min(i, 2) * 155);
        controlos[i]->setScale(0.8);
    }
    arrumaUltimaLinha();

    // The panel grows out of the middle of the screen, over a fifth of a second.
    setFrameCount(kEspera);
    setTransformOriginPoint(kCentro);
    for (int f = 2; f <= kEspera; ++f)
        onEnter(f, [this, f] {
            // t runs from 1/7 at frame 2 to 1 at frame 8, so the scale goes from about 0.89 to
            // exactly 1 and the opacity from 0.4 to 1, slowing towards the end.
            const qreal t = (f - 1) / qreal(kEspera - 1);
            setScale(0.85 + 0.15 * (1 - (1 - t) * (1 - t)));
            setOpacity(0.3 + 0.7 * t);
        });
    onEnter(kEspera, [this] {
        stop();
        backBut->accao = [this] { fecha(); };
    });
    setVisible(false);
}

// The supporters and the grown-ups' corner share the last row, when the app has the corner.
void MenuOp::arrumaUltimaLinha()
{
    const bool comAdultos = bool(Main::cantoDosAdultos);
    adultos->setVisible(comAdultos);
    apoios->setX(comAdultos ? 150 : 240);
    adultos->setX(330);
}

void MenuOp::abre()
{
    // The corner may be set after this menu was built, so the row is laid out again at each
    // opening.
    arrumaUltimaLinha();
    setVisible(true);
    gotoAndPlay(2);
}

void MenuOp::fecha()
{
    backBut->accao = nullptr;
    stop();
    setVisible(false);
}

void MenuOp::mudaIdioma()
{
    Main::idioma = idiomas->escolha();
    qCDebug(lcMenu) << Main::idioma;
    // The texts switch before anything below reads them. The labels and names here were filled
    // when the menu was built, so they must be fetched again by hand.
    Textos::setIdioma(Main::idioma);
    Main::saveData();
    if (Main::mainMovie)
        Main::mainMovie->gotoAndStop(QStringLiteral("init"));
    apoios->mudaTexto(Textos::txts.value(4));
    adultos->mudaTexto(Textos::txtsAdultos.value(0));
    nomeia();
}

void MenuOp::nomeia()
{
    backBut->nome = Textos::txts.value(Textos::NomeFechar);
    for (OpcaoGeral *opcao : {idiomas, somOnOff}) {
        opcao->prevBut->nome = Textos::txts.value(Textos::NomeAnterior);
        opcao->nextBut->nome = Textos::txts.value(Textos::NomeSeguinte);
    }
}

void MenuOp::mudaSom()
{
    // Frame 1 is "somtrue" because the constructor lists it first; swapping that order would
    // invert the setting.
    Main::som = somOnOff->escolhas->currentFrame() == 1;
    Main::saveData();
    Sons::stopAll();
    if (Main::som)
        Sons::somAmbiente1.play(3);
}

void MenuOp::abreAdultos()
{
    Main::tocaTransicao();
    // The last step of the path is the screen being entered, not the one being left.
    Main::caminho.push_back({Main::mainMovie, QStringLiteral("Adultos")});
    Main::mainMovie->gotoAndStop(QStringLiteral("Adultos"));
    fecha();
}

void MenuOp::abreApoios()
{
    Main::tocaTransicao();
    Main::caminho.push_back({Main::mainMovie, QStringLiteral("Apoios")});
    Main::mainMovie->gotoAndStop(QStringLiteral("Apoios"));
    fecha();
}
