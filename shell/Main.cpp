#include "shell/Main.h"

#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/Store.h"
#include "platform/TextField.h"
#include "shell/Aviso.h"
#include "shell/ListaJogos.h"
#include "shell/LumeraMovie.h"
#include "shell/Modulo.h"
#include "shell/Modulos.h"
#include "shell/NewUserMovie.h"
#include "shell/Reparacao.h"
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

const QString kSavedData = QStringLiteral("savedData");
const QString kIdioma = QStringLiteral("idioma");
const QString kSom = QStringLiteral("som");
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
    const size_t i = size_t(Main::userSelected);
    return i < Main::listaUsers.size() ? Main::listaUsers[i].nome : QString();
}

} // namespace

Main::Main(Store *store, Stage *stage) : GameParent(new Clip(this)), transicao(new Transicao(this))
{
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
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screenSize = QRect(screen->geometry().topLeft(), screen->geometry().size() * screen->devicePixelRatio());

    saveDataObject = store;
    store->open();
    const UserDados convidado;
    // Whatever was found is loaded and mended, even without players: its language and music
    // stay, and the file is kept before it is replaced.
    if (store->vazia()) {
        qCDebug(lcMain).noquote() << "No saved data yet.";
        listaUsers = {convidado};
        saveData();
    } else {
        qCDebug(lcMain).noquote() << "Save data found.";
        loadData();
    }
    Textos::setIdioma(idioma);
    GamesFiles.clear();
    for (const char *nome : UserDados::kModulos)
        GamesFiles.push_back({QString::fromLatin1(nome), true});
    caminho.push_back({this, QStringLiteral("Home")});
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            onCloseApplication();
    });
#else
    stage->onClose = [this] { onCloseApplication(); };
#endif
    TransicaoMc = transicao;

    BarraCima = new TopBar(this);
    BarraCima->setZValue(50);
    stage->onBackKey = [this] { return BarraCima->backKey(); };
    defineEstados();
    gotoAndStop(1);
}

Main::~Main()
{
    Services::scheduler().cancel(m_carga);
    if (mainMovie == this) {
        mainMovie = nullptr;
        TransicaoMc = nullptr;
        saveDataObject = nullptr;
        TopBar::backBut = TopBar::helpBut = TopBar::menuBut = nullptr;
        TopBar::JogoActual = nullptr;
    }
}

void Main::saveData()
{
    if (!saveDataObject)
        return;
    poeDados(*saveDataObject);
    if (saveDataObject->flush()) {
        qCDebug(lcMain).noquote() << "Data Saved!";
    } else {
        qCWarning(lcMain).noquote() << "Data not saved:" << saveDataObject->erro();
        Aviso::umaVez(kTxtNaoGuarda, QDir::toNativeSeparators(QFileInfo(saveDataObject->filePath()).absolutePath()));
    }
}

void Main::poeDados(Store &store)
{
    Lista todos;
    for (const UserDados &user : listaUsers)
        todos.push_back(Valor(user.getLista()));
    store.setValue(kSavedData, Valor::lista(std::move(todos)));
    store.setValue(kIdioma, idioma);
    store.setValue(kSom, som);
}

bool Main::loadData()
{
    listaUsers.clear();
    const Valor saved = saveDataObject->value(kSavedData);
    bool mudou = !saved.isList();
    const Lista registos = saved.isList() ? *saved.list() : Lista();
    for (size_t i = 0; i < registos.size(); ++i) {
        // A first record with a name is a player's, not the guest's: it keeps its progress.
        const bool convidado = i == 0 && !temNome(registos[i]);
        const Reparacao r = reparaRegisto(registos[i], convidado);
        mudou |= r.mudou || (i == 0 && !convidado);
        if (!r.lista) {
            qCDebug(lcMain).noquote() << "Saved player" << i << "skipped:" << r.motivo;
            continue;
        }
        UserDados user((*r.lista)[0].toText(), (*r.lista)[1].toText());
        if (!convidado)
            user.setDadosFromLista(r.lista);
        listaUsers.push_back(user);
    }
    // The guest is always there, first, even when its record was lost.
    if (listaUsers.empty() || !listaUsers.front().nome.isEmpty())
        listaUsers.insert(listaUsers.begin(), UserDados());
    if (saveDataObject->contains(kIdioma)) {
        mudou |= !saveDataObject->value(kIdioma).isText();
        idioma = idiomaGuardado(*saveDataObject);
    }
    if (saveDataObject->contains(kSom)) {
        const Valor v = saveDataObject->value(kSom);
        mudou |= !v.isBool();
        if (v.isBool())
            som = v.toBool();
    }
    if (mudou)
        saveDataObject->keepOriginalBeforeNextWrite();
    return mudou;
}

QString Main::idiomaGuardado(const Store &store)
{
    const Valor v = store.value(kIdioma);
    return v.isText() ? v.toText() : QStringLiteral("pt");
}

void Main::onCloseApplication()
{
    Sons::stopAll();
    saveData();
}

void Main::backStep()
{
    if (caminho.size() <= 1)
        return;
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
    for (int i = 0; i < kEstados.size(); ++i)
        addLabel(kEstados[i], i + 2);
    onEnter(1, [this] {
        LumeraMovieInst = new LumeraMovie([this] {
            discard(std::exchange(LumeraMovieInst, nullptr));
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
        if (cantoDosAdultos)
            cantoDosAdultos(m_ecra);
    });
}

void Main::novoEcra()
{
    Services::scheduler().cancel(std::exchange(m_carga, 0));
    discard(m_ecra);
    m_ecra = new Clip(this);
    UsersMenuInst = nullptr;
    texto = nullptr;
    apoiosImg = nullptr;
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
    caminho.push_back({this, QStringLiteral("Jogar")});
}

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
        m_carga = 0;
        Modulo *jogo = Modulos::cria(GamesFiles.value(n).nome);
        if (!jogo)
            return;
        jogo->setParentItem(GameParent);
        loaders.at(size_t(n)) = jogo;
        jogo->gotoAndPlay(1);
    });
}
