#include "bench/Benches.h"

#include "adultos/Cantinho.h"
#include "adultos/TabelaDaTurma.h"
#include "shell/Main.h"
#include "support/TestEnv.h"

#include "arithmetic/ilustracoes/Ilustracao.h"
#include "arithmetic/JogoAritmetico.h"
#include "bench/ClockedApp.h"
#include "bench/Figures.h"
#include "balls/ApanhaBolas.h"
#include "balls/CampoDeBolas.h"
#include "balls/ComandLines.h"
#include "balls/PainelDeControlo.h"
#include "choices/BarraDeTempo.h"
#include "kit/NumbOpWind.h"
#include "treasure/CaixaDeResposta.h"
#include "treasure/ProcurarTesouro.h"
#include "choices/Boneco.h"
#include "fractions/Bolo.h"
#include "fractions/FraccesChocolate.h"
#include "fractions/PainelDeFraccoes.h"
#include "choices/Prateleira.h"
#include "choices/QuantasEscolhas.h"
#include "kit/CelebracaoMovie.h"
#include "money/BrincarComDinheiro.h"
#include "money/CaixaIn.h"
#include "money/MoneySource.h"
#include "money/Nota.h"
#include "money/OpenMoney.h"
#include "pieces/AnimacaoAjuda.h"
#include "pieces/Cortina.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/MessWindow.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/RecordingSound.h"
#include "shell/LumeraMovie.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

using namespace arithmetic;

namespace {

constexpr double kFrameBudgetMs = 16;
constexpr double kFrameBudget = timesRef(kFrameBudgetMs);
constexpr int kStillFrames = 20;

// Paints the whole window into an image of its size, the way the view paints a frame, and
// says how much CPU that took.
class Camera {
public:
    explicit Camera(Stage &stage) : m_stage(stage), m_image(stage.size(), QImage::Format_ARGB32_Premultiplied) {}

    double frame()
    {
        const double before = processCpuMs();
        // The widget's own render runs the view's paint event, caches and all.
        m_stage.QWidget::render(&m_image);
        return processCpuMs() - before;
    }

private:
    Stage &m_stage;
    QImage m_image;
};

// The first level of the module `name`, entered from the games list of the first player.
JogoBase *playFirstLevel(ClockedApp &c, const QString &name)
{
    JogoBase *jogo = c.rota.abre(1, placeOf(name));
    c.playLevel(jogo, 1);
    return jogo;
}

// A screen where nothing moves: the same picture painted again and again.
Figure still(const QString &what, Camera &camera)
{
    Figure f{what, QStringLiteral("CPU ms"), {}, kFrameBudget, {}};
    const double first = camera.frame();
    for (int i = 0; i < kStillFrames; ++i)
        f.samples.push_back(camera.frame());
    f.note = QStringLiteral("its first frame %1 ms").arg(first, 0, 'f', 1);
    return f;
}

// A finger on the window at a scene point, pressing, moving while pressed, or lifted.
void dedo(Stage &stage, QEvent::Type type, QPointF at)
{
    const QPointF local = stage.mapFromScene(at);
    QMouseEvent e(type, local, stage.viewport()->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(stage.viewport(), &e);
}

// The carousel following a finger that swipes a card and a bit to the left, a frame a step: the
// neighbour cards change size as they pass the centre.
Figure swipe(const QString &what, Stage &stage, Camera &camera)
{
    Figure f{what, QStringLiteral("CPU ms"), {}, kFrameBudget, {}};
    const auto send = [&stage](QEvent::Type type, QPointF at) { dedo(stage, type, at); };
    QPointF finger(400, 430);
    send(QEvent::MouseButtonPress, finger);
    for (int i = 0; i < 30; ++i) {
        finger.rx() -= 8;
        send(QEvent::MouseMove, finger);
        f.samples.push_back(camera.frame());
    }
    send(QEvent::MouseButtonRelease, finger);
    return f;
}

// The grown-ups' corner's class table, as its gate opens: the table made (every child's stars
// read) and its first frame painted; then frames while a finger drags its column.
void classTable(const Bench &b, ClockedApp &c, Camera &camera)
{
    Main &main = *c.app.main;
    Figure opening{QStringLiteral("grown-ups' corner, class table of %1 players, made and first painted").arg(Main::listaUsers.size() - 1),
                   QStringLiteral("CPU ms"), {}, kFrameBudget, {}};
    adultos::Cantinho *cantinho = nullptr;
    for (int i = 0; i < kStillFrames; ++i) {
        Main::caminho = {Main::caminho.front(), {&main, QStringLiteral("Adultos")}};
        main.gotoAndStop(QStringLiteral("Adultos"));
        cantinho = procura<adultos::Cantinho>(&main);
        const double before = processCpuMs();
        cantinho->gotoAndStop(QStringLiteral("turma")); // what the gate does once it is passed
        opening.samples.push_back(processCpuMs() - before + camera.frame());
    }
    b.report.add(opening);
    c.rota.espera(Rota::kAssenta);
    Figure drag{QStringLiteral("grown-ups' corner, class table of %1 players, its column following a finger").arg(Main::listaUsers.size() - 1),
                QStringLiteral("CPU ms"), {}, kFrameBudget, {}};
    QPointF finger = Toque::centre(cantinho->tabela->linha(8));
    dedo(c.app.stage, QEvent::MouseButtonPress, finger);
    for (int i = 0; i < 30; ++i) {
        finger.ry() -= 12;
        c.rota.espera(Scheduler::kFrameMs);
        dedo(c.app.stage, QEvent::MouseMove, finger);
        drag.samples.push_back(camera.frame());
    }
    dedo(c.app.stage, QEvent::MouseButtonRelease, finger);
    b.report.add(drag);
    Main::caminho = {Main::caminho.front()};
    main.gotoAndStop(QStringLiteral("Home"));
}

// Frame after frame of falling confetti, each painted whole, until the showers are over:
// the frames during which at least `atLeast` pieces were in flight.
Figure shower(const QString &what, ClockedApp &c, Camera &camera, const QList<CelebracaoMovie *> &showers, int atLeast)
{
    Figure f{what, QStringLiteral("CPU ms"), {}, kFrameBudget, {}};
    int peak = 0;
    for (int t = 0; t < 15000; t += Scheduler::kFrameMs) {
        c.rota.espera(Scheduler::kFrameMs);
        int inFlight = 0;
        for (const CelebracaoMovie *s : showers)
            inFlight += s->emVoo();
        const double cost = camera.frame();
        peak = qMax(peak, inFlight);
        if (inFlight >= atLeast)
            f.samples.push_back(cost);
    }
    f.note = QStringLiteral("%1 pieces in flight at the most, %2 frames").arg(peak).arg(f.samples.size());
    return f;
}

void result(const Bench &b, ClockedApp &c, Camera &camera)
{
    JogoBase *jogo = playFirstLevel(c, QStringLiteral("Soma"));
    const int nivel = CelebracaoMovie::kMaxConfetis / 15;
    CelebracaoMovie *festejos = finishLevel(jogo, nivel);
    b.report.add(shower(QStringLiteral("result screen, one shower of %1 confetti, at its fullest").arg(CelebracaoMovie::kMaxConfetis),
                        c, camera, {festejos}, 55));
    // One shower never has all its pieces on the screen at once; three together do.
    QList<CelebracaoMovie *> showers{festejos};
    festejos->gotoAndStop(CelebracaoMovie::kConfetis);
    for (int i = 0; i < 2; ++i) {
        showers << new CelebracaoMovie(nivel, festejos->parentItem());
        showers.back()->gotoAndStop(CelebracaoMovie::kConfetis);
    }
    b.report.add(shower(QStringLiteral("result screen, %1 confetti in flight").arg(CelebracaoMovie::kMaxConfetis), c, camera,
                        showers, CelebracaoMovie::kMaxConfetis));
}

void multiplication(const Bench &b, ClockedApp &c, Camera &camera)
{
    auto *jogo = static_cast<JogoAritmetico *>(playFirstLevel(c, QStringLiteral("Mult")));
    // The fullest picture there is: nine baskets, and 25 oranges chosen for each.
    jogo->ilustracao->setNewIlustracao({9, 25, 225}, {false, true, false});
    jogo->ilustracao->mudaNumero(25, 1);
    b.report.add(still(QStringLiteral("multiplication picture, 9 baskets of 25 oranges"), camera));
}

void division(const Bench &b, ClockedApp &c, Camera &camera)
{
    // The first level shows the picture without boards over it.
    auto *jogo = static_cast<JogoAritmetico *>(playFirstLevel(c, QStringLiteral("Div")));
    jogo->ilustracao->setNewIlustracao({100, 5, 20, 0}, {false, false, true, false});
    b.report.add(still(QStringLiteral("division picture, 100 oranges"), camera));
    jogo->ilustracao->mudaNumero(20, 2);
    b.report.add(still(QStringLiteral("division picture, 100 oranges shared into 5 baskets"), camera));

    auto *cortina = new Cortina({}, jogo);
    cortina->setZValue(50);
    auto *ajuda = new HelpMovieWindow({}, cortina);
    ajuda->setPos(240, 400);
    ajuda->setAnimacao(new AnimacaoAjuda(30));
    c.rota.espera(400);
    b.report.add(still(QStringLiteral("help animation window over the division game"), camera));
}

// The fullest album there is, photo by photo, each frame after a photo joined it measured; then a
// character dragged to and fro over the podium for three seconds while the bar ticks.
void escolhas(const Bench &b, ClockedApp &c, Camera &camera)
{
    auto *jogo = static_cast<choices::QuantasEscolhas *>(c.rota.abre(1, placeOf(QStringLiteral("QuantasEscolhas"))));
    c.playLevel(jogo, 8);
    Figure fotos{QStringLiteral("choices game, the frame after a photo joins the album (23 photos)"), QStringLiteral("CPU ms"), {},
                 kFrameBudget, {}};
    std::vector<double> tirar;
    camera.frame();
    for (int i = 0; i + 1 < jogo->listaFotosAll.size(); ++i) {
        const choices::Escolhas::Foto &foto = jogo->listaFotosAll[i];
        for (int lugar = 0; lugar < foto.size(); ++lugar)
            jogo->coloca(jogo->bonecosPlace->toys[foto[lugar]], lugar);
        const double antes = processCpuMs();
        jogo->fotografa();
        tirar.push_back(processCpuMs() - antes);
        c.rota.espera(Scheduler::kFrameMs);
        fotos.samples.push_back(camera.frame());
    }
    fotos.note = QStringLiteral("taking a photo %1 ms").arg(median(tirar), 0, 'f', 1);
    b.report.add(fotos);

    Figure arrasto{QStringLiteral("choices game, a character dragged while the time bar ticks, 23 photos in the album"),
                   QStringLiteral("CPU ms"), {}, kFrameBudget, {}};
    Stage &stage = c.app.stage;
    const choices::Boneco *boneco = jogo->bonecosPlace->toys.last();
    QPointF p = boneco->but->mapToScene(QPointF(0, 0));
    dedo(stage, QEvent::MouseButtonPress, p);
    const int tiques = jogo->barra->tiques();
    for (int i = 0; i < 90; ++i) {
        p += QPointF((i / 15) % 2 ? -6 : 6, 3 * ((i / 10) % 2 ? -1 : 1));
        dedo(stage, QEvent::MouseMove, p);
        c.rota.espera(Scheduler::kFrameMs);
        arrasto.samples.push_back(camera.frame());
    }
    dedo(stage, QEvent::MouseButtonRelease, p);
    arrasto.note = QStringLiteral("%1 ticks of the bar among the frames").arg(jogo->barra->tiques() - tiques);
    b.report.add(arrasto);
}

void comparison(const Bench &b, ClockedApp &c, Camera &camera)
{
    // Its first level opens with the game's help in a window.
    playFirstLevel(c, QStringLiteral("MaiorMenorIgual"));
    b.report.add(still(QStringLiteral("help window over the comparison game"), camera));
}

}

// A coin carried from its pile over the open wallet towards the counter, a frame a step.
void shop(const Bench &b, ClockedApp &c, Camera &camera)
{
    auto *jogo = static_cast<::money::BrincarComDinheiro *>(playFirstLevel(c, QStringLiteral("BrincarComDinheiro")));
    jogo->RemoveCortina();
    Stage &stage = c.app.stage;
    const auto centre = [](const QGraphicsItem *item) { return item->mapToScene(item->boundingRect().center()); };
    dedo(stage, QEvent::MouseButtonPress, centre(jogo->carteiraAbreFecha->but));
    dedo(stage, QEvent::MouseButtonRelease, centre(jogo->carteiraAbreFecha->but));
    c.rota.espera(400);
    const ::money::MoneySource *carteira = jogo->movCompVend->carteira;
    const QList<::money::Nota *> &pilha = carteira->moneyMovs.back();
    QPointF finger = centre(pilha.back()->but);
    Figure f{QStringLiteral("money game, a note dragged over the open wallet"), QStringLiteral("CPU ms"), {}, kFrameBudget, {}};
    dedo(stage, QEvent::MouseButtonPress, finger);
    for (int i = 0; i < 30; ++i) {
        finger += QPointF(-6, -7);
        dedo(stage, QEvent::MouseMove, finger);
        f.samples.push_back(camera.frame());
    }
    dedo(stage, QEvent::MouseButtonRelease, finger);
    c.rota.espera(1000);
    f.note = c.clock.frameTicking() ? QStringLiteral("the frame tick runs on once it lies still")
                                    : QStringLiteral("no frame tick once it lies still");
    b.report.add(f);
}

// A program of three lines, its pictures lit in turn as the robot walks the field and leaves
// its trail; then the field at rest, which should wake nothing.
void bolas(const Bench &b, ClockedApp &c, Camera &camera)
{
    auto *jogo = static_cast<balls::ApanhaBolas *>(c.rota.abre(1, placeOf(QStringLiteral("ApanhaBolas"))));
    c.playLevel(jogo, 4);
    balls::PainelDeControlo *p = jogo->painel;
    balls::ComandLines *l = p->linhasDeComandos;
    for (Button *botao : {p->frontBut, p->frontBut, p->rotEBut, p->repeatBut, l->enterBut, p->frontBut, p->rotDBut,
                          p->frontBut, p->repeatBut, p->repeatBut, l->enterBut, p->rotEBut, p->frontBut, p->frontBut})
        botao->click();
    c.rota.espera(400);
    jogo->okButInst->click();
    Figure f{QStringLiteral("ball game, a run over the field, three lines of program"), QStringLiteral("CPU ms"), {},
             kFrameBudget, {}};
    for (int i = 0; i < 60 && jogo->cena->aCorrer(); ++i) {
        c.rota.espera(100);
        f.samples.push_back(camera.frame());
    }
    for (int t = 0; t < 120000 && jogo->cena->aCorrer(); t += 100)
        c.rota.espera(100);
    c.rota.espera(2000);
    f.note = jogo->cena->aCorrer() || c.clock.frameTicking() ? QStringLiteral("something still ticks after the run")
                                                             : QStringLiteral("nothing ticks once the run ends");
    b.report.add(f);
}

// The pirate walking to the treasure, slowly, after a wrong distance: every frame of his walk.
void tesouro(const Bench &b, ClockedApp &c, Camera &camera)
{
    auto *jogo = static_cast<treasure::ProcurarTesouro *>(c.rota.abre(1, placeOf(QStringLiteral("ProcurarTesouro"))));
    c.playLevel(jogo, 2);
    jogo->RemoveCortina();
    jogo->Resposta->but->click();
    c.rota.espera(400);
    if (auto *janela = procura<NumbOpWind>(jogo))
        janela->accao(jogo->distMin + 1);
    jogo->okButInst->click();
    Figure f{QStringLiteral("treasure hunt, the pirate walking to the treasure"), QStringLiteral("CPU ms"), {},
             kFrameBudget, {}};
    for (int i = 0; i < 60; ++i) {
        c.rota.espera(Scheduler::kFrameMs * 3);
        f.samples.push_back(camera.frame());
    }
    b.report.add(f);
}

// Two cakes cutting themselves and spreading their chocolate, one of them of 100 slices: every
// frame until both are drawn; then the cakes at rest, which should wake nothing.
void fraccoes(const Bench &b, ClockedApp &c, Camera &camera)
{
    auto *jogo = static_cast<fractions::FraccesChocolate *>(c.rota.abre(1, placeOf(QStringLiteral("FraccesChocolate"))));
    c.playLevel(jogo, 4);
    jogo->RemoveCortina();
    jogo->validarAccao(); // nothing chosen: a message says why, and next follows it
    c.rota.espera(400);
    if (auto *mensagem = procura<MessWindow>(jogo))
        mensagem->closeBut->click();
    c.rota.espera(400);
    jogo->avancarBut->click();
    Figure f{QStringLiteral("chocolate fractions, a cake of 100 slices being cut and spread beside another"),
             QStringLiteral("CPU ms"), {}, kFrameBudget, {}};
    const auto aDesenhar = [jogo] {
        for (const fractions::Bolo *bolo : jogo->conta->lista)
            if (bolo->aTrabalhar())
                return true;
        return false;
    };
    for (int i = 0; i < 120 && aDesenhar(); ++i) {
        c.rota.espera(Scheduler::kFrameMs);
        f.samples.push_back(camera.frame());
    }
    c.rota.espera(2000);
    f.note = aDesenhar() || c.clock.frameTicking() ? QStringLiteral("something still ticks once the cakes are drawn")
                                                   : QStringLiteral("nothing ticks once the cakes are drawn");
    b.report.add(f);
}

// The maker's logo as the app starts, from its first frame through the ticks that play it until
// the home screen takes over, each tick's work and the frame after it: the CPU the logo costs.
// Each of its frames has a frame's budget.
void logo(const Bench &b, RecordingSound &sound)
{
    Figure whole{QStringLiteral("the whole logo, CPU: its first frame and %1 ticks, each painted").arg(LumeraMovie::kFrames - 1),
                 QStringLiteral("CPU ms"), {}, timesRef(LumeraMovie::kFrames * kFrameBudgetMs), {}};
    Figure frame{QStringLiteral("the logo, a tick and its frame"), QStringLiteral("CPU ms"), {}, kFrameBudget, {}};
    std::vector<double> handOver;
    int ticks = 0;
    for (int run = 0; run < b.runs; ++run) {
        ClockedApp c(sound);
        Camera camera(c.app.stage);
        double total = camera.frame();
        for (ticks = 0; ticks < 2 * LumeraMovie::kFrames && c.app.main->LumeraMovieInst; ++ticks) {
            const double before = processCpuMs();
            c.rota.espera(Scheduler::kFrameMs);
            const double cost = processCpuMs() - before + camera.frame();
            total += cost;
            (c.app.main->LumeraMovieInst ? frame.samples : handOver).push_back(cost);
        }
        whole.samples.push_back(total);
    }
    whole.note = QStringLiteral("%1 ticks; the last, which hands over to the home screen and makes it, %2 ms")
                     .arg(ticks)
                     .arg(median(handOver), 0, 'f', 1);
    b.report.add(whole);
    b.report.add(frame);
}

void benchFrames(const Bench &b)
{
    b.report.group(QStringLiteral("Frame cost (one full frame at 960 × 1600)"));
    RecordingSound sound;
    logo(b, sound);
    {
        ClockedApp crowded(sound, 1000);
        Camera camera(crowded.app.stage);
        crowded.toHome();
        b.report.add(still(QStringLiteral("home screen, 1000 players"), camera));
        b.report.add(swipe(QStringLiteral("home screen, 1000 players, the strip following a swipe"), crowded.app.stage, camera));
        classTable(b, crowded, camera);
    }
    ClockedApp c(sound);
    Camera camera(c.app.stage);
    c.toHome();
    b.report.add(still(QStringLiteral("home screen"), camera));
    c.rota.listaDeJogos(1);
    c.rota.espera(Rota::kAssenta);
    b.report.add(still(QStringLiteral("games list"), camera));
    c.rota.abre(1, placeOf(QStringLiteral("Soma")));
    b.report.add(still(QStringLiteral("level chooser"), camera));
    result(b, c, camera);
    multiplication(b, c, camera);
    division(b, c, camera);
    comparison(b, c, camera);
    shop(b, c, camera);
    escolhas(b, c, camera);
    bolas(b, c, camera);
    tesouro(b, c, camera);
    fraccoes(b, c, camera);
}
