#include "shell/TopBar.h"

#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "pieces/Textos.h"
#include "platform/Art.h"
#include "platform/Button.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/Main.h"
#include "shell/MenuOp.h"
#include "shell/Modulo.h"
#include "shell/OpcaoGeral.h"

namespace {
const QString kArt = QStringLiteral("topbar");
constexpr qreal kAltura = 40;
constexpr qreal kTextoX = 74;
}

TopBar::TopBar(QGraphicsItem *parent)
    : Clip(parent), titulo(new TextField(24, Qt::white, this)), subTitulo(new TextField(18, Paleta::creme, this)),
      iniBut(new Button(kArt, QStringLiteral("iniBut"), this)), ajudaBut(new Button(kArt, QStringLiteral("ajudaBut"), this)),
      opBut(new Button(kArt, QStringLiteral("opBut"), this)), lumeraLogo(new Button(kArt, QStringLiteral("lumeraLogo"), this))
{
    setLook(kArt, QStringLiteral("barra"));
    titulo->setBold(true);
    lumeraLogo->setPos(40, kAltura);
    lumeraLogo->unsetCursor();
    // These pointers are static, so they follow whichever bar was built last.
    backBut = iniBut;
    helpBut = ajudaBut;
    menuBut = opBut;
    iniBut->accao = [] { Main::backStep(); };
    ajudaBut->accao = [] {
        // Without a current game, or with one that has set no help, the press does nothing.
        if (JogoActual && JogoActual->FuncaoAjuda)
            JogoActual->FuncaoAjuda();
    };
    menuOp = new MenuOp(this);
    // Both clips belong to selectors inside menuOp, so the menu must be built first.
    idiomas = menuOp->idiomas->escolhas;
    somOnOff = menuOp->somOnOff->escolhas;
    opBut->accao = [this] { menuOp->abre(); };
    setVisible(false);
}

void TopBar::configTopBar(const QString &tit, const QString &subt, std::array<bool, 3> flags)
{
    // Named anew with every screen, in the language of the moment.
    iniBut->nome = Textos::txts.value(Textos::NomeAtras);
    ajudaBut->nome = Textos::txts.value(Textos::NomeAjuda);
    opBut->nome = Textos::txts.value(Textos::NomeOpcoes);
    titulo->setPlainText(tit);
    subTitulo->setPlainText(subt);
    const std::array<Button *, 3> buttons{iniBut, ajudaBut, opBut};
    const qreal w = Art::bounds(kArt, QStringLiteral("opBut")).width();
    const int n = int(std::count(flags.begin(), flags.end(), true));
    int i = 0;
    // A screen starts with the buttons it shows working, whatever the screen before did to them.
    for (size_t b = 0; b < buttons.size(); ++b) {
        buttons[b]->setVisible(flags[b]);
        if (!flags[b])
            continue;
        buttons[b]->setPos(Stage::kWidth - w * (n - 0.5) + i++ * w, kAltura);
        Funcoes::enableBut(buttons[b], true);
    }
    if (flags[0])
        titulo->setFocus();
    ajustaTitulo();
    setVisible(true);
}

void TopBar::setSubTitulo(const QString &subt)
{
    subTitulo->setPlainText(subt);
    ajustaTitulo();
}

// Long game names shrink to fit between the logo and the buttons instead of running under them.
void TopBar::ajustaTitulo()
{
    qreal right = Stage::kWidth - 8;
    for (Button *b : {iniBut, ajudaBut, opBut})
        if (b->isVisible())
            right = qMin(right, b->x() - Art::bounds(kArt, QStringLiteral("opBut")).width() / 2);
    const qreal room = right - kTextoX - 4;
    const bool hasSub = !subTitulo->plain().isEmpty();
    for (TextField *t : {titulo, subTitulo}) {
        t->setScale(1);
        const qreal width = t->boundingRect().width();
        // Text 400 wide in a room of 300 is scaled to 0.75; text that fits is not enlarged.
        t->setScale(width > room ? room / width : 1);
    }
    // Descenders included, the subtitle ends above the wavy lower edge, which rises to y = 65.
    titulo->setAnchor(TextField::Anchor::Left, QPointF(kTextoX, hasSub ? 23 : kAltura));
    subTitulo->setAnchor(TextField::Anchor::Left, QPointF(kTextoX, 50));
}

bool TopBar::backKey()
{
    if (menuOp->aberto()) {
        if (menuOp->currentFrame() == MenuOp::kEspera)
            menuOp->fecha();
        return true;
    }
    // The key does what the button would. Without the button the device's own action applies;
    // while the button is shown switched off the key is taken and does nothing, so that a
    // screen that must be left another way (a run's result, whose next button stores the
    // score) is not left, nor the app closed.
    if (!isVisible() || !iniBut->isVisible())
        return false;
    if (iniBut->inputEnabled())
        Main::backStep();
    return true;
}
