#include "Gallery.h"

#include "AnimacaoAjuda.h"
#include "Art.h"
#include "BotaoGeral.h"
#include "Button.h"
#include "Cortina.h"
#include "HelpMovieWindow.h"
#include "JogoBase.h"
#include "Main.h"
#include "ManualScheduler.h"
#include "MenuOp.h"
#include "MessWindow.h"
#include "NewUserMovie.h"
#include "OpcaoGeral.h"
#include "Random.h"
#include "RecordingSound.h"
#include "Services.h"
#include "Startup.h"
#include "Textos.h"
#include "TextInput.h"
#include "TopBar.h"
#include "UserItem.h"
#include "UsersMenu.h"

#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class Shooter {
public:
    Shooter(QGraphicsScene *scene, QString dir) : m_scene(scene), m_dir(std::move(dir)) {}

    bool shoot(const QString &name)
    {
        QImage image(960, 1600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        m_scene->render(&painter, QRectF(0, 0, 960, 1600), m_scene->sceneRect());
        painter.end();
        const QString path = QDir(m_dir).filePath(name + QStringLiteral(".png"));
        const bool ok = image.save(path);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
        m_ok &= ok;
        return ok;
    }
    bool ok() const { return m_ok; }

private:
    QGraphicsScene *m_scene;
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
        for (int f = 1; f <= totalFrames(); ++f)
            onEnter(f, [mascote, f] { mascote->setPos(-120 + 8 * f, -40 * std::abs(std::sin(f * 0.3))); });
    }
};

// Three players: one new, one well on the way through several games, one just started.
void juntaJogadores()
{
    const std::vector<std::pair<int, Lista>> progresso{
        {0, {4, 4, 4, 3, 4, 2, 0, 0}}, {1, {4, 3, 2, 0, 0, 0, 0, 0}}, {2, {4, 4, 4, 4, 4, 4, 4, 4}},
        {4, {2, 1, 0, 0, 0, 0, 0, 0}}, {7, {3, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0}}, {9, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
    Main::listaUsers.push_back(UserDados(QStringLiteral("Ana"), QStringLiteral("2")));
    Main::listaUsers.push_back(UserDados(QStringLiteral("Tomás"), QStringLiteral("5")));
    Main::listaUsers.push_back(UserDados(QStringLiteral("Leonor"), QStringLiteral("7")));
    for (const auto &[jogo, pontos] : progresso)
        *(*Main::listaUsers[2].getDadosAll())[size_t(jogo)].list()->at(0).list() = pontos;
}

} // namespace

int Gallery::run(const QString &dir, quint64 seed)
{
    QDir().mkpath(dir);
    ManualScheduler clock;
    Random random(seed ? seed : 1);
    RecordingSound sound;
    Services::install(&clock, &random, &sound);
    QTemporaryDir data;
    int code = 0;
    {
        Numbix app(data.path());
        Main &main = *app.main;
        Shooter shots(app.stage.stageScene(), dir);

        clock.advance(1200);
        shots.shoot(QStringLiteral("startup"));
        clock.advance(1230); // the logo has handed over and the band is lifting
        shots.shoot(QStringLiteral("transition"));
        clock.advance(1000);
        shots.shoot(QStringLiteral("home"));

        TopBar::menuBut->click();
        clock.advance(500);
        shots.shoot(QStringLiteral("options-menu"));
        main.BarraCima->menuOp->idiomas->nextBut->click();
        main.BarraCima->menuOp->idiomas->nextBut->click();
        main.BarraCima->menuOp->idiomas->nextBut->click();
        clock.advance(1000);
        shots.shoot(QStringLiteral("options-menu-english"));
        main.BarraCima->menuOp->apoios->But->click();
        clock.advance(1000);
        shots.shoot(QStringLiteral("supporters"));
        Main::backStep();
        clock.advance(1000);

        Main::caminho.push_back({&main, QStringLiteral("NewUser")});
        main.gotoAndStop(QStringLiteral("NewUser"));
        for (QGraphicsItem *item : app.stage.stageScene()->items())
            if (auto *form = dynamic_cast<NewUserMovie *>(item)) {
                form->nome->setText(QStringLiteral("Maria"));
                form->seguinteBut->click();
                form->seguinteBut->click();
            }
        clock.advance(1000);
        shots.shoot(QStringLiteral("new-player"));

        Main::caminho = {Main::caminho.front()};
        juntaJogadores();
        UsersMenu::kSelected = 3;
        main.gotoAndStop(QStringLiteral("Home"));
        clock.advance(1000);
        shots.shoot(QStringLiteral("home-players"));
        main.UsersMenuInst->UsersItem[3]->butDel->click();
        clock.advance(500);
        shots.shoot(QStringLiteral("delete-confirmation"));
        Clip::discard(main.child(QStringLiteral("cortina")));

        Main::userSelected = 1;
        Main::caminho.push_back({&main, QStringLiteral("Games")});
        main.gotoAndStop(QStringLiteral("Games"));
        clock.advance(1000);
        shots.shoot(QStringLiteral("games-list-new-player"));
        Main::userSelected = 2;
        main.gotoAndStop(QStringLiteral("Games"));
        clock.advance(1000);
        shots.shoot(QStringLiteral("games-list"));
        Main::backStep();
        clock.advance(1000);

        // The windows over a game view, as the games show them.
        auto *jogo = new JogoBase(main.GameParent);
        main.GameParent->setVisible(true);
        main.BarraCima->configTopBar(Textos::nomesJogos.value(0), Textos::txts.value(6) + QStringLiteral(" 1"),
                                     {true, true, false});
        jogo->showMess(Textos::txtsMaiorMenorIgual.value(0));
        clock.advance(400);
        shots.shoot(QStringLiteral("message-window"));
        for (QGraphicsItem *item : jogo->child(QStringLiteral("cortina"))->childItems())
            if (auto *janela = dynamic_cast<MessWindow *>(item))
                jogo->chamaAtencaoAqui(janela->closeBut);
        clock.advance(500);
        shots.shoot(QStringLiteral("attention-marker"));
        jogo->RemoveCortina();

        auto *cortina = new Cortina({}, jogo);
        auto *ajuda = new HelpMovieWindow({}, cortina);
        ajuda->setPos(240, 400);
        ajuda->setAnimacao(new AjudaExemplo);
        clock.advance(400);
        shots.shoot(QStringLiteral("help-window"));
        const QStringList missing = Art::missing();
        for (const QString &id : missing)
            std::fprintf(stderr, "missing artwork: %s\n", qPrintable(id));
        code = shots.ok() && missing.isEmpty() ? 0 : 1;
    }
    Services::install(nullptr, nullptr, nullptr);
    return code;
}
