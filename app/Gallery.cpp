/*
 * Plays a scripted session on a manual clock and saves a picture of the window at each stop. run()
 * installs the services, builds the app and hands one Sessao to five groups in turn: shell,
 * players, kit, arithmetic and comparison. The groups share the app's static state, above all the
 * player list, the selected player and the path of screens, so each starts from what the one
 * before left and their order matters. The clock moves only when a group advances it, so the waits
 * decide which moment a picture shows. The exit code gathers failed saves and missing artwork.
 */
#include "app/Gallery.h"

#include "app/Jogos.h"
#include "app/Startup.h"
#include "arithmetic/Conta.h"
#include "arithmetic/ilustracoes/Ilustracao.h"
#include "arithmetic/JogoAritmetico.h"
#include "compare/ComparaMovie.h"
#include "compare/MaiorMenorIgual.h"
#include "compare/Sinal2.h"
#include "kit/CelebracaoMovie.h"
#include "kit/JogoBase.h"
#include "kit/LevelChooser.h"
#include "kit/NivelItem.h"
#include "kit/NumberMovie.h"
#include "kit/Registo.h"
#include "kit/ScoreMovie.h"
#include "pieces/AnimacaoAjuda.h"
#include "pieces/Cortina.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/MessWindow.h"
#include "pieces/Textos.h"
#include "platform/Art.h"
#include "platform/Button.h"
#include "platform/ManualScheduler.h"
#include "platform/Procura.h"
#include "platform/Random.h"
#include "platform/RecordingSound.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/TextInput.h"
#include "shell/Aviso.h"
#include "shell/BotaoGeral.h"
#include "shell/GameItem.h"
#include "shell/ListaJogos.h"
#include "shell/Main.h"
#include "shell/MenuOp.h"
#include "shell/Modulos.h"
#include "shell/NewUserMovie.h"
#include "shell/OpcaoGeral.h"
#include "shell/TopBar.h"
#include "shell/UserItem.h"
#include "shell/UsersMenu.h"

#include <QDir>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>

using namespace arithmetic;
using namespace compare;

namespace {

// Each shot is the window's own picture, taken through its paint event with the pieces'
// cached pixmaps, so that what is looked at is what a child sees.
class Shooter {
public:
    Shooter(Stage &stage, QString dir) : m_stage(stage), m_dir(std::move(dir)) {}

    bool shoot(const QString &name)
    {
        const QString path = QDir(m_dir).filePath(name + QStringLiteral(".png"));
        const bool ok = m_stage.grab().save(path);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
        // One failed save keeps this false for the rest of the run, while the remaining shots are
        // still tried.
        m_ok &= ok;
        return ok;
    }
    bool ok() const { return m_ok; }

private:
    Stage &m_stage;
    QString m_dir;
    bool m_ok = true;
};

// A stand-in for a game's help: the maker's mascot hops across the help window.
class AjudaExemplo : public AnimacaoAjuda {
public:
    AjudaExemplo() : AnimacaoAjuda(30)
    {
        auto *mascote = new Clip(this);
        mascote->setLook(QStringLiteral("lumera"), QStringLiteral("LumeraMovie_mascote"));
        mascote->setScale(0.8);
        // Each frame gets its own handler, with f copied because the handler may outlast the loop.
        // The x grows by 8 a frame, from -112 at frame 1 to -40 at frame 10; the y is -40 times a
        // sine made positive, so it stays between -40 and 0 and the mascot bounces on one ground
        // line.
        for (int f = 1; f <= totalFrames(); ++f)
            onEnter(f, [mascote, f] { mascote->setPos(-120 + 8 * f, -40 * std::abs(std::sin(f * 0.3))); });
    }
};

// A stand-in game on the kit, for the kit's screens: the gallery answers for the child.
class JogoExemplo : public JogoBase {
public:
    JogoExemplo() : JogoBase({QStringLiteral("Soma"), 0, {4, 3, 0, 0, 0, 2, 0, 0}, {0, 0, 12, 0, 0, 0, 20, 15}, 5}) {}
    void responde(bool certo) { julga(certo); }
    // The rating is set by hand before fimAction() ends the level, so a given result needs no
    // answers; kit() runs it from 0 to 4.
    void acabaCom(int classificacao)
    {
        scoreMovie->classificacao = classificacao;
        fimAction();
    }

protected:
    // Right or wrong, the next attempt follows at once, which lets kit() send several answers in a
    // row.
    void respostaCerta() override { novaTentativa(); }
    void respostaErrada() override { novaTentativa(); }
    void preparaNivel() override
    {
        auto *conta = new TextField(64, QColor(0x05, 0x4E, 0x8F), ecra());
        conta->setBold(true);
        conta->setPlainText(QStringLiteral("3 + 4 = ?"));
        conta->setAnchor(TextField::Anchor::Centre, QPointF(240, 400));
    }
};

// What every group of shots works with.
struct Sessao {
    // References only: the clock, the app and the shooter are locals of run() and must outlive the
    // session.
    ManualScheduler &clock;
    Numbix &app;
    Shooter &shots;
    Main &main() const { return *app.main; }
    QGraphicsScene *scene() const { return app.stage.stageScene(); }
};

// Four players: one new, one well on the way through several games, one just started, and
// one with a name as long as the form takes.
void juntaJogadores()
{
    // Each pair is a game's index in the player's record and its ratings, first level first: {1,
    // {4, 3, 2, 0, ...}} gives the second game 4 on level 1, 3 on level 2, 2 on level 3 and
    // nothing after. A list replaces the recorded one whole, so it carries its zeros too. The
    // ratings go to index 2, which is Leonor when the list was empty before these four.
    const std::vector<std::pair<int, Lista>> progresso{
        {0, {4, 4, 4, 3, 4, 2, 0, 0}}, {1, {4, 3, 2, 0, 0, 0, 0, 0}}, {2, {4, 4, 4, 4, 4, 4, 4, 4}},
        {4, {2, 1, 0, 0, 0, 0, 0, 0}}, {7, {3, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0}}, {9, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
    Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("2")));
    Main::listaUsers.push_back(UserDados(QStringLiteral("Tomás"), QStringLiteral("5")));
    Main::listaUsers.push_back(UserDados(QStringLiteral("Leonor"), QStringLiteral("7")));
    Main::listaUsers.push_back(UserDados(QStringLiteral("Maria Beatriz Santos"), QStringLiteral("8")));
    for (const auto &[jogo, pontos] : progresso)
        *(*Main::listaUsers[2].getDadosAll())[size_t(jogo)].list()->at(0).list() = pontos;
}

void shell(const Sessao &s)
{
    Main &main = s.main();
    // The waits add up, giving shots at 1200, 2430 and 3430 ms; changing the first one shifts the
    // other two.
    s.clock.advance(1200);
    s.shots.shoot(QStringLiteral("startup"));
    s.clock.advance(1230); // the logo has handed over and the band is lifting
    s.shots.shoot(QStringLiteral("transition"));
    s.clock.advance(1000);
    s.shots.shoot(QStringLiteral("home"));

    TopBar::menuBut->click();
    s.clock.advance(500);
    s.shots.shoot(QStringLiteral("options-menu"));
    // Counts on English being three steps on from the language the app started in; another order
    // of languages needs another count.
    for (int i = 0; i < 3; ++i)
        main.BarraCima->menuOp->idiomas->nextBut->click();
    s.clock.advance(1000);
    s.shots.shoot(QStringLiteral("options-menu-english"));
    main.BarraCima->menuOp->apoios->But->click();
    s.clock.advance(1000);
    s.shots.shoot(QStringLiteral("supporters"));
    Main::backStep();
    s.clock.advance(1000);
}

// Types on the keyboard, key by key, the window drawing each letter as it comes.
void escreve(Stage &stage, const QString &texto)
{
    for (const QChar c : texto) {
        // Qt's key codes for letters are their upper-case values, so a small a goes out as key 65
        // with the text "a". The case travels in the text alone, and no Shift is sent.
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&stage, &press);
        QCoreApplication::sendEvent(&stage, &release);
        QCoreApplication::processEvents();
    }
}

void jogadores(const Sessao &s)
{
    Main &main = s.main();
    // The path and the shown screen are set separately: first the step is pushed, then
    // gotoAndStop() brings up its screen.
    Main::caminho.push_back({&main, QStringLiteral("NewUser")});
    main.gotoAndStop(QStringLiteral("NewUser"));
    NewUserMovie *form = procura<NewUserMovie>(s.scene());
    s.clock.advance(1000);
    s.shots.shoot(QStringLiteral("new-player"));
    form->seguinteBut->click();
    form->seguinteBut->click();
    s.clock.advance(500);
    escreve(s.app.stage, QStringLiteral("Maria Beatriz Santos"));
    s.clock.advance(500);
    s.shots.shoot(QStringLiteral("new-player-typed"));

    // Cuts the path back to its first step, dropping the form's. No button is pressed after the
    // typing, so the players come from juntaJogadores() and not from the form.
    Main::caminho = {Main::caminho.front()};
    juntaJogadores();
    // The players and the selection are in place before Home is entered, so that the screen comes
    // up with them.
    UsersMenu::kSelected = 3;
    main.gotoAndStop(QStringLiteral("Home"));
    s.clock.advance(1000);
    s.shots.shoot(QStringLiteral("home-players"));
    main.UsersMenuInst->UsersItem[3]->butDel->click();
    s.clock.advance(500);
    s.shots.shoot(QStringLiteral("delete-confirmation"));
    // The question is thrown away unanswered, so nobody is deleted and the player indexes used
    // below still hold.
    Clip::discard(main.child(QStringLiteral("cortina")));
    // The folder is made up for the picture; this run keeps its data in a temporary one.
    Aviso::umaVez(14, QStringLiteral("/home/ana/.local/share/Numbix/Numbix"));
    s.clock.advance(500);
    s.shots.shoot(QStringLiteral("notice-not-saved"));
    Clip::discard(main.child(QStringLiteral("aviso")));
    UsersMenu::kSelected = 5;
    main.gotoAndStop(QStringLiteral("Home"));
    s.clock.advance(1000);
    s.shots.shoot(QStringLiteral("home-long-name"));

    // Player 1 got no ratings from juntaJogadores() and player 2 got them all, which gives the two
    // looks of the list. Games is pushed on the path once, since the second visit changes the
    // player and not the place.
    Main::userSelected = 1;
    Main::caminho.push_back({&main, QStringLiteral("Games")});
    main.gotoAndStop(QStringLiteral("Games"));
    s.clock.advance(1000);
    s.shots.shoot(QStringLiteral("games-list-new-player"));
    Main::userSelected = 2;
    main.gotoAndStop(QStringLiteral("Games"));
    s.clock.advance(1000);
    s.shots.shoot(QStringLiteral("games-list"));
}

// The kit's screens, on the stand-in game opened from the games list of the player `userSelected`.
JogoExemplo *abreJogo(const Sessao &s)
{
    // The first item of the list fills the first loader, which is read after the wait. The cast
    // holds only while the name Soma makes a JogoExemplo, so kit() registers it before calling
    // this. The loader keeps the game; the caller gets a plain pointer.
    procura<ListaJogos>(s.scene())->gamesItems[0]->but->click();
    s.clock.advance(1000);
    return static_cast<JogoExemplo *>(s.main().loaders[0].data());
}

void kit(const Sessao &s)
{
    Modulos::regista(QStringLiteral("Soma"), [] { return new JogoExemplo; });
    JogoExemplo *jogo = abreJogo(s);
    s.shots.shoot(QStringLiteral("level-chooser"));
    Main::backStep();
    Main::userSelected = 1;
    s.main().gotoAndStop(QStringLiteral("Games"));
    s.clock.advance(1000);
    // The result is not taken: the steps below go on with the first pointer, and so count on the
    // loader keeping the same game between the two openings.
    abreJogo(s);
    s.shots.shoot(QStringLiteral("level-chooser-new-player"));

    procura<LevelChooser>(jogo)->niveis[2]->but->click();
    for (bool certo : {true, true, false})
        jogo->responde(certo);
    s.clock.advance(4500);
    s.shots.shoot(QStringLiteral("playing"));

    for (int pontos = 0; pontos <= 4; ++pontos) {
        // Each round first leaves the level still open, the "playing" one at the start and the
        // previous result afterwards, then enters level 2 again from the chooser.
        Main::backStep();
        procura<LevelChooser>(jogo)->niveis[1]->but->click();
        jogo->acabaCom(pontos);
        s.clock.advance(1200);
        s.shots.shoot(QStringLiteral("result-%1").arg(pontos));
    }
    // The trophy picture wants the top rating everywhere. With five levels, say, this stores 4 for
    // levels 1 to 4, and the fifth is then played to a 4. Level numbers start at 1 but niveis at
    // 0, hence the index nNiveis() - 1.
    for (int nivel = 1; nivel < jogo->nNiveis(); ++nivel)
        jogo->guardaPontuacao(nivel, 4);
    Main::backStep();
    procura<LevelChooser>(jogo)->niveis[jogo->nNiveis() - 1]->but->click();
    jogo->acabaCom(4);
    s.clock.advance(1200);
    s.shots.shoot(QStringLiteral("result-trophy"));

    jogo->festejos->gotoAndStop(CelebracaoMovie::kBaloes);
    s.clock.advance(7000);
    s.shots.shoot(QStringLiteral("balloons"));
    jogo->festejos->gotoAndStop(CelebracaoMovie::kConfetis);
    s.clock.advance(2500);
    s.shots.shoot(QStringLiteral("confetti"));

    // The windows over a game, as the games show them.
    Main::backStep();
    procura<LevelChooser>(jogo)->niveis[0]->but->click();
    s.clock.advance(1000);
    jogo->showMess(Textos::txtsMaiorMenorIgual.value(0));
    s.clock.advance(400);
    s.shots.shoot(QStringLiteral("message-window"));
    // Needs the message window still open, as the marker points at its close button.
    jogo->chamaAtencaoAqui(procura<MessWindow>(s.scene())->closeBut);
    s.clock.advance(500);
    s.shots.shoot(QStringLiteral("attention-marker"));
    jogo->RemoveCortina();

    // The curtain hangs on the game and the help window on the curtain, so they go with it; the
    // high Z value lifts the curtain over the game's own pieces.
    auto *cortina = new Cortina({}, jogo);
    cortina->setZValue(50);
    auto *ajuda = new HelpMovieWindow({}, cortina);
    ajuda->setPos(240, 400);
    ajuda->setAnimacao(new AjudaExemplo);
    s.clock.advance(400);
    s.shots.shoot(QStringLiteral("help-window"));
}

// Fills every hidden box with its right number, as the child would.
void respondeCerto(JogoAritmetico *jogo)
{
    for (NumberMovie *box : std::as_const(jogo->conta->num_mcs))
        if (jogo->conta->butEditaveis.contains(box->but)) {
            // A box's ordem is its place in valores. The illustration is told as well as the box,
            // so that the picture agrees with the sum.
            box->setNewValor(jogo->conta->valores[box->ordem]);
            jogo->ilustracao->mudaNumero(jogo->conta->valores[box->ordem], box->ordem);
        }
}

void aritmetica(const Sessao &s)
{
    Main &main = s.main();
    Clip::discard(main.loaders[0]);
    main.loaders[0] = nullptr;
    Registo::limpa();
    registaJogos();
    const QStringList nomes{QStringLiteral("addition"), QStringLiteral("subtraction"), QStringLiteral("multiplication"),
                            QStringLiteral("division")};
    // One index serves for the list item, the loader and the picture's name, so nomes must keep
    // the order in which registaJogos() lists the four operations.
    for (int j = 0; j < 4; ++j) {
        Main::caminho = {Main::caminho.front(), {&main, QStringLiteral("Games")}};
        main.gotoAndStop(QStringLiteral("Games"));
        procura<ListaJogos>(s.scene())->gamesItems[j]->but->click();
        s.clock.advance(1000);
        auto *jogo = static_cast<JogoAritmetico *>(main.loaders[size_t(j)].data());
        procura<LevelChooser>(jogo)->niveis[0]->but->click();
        s.clock.advance(1500);
        s.shots.shoot(nomes[j] + QStringLiteral("-help"));
        Main::backStep();
        // Division is shown on level 5, the others on level 3.
        procura<LevelChooser>(jogo)->niveis[j == 3 ? 4 : 2]->but->click();
        s.clock.advance(2500);
        s.shots.shoot(nomes[j] + QStringLiteral("-boards"));
        if (j == 3) {
            respondeCerto(jogo);
            jogo->validarAccao();
            // A short wait on purpose: the boards are caught while they are being taken away.
            s.clock.advance(130);
            s.shots.shoot(QStringLiteral("boards-removed"));
            Main::backStep();
            procura<LevelChooser>(jogo)->niveis[3]->but->click();
            s.clock.advance(1500);
            s.shots.shoot(QStringLiteral("division-remainder"));
            jogo->conta->butEditavel->click();
            s.clock.advance(400);
            s.shots.shoot(QStringLiteral("choice-window"));
        }
        // Two steps back, from the level to the chooser and from there to the games list. Division
        // opened further levels above, but left each one before the next.
        Main::backStep();
        Main::backStep();
        s.clock.advance(1000);
    }
}

void compara(const Sessao &s)
{
    // The selected player is still the one kit() left, index 1. The game is index 4, the fifth
    // that registaJogos() lists.
    Main &main = s.main();
    // A medal on level 6 opens level 7, the first with measures.
    (*(*Main::listaUsers.at(size_t(Main::userSelected)).getDadosAll())[4].list()->at(0).list())[5] = Valor(1);
    Main::caminho = {Main::caminho.front(), {&main, QStringLiteral("Games")}};
    main.gotoAndStop(QStringLiteral("Games"));
    procura<ListaJogos>(s.scene())->gamesItems[4]->but->click();
    s.clock.advance(1000);
    auto *jogo = static_cast<MaiorMenorIgual *>(main.loaders[4].data());
    // Takes the level as the child counts it, so level 7 is niveis[6]. The curtain that may cover
    // the board is removed, since the shots are of the board itself.
    const auto joga = [&](int nivel) {
        procura<LevelChooser>(jogo)->niveis[nivel - 1]->but->click();
        s.clock.advance(1200);
        jogo->RemoveCortina();
    };
    // Docks the right sign on the first `quantos` comparisons, as the child's drags do.
    const auto docka = [&](int quantos, bool certo) {
        // Each comparison takes the first free sign that fits: with certo true one whose
        // compStatus equals its own, with false one that differs. Asking for more comparisons than
        // the board has simply stops at the last.
        for (int i = 0; i < quantos && i < jogo->compMcs.size(); ++i) {
            ComparaMovie *c = jogo->compMcs[i];
            for (Sinal2 *sinal : std::as_const(jogo->sinaisMcs))
                if (!sinal->hospede && (sinal->compStatus == c->compStatus) == certo) {
                    // Signs are placed in the coordinates of sinais, so the comparison's origin is
                    // mapped there first. The link is then set on both ends, and the sign's end
                    // also marks it as taken for the next comparisons.
                    sinal->setPos(jogo->sinais->mapFromItem(c, QPointF(0, 0)));
                    sinal->hospede = c;
                    c->hospede = sinal;
                    break;
                }
        }
    };
    joga(1);
    s.shots.shoot(QStringLiteral("compare-level-1"));
    Main::backStep();
    joga(2);
    docka(2, true);
    s.shots.shoot(QStringLiteral("compare-signs"));
    docka(4, false);
    jogo->validarAccao();
    s.clock.advance(300);
    s.shots.shoot(QStringLiteral("compare-wrong"));
    Main::backStep();
    joga(7);
    s.shots.shoot(QStringLiteral("compare-measures"));
    Main::backStep();
    Main::backStep();
    s.clock.advance(1000);
}

} // namespace

int Gallery::run(const QString &dir, quint64 seed)
{
    // A folder that cannot be made shows up as failed saves, and so in the exit code.
    QDir().mkpath(dir);
    ManualScheduler clock;
    Random random(seed);
    RecordingSound sound;
    // Installed before the app is built and withdrawn after the inner block has destroyed it, so
    // the app never runs without services.
    Services::install(&clock, &random, &sound);
    // Starts the session with no saved players and leaves the real progress alone; the folder is
    // deleted on return.
    QTemporaryDir data;
    int code = 0;
    {
        Numbix app(data.path());
        app.stage.resize(960, 1600);
        app.stage.show();
        app.stage.activateWindow(); // typing reaches the focused field, as on a desktop
        QCoreApplication::processEvents();
        Shooter shots(app.stage, dir);
        const Sessao sessao{clock, app, shots};
        shell(sessao);
        jogadores(sessao);
        kit(sessao);
        aritmetica(sessao);
        compara(sessao);
        // Asked last, when every screen has been drawn. A single missing piece makes the run
        // return 1 even if all the pictures were saved.
        const QStringList missing = Art::missing();
        for (const QString &id : missing)
            std::fprintf(stderr, "missing artwork: %s\n", qPrintable(id));
        code = shots.ok() && missing.isEmpty() ? 0 : 1;
    }
    // The registrations are not part of the app object, so they would otherwise outlive it.
    Registo::limpa();
    Services::install(nullptr, nullptr, nullptr);
    return code;
}
