/*
 * Runs the app's top-level view as labelled frames, where entering a frame builds its screen.
 * Frame 1 plays the logo while the store is read in the background, and whichever ends last sends
 * the view to init, which passes straight on to Home. The players, language and sound held here
 * are what the screens read and what saveData, or the blocking saveDataNow, writes back. caminho
 * is the stack of steps that backStep unwinds.
 */
#include "shell/Main.h"

#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/Store.h"
#include "platform/TextField.h"
#include "shell/Aviso.h"
#include "shell/Carga.h"
#include "shell/ListaJogos.h"
#include "shell/LumeraMovie.h"
#include "shell/Modulo.h"
#include "shell/Modulos.h"
#include "shell/NewUserMovie.h"
#include "shell/TopBar.h"
#include "shell/Transicao.h"
#include "shell/UsersMenu.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

Q_LOGGING_CATEGORY(lcMain, "numbix.main")

namespace {

constexpr qreal kCentroCarrossel = 430;
constexpr qreal kTopoJogos = 95;
constexpr int kTxtNaoGuarda = 14; // "Your progress cannot be saved on this device…"
constexpr int kTxtLidoEmParte = 15; // "Some of the saved progress could not be read…"

// The order of the artwork: the first state plays the maker's logo, then the screens.
const QStringList kEstados{QStringLiteral("init"), QStringLiteral("Home"), QStringLiteral("NewUser"),
                           QStringLiteral("Games"), QStringLiteral("Apoios"), QStringLiteral("Jogar"),
                           QStringLiteral("Adultos")};

QString nomeSelecionado()
{
    // A negative index becomes a huge size_t, so the one comparison below turns away both ends,
    // and an empty list too.
    const size_t i = size_t(Main::userSelected);
    return i < Main::listaUsers.size() ? Main::listaUsers[i].nome : QString();
}

} // namespace

Main::Main(Store *store, Stage *stage) : GameParent(new Clip(this)), transicao(new Transicao(this))
{
    // These values are shared beyond this object, so a new view resets them rather than inherit
    // what an earlier one left.
    mainMovie = this;
    idioma = QStringLiteral("pt");
    som = true;
    listaUsers.clear();
    userSelected = 0;
    UsersMenu::kSelected = 1;
    GameNumb = 0;
    caminho.clear();
    m_fundo = new Clip(this);
    m_fundo->setLook(QStringLiteral("fundo"), QStringLiteral("fundo"));
    m_fundo->setZValue(-10);
    GameParent->setVisible(false);
    transicao->setZValue(100);
    stage->stageScene()->addItem(this);
    // Qt gives the geometry in device-independent units; the ratio turns the size into physical
    // pixels, so 400 by 800 at ratio 2 becomes 800 by 1600. The top-left corner is left unscaled.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screenSize = QRect(screen->geometry().topLeft(), screen->geometry().size() * screen->devicePixelRatio());

    saveDataObject = store;
    // The position in kModulos is the game's number: GameNumb indexes GamesFiles, loaders and
    // Textos::nomesJogos alike, so their orders must agree.
    GamesFiles.clear();
    for (const char *nome : UserDados::kModulos)
        GamesFiles.push_back({QString::fromLatin1(nome), true});
    caminho.push_back({this, QStringLiteral("Home")});
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // A mobile system may end an app in the background without closing it, so the progress is
    // saved whenever the app stops being active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            onCloseApplication();
    });
#else
    stage->onClose = [this] { onCloseApplication(); };
#endif
    TransicaoMc = transicao;
    // Until tomaCarga has made the top bar there is nothing to go back to, and the key is reported
    // as not handled.
    stage->onBackKey = [this] { return BarraCima && BarraCima->backKey(); };
    defineEstados();
    // The handlers must be in place first: entering frame 1 is what creates the logo.
    gotoAndStop(1);
    // Read away from the screen, so that the logo's first frame waits for no player: the home
    // screen, which needs them, follows the logo once they are in.
    Services::scheduler().inBackground([store, self = QPointer<Main>(this)] {
        // carrega touches only the store and its own result; the view's fields are changed in the
        // returned function, and only if this view still exists and is still the current one.
        auto carga = std::make_shared<Carga>(carrega(*store));
        return [self, carga] {
            if (self && self == mainMovie)
                self->tomaCarga(std::move(*carga));
        };
    });
}

// Takes over what was read and then opens the first screen, if the logo has ended. If it is still
// playing, m_comDados lets the end of the logo do so instead, so init is entered once, by
// whichever comes second.
void Main::tomaCarga(Carga carga)
{
    listaUsers = std::move(carga.dados.jogadores);
    // A setting missing from the store leaves the constructor's value, "pt" and sound on.
    idioma = carga.dados.idioma.value_or(idioma);
    som = carga.dados.som.value_or(som);
    Textos::setIdioma(idioma);
    // The bar's menu shows the language and the music as they were saved.
    BarraCima = new TopBar(this);
    BarraCima->setZValue(50);
    if (carga.primeira)
        saveData();
    m_comDados = true;
    if (m_logoVisto)
        gotoAndStop(QStringLiteral("init"));
}

Main::~Main()
{
    // The pending module load captures this view, so it must not outlive it.
    Services::scheduler().cancel(m_carga);
    // When another view has already taken over, the shared pointers are that view's and are left
    // alone.
    if (mainMovie == this) {
        mainMovie = nullptr;
        TransicaoMc = nullptr;
        saveDataObject = nullptr;
        TopBar::backBut = TopBar::helpBut = TopBar::menuBut = nullptr;
        TopBar::JogoActual = nullptr;
        // The store may go with this view: nothing may still be reading or writing it. What
        // comes of it is no longer told, with nobody left to tell it to.
        Services::scheduler().finishBackground();
    }
}

namespace {

// What came of a write, said once it is done: a store that can no longer be written is told to
// the player once per run.
void contaGravacao(const Store &store, bool gravou)
{
    if (gravou) {
        qCDebug(lcMain).noquote() << "Data Saved!";
        return;
    }
    qCWarning(lcMain).noquote() << "Data not saved:" << store.erro();
    Aviso::umaVez(kTxtNaoGuarda, QDir::toNativeSeparators(QFileInfo(store.filePath()).absolutePath()));
}

} // namespace

// Saves without holding up the screen: the records are copied into the store and serialised now,
// and the outcome is reported later. Without a store it does nothing.
void Main::saveData()
{
    Store *const store = saveDataObject;
    if (!store)
        return;
    poeDados(*store);
    // The records become bytes here, as they are now; the disk is reached on the writer's thread.
    Services::scheduler().inBackground([store, escrita = store->preparaEscrita()] {
        // The destructor clears saveDataObject, so a write that ends after the view has gone is
        // not reported and the store pointer is not followed.
        return [store, escrito = Store::escreve(escrita)] {
            if (store == saveDataObject)
                contaGravacao(*store, store->escrito(escrito));
        };
    });
}

void Main::saveDataNow()
{
    // Background writes are finished first, so that an older one cannot land on top of this newer
    // one.
    Services::scheduler().finishBackground();
    if (!saveDataObject)
        return;
    poeDados(*saveDataObject);
    contaGravacao(*saveDataObject, saveDataObject->flush());
}

void Main::poeDados(Store &store) { ::poeDados(store, listaUsers, idioma, som); }

// Reads the store again into the shared fields and tells whether anything had to be mended.
// saveDataObject must be set. Textos and the top bar are not updated here.
bool Main::loadData()
{
    bool mudou = false;
    Dados dados = leDados(*saveDataObject, &mudou);
    listaUsers = std::move(dados.jogadores);
    idioma = dados.idioma.value_or(idioma);
    som = dados.som.value_or(som);
    return mudou;
}

QString Main::idiomaGuardado(const Store &store) { return ::idiomaGuardado(store); }

void Main::onCloseApplication()
{
    Sons::stopAll();
    saveDataNow();
}

// Drops the top step and shows the one beneath: Home, Games, Jogar becomes Home, Games. The last
// step is never removed, so at the root the call does nothing.
void Main::backStep()
{
    if (caminho.size() <= 1)
        return;
    // Looks at the step about to be uncovered, before the pop: going back to the games list brings
    // the menu music back in place of the game's.
    if (caminho[caminho.size() - 2].label == QStringLiteral("Games") && som) {
        Sons::stopAll();
        Sons::somAmbiente1.play(5);
    }
    caminho.pop_back();
    tocaTransicao();
    const Passo &topo = caminho.back();
    if (topo.view)
        topo.view->gotoAndStop(topo.label);
}

void Main::tocaTransicao()
{
    if (TransicaoMc)
        TransicaoMc->gotoAndPlay(2);
}

void Main::defineEstados()
{
    // Frame 1 has no label, being the logo's, so the labels start at 2: init is 2, Home 3 and
    // Adultos 8. The frames from Home on, Adultos aside, use BarraCima directly and so need
    // tomaCarga to have run.
    for (int i = 0; i < kEstados.size(); ++i)
        addLabel(kEstados[i], i + 2);
    onEnter(1, [this] {
        LumeraMovieInst = new LumeraMovie([this] {
            // The member is emptied before the logo is discarded, so it never points at a
            // discarded item.
            discard(std::exchange(LumeraMovieInst, nullptr));
            m_logoVisto = true;
            if (m_comDados)
                gotoAndStop(QStringLiteral("init"));
        }, this);
        LumeraMovieInst->setZValue(90);
        LumeraMovieInst->gotoAndPlay(1);
    });
    onEnter(QStringLiteral("init"), [this] { entraInit(); });
    onEnter(QStringLiteral("Home"), [this] { entraHome(); });
    onEnter(QStringLiteral("NewUser"), [this] {
        novoEcra();
        BarraCima->configTopBar(Textos::txts.value(2), QString(), {true, false, false});
        new NewUserMovie(m_ecra);
    });
    onEnter(QStringLiteral("Games"), [this] {
        novoEcra();
        BarraCima->configTopBar(Textos::txts.value(3), nomeSelecionado(), {true, false, false});
        auto *lista = new ListaJogos(m_ecra);
        lista->setY(kTopoJogos);
    });
    onEnter(QStringLiteral("Apoios"), [this] { entraApoios(); });
    onEnter(QStringLiteral("Jogar"), [this] { entraJogar(); });
    onEnter(QStringLiteral("Adultos"), [this] {
        novoEcra();
        // This screen is filled by whoever set the hook; without one it stays empty.
        if (cantoDosAdultos)
            cantoDosAdultos(m_ecra);
    });
}

// Replaces the current screen with an empty one, and must come before anything is built on m_ecra.
// A module load still waiting is cancelled, so a game left early does not appear over the next
// screen.
void Main::novoEcra()
{
    Services::scheduler().cancel(std::exchange(m_carga, 0));
    discard(m_ecra);
    m_ecra = new Clip(this);
    // These pointed at children of the screen just discarded.
    UsersMenuInst = nullptr;
    texto = nullptr;
    apoiosImg = nullptr;
    // GameParent is not part of m_ecra: it is only hidden, so modules already made survive a
    // change of screen.
    GameParent->setVisible(currentLabel() == QStringLiteral("Jogar"));
}

void Main::entraInit()
{
    // Said once the logo has gone, where the child and the grown-up beside them can read it.
    if (saveDataObject && saveDataObject->recuperouEmParte())
        Aviso::umaVez(kTxtLidoEmParte, QDir::toNativeSeparators(saveDataObject->copiaDoDanificado()));
    Sons::stopAll();
    if (som)
        Sons::somAmbiente1.play(5);
    tocaTransicao();
    // init is a passing state: it changes frame from within its own entry, so nothing placed after
    // this line would belong to init.
    gotoAndStop(QStringLiteral("Home"));
}

void Main::entraHome()
{
    novoEcra();
    BarraCima->configTopBar(Textos::txts.value(0), Textos::txts.value(1) + QLatin1Char(' ') + versao,
                            {false, false, true});
    UsersMenuInst = new UsersMenu(m_ecra);
    setName(UsersMenuInst, QStringLiteral("UsersMenuInst"));
    UsersMenuInst->setPos(largura / 2.0, kCentroCarrossel);
    UsersMenuInst->setVisible(true);
    BarraCima->setVisible(true);
}

void Main::entraApoios()
{
    novoEcra();
    BarraCima->configTopBar(Textos::txts.value(4), QString(), {true, false, false});
    // Made before the text and picture so that it is stacked behind them, but shaped last, once
    // the text's height has placed the picture.
    auto *painel = new QGraphicsPathItem(m_ecra);
    texto = new TextField(20, Qt::white, m_ecra);
    texto->setWrapWidth(400);
    texto->setAnchor(TextField::Anchor::TopLeft, QPointF(40, 116));
    texto->setHtml(Textos::txts.value(10));
    apoiosImg = new Clip(m_ecra);
    apoiosImg->setLook(QStringLiteral("apoios"), QStringLiteral("apoiosImg"));
    const qreal fundoTexto = texto->y() + texto->boundingRect().height();
    apoiosImg->setPos(20, fundoTexto + 25);
    QPainterPath forma;
    // The panel ends 148 below the picture's top: with the picture at y 441 the height is 489, and
    // 100 + 489 = 589.
    forma.addRoundedRect(QRectF(14, 100, 452, apoiosImg->y() + 130 + 18 - 100), 28, 28);
    painel->setPath(forma);
    painel->setBrush(QColor(0x05, 0x4E, 0x8F, 235));
    painel->setPen(QPen(Paleta::ceu, 4));
}

void Main::entraJogar()
{
    novoEcra();
    BarraCima->configTopBar(Textos::nomesJogos.value(GameNumb), nomeSelecionado(), {true, false, false});
    iniciaJogo();
    Sons::stopAll();
    if (som)
        Sons::somAmbiente2.play(5);
    // This state adds its own step to caminho, which the other states do not, so whoever opens a
    // game must not push it as well.
    caminho.push_back({this, QStringLiteral("Jogar")});
}

// Shows the game numbered GameNumb. A module made on an earlier visit is reused and restarted with
// init(); otherwise one is created by a deferred task, whose handle in m_carga lets novoEcra or
// the destructor cancel it. n is captured by value, so a later change of GameNumb cannot put the
// module in the wrong slot.
void Main::iniciaJogo()
{
    for (Modulo *jogo : loaders)
        if (jogo)
            jogo->setVisible(false);
    const int n = GameNumb;
    if (Modulo *jogo = loaders.at(size_t(n))) {
        jogo->setVisible(true);
        jogo->init();
        return;
    }
    // A module counts as loaded only once it has been made: leaving before then loads it again
    // on the next visit.
    m_carga = Services::scheduler().after(0, [this, n] {
        // The task has started, so its handle is cleared before novoEcra could try to cancel it.
        m_carga = 0;
        Modulo *jogo = Modulos::cria(GamesFiles.value(n).nome);
        // The slot stays empty, so the next visit tries again.
        if (!jogo)
            return;
        jogo->setParentItem(GameParent);
        loaders.at(size_t(n)) = jogo;
        jogo->gotoAndPlay(1);
    });
}
