#include "app/JogoSozinho.h"
#include "app/Jogos.h"
#include "kit/LevelChooser.h"
#include "kit/NivelItem.h"
#include "balls/AjudaBolas.h"
#include "balls/ApanhaBolas.h"
#include "balls/Boneco.h"
#include "balls/CampoDeBolas.h"
#include "balls/ComandLines.h"
#include "balls/PainelDeControlo.h"
#include "kit/Registo.h"
#include "kit/ResultadoMovie.h"
#include "pieces/ChamarAtencao.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/MessWindow.h"
#include "pieces/Sons.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/TopBar.h"
#include "support/JogoRegistado.h"
#include "Planeador.h"

#include <QTest>

using namespace balls;

namespace {

constexpr int kJogo = 7;

struct Fixture : JogoRegistado<ApanhaBolas> {
    explicit Fixture(quint64 seed = 7) : JogoRegistado(kJogo, QStringLiteral("Rui"), seed) {}

    // Every button the child presses, by touch, or with the keyboard alone when `teclas` is set.
    void toca(const QGraphicsItem *item)
    {
        if (auto *b = dynamic_cast<const Button *>(item); b && teclas)
            carrega(b);
        else
            Toque::click(stage.get(), item);
    }
    bool teclas = false;
    PainelDeControlo *painel() const { return jogo->painel; }
    ComandLines *linhas() const { return jogo->painel->linhasDeComandos; }
    // Starts a level and closes what it opens first (the instruction, a help window), as a
    // child does who only wants to play.
    void joga(int k)
    {
        rota().escolheNivel(jogo, k);
        env.clock.advance(600);
        rota().fechaJanelas(jogo);
    }
    // Writes the program with the panel's buttons, line after line.
    void escreve(const QList<QList<Item>> &programa)
    {
        for (int l = 0; l < programa.size(); ++l) {
            if (l > 0)
                toca(linhas()->enterBut);
            for (const Item &item : programa[l]) {
                if (item.repeticao())
                    for (int n = 1; n < item.vezes; ++n)
                        toca(painel()->repeatBut);
                else
                    toca(item.comando == Comando::Frente  ? painel()->frontBut
                         : item.comando == Comando::RodaD ? painel()->rotDBut
                                                          : painel()->rotEBut);
            }
        }
        env.clock.advance(400);
    }
    // OK, and the run to its end.
    void corre()
    {
        toca(jogo->okButInst);
        for (int i = 0; i < 20000 && !jogo->avancarBut->isVisible(); ++i)
            env.clock.advance(100);
        QVERIFY(jogo->avancarBut->isVisible());
    }
    void proximo()
    {
        toca(jogo->avancarBut);
        env.clock.advance(1500);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("Final"));
        toca(procura<ResultadoMovie>(jogo)->avancarBut);
        rota().espera(Rota::kAssenta);
    }
    Valor campo() const { return (*Main::listaUsers[1].getDadosAll())[kJogo]; }
    int pontos(int nivel) const { return int(campo().list()->at(0).list()->at(size_t(nivel - 1)).toDouble()); }
    int tocou(const Som &som) const { return int(env.sound.files().count(som.ficheiro)); }
};

QList<QList<Item>> programa(std::initializer_list<QList<Item>> linhas) { return linhas; }
const Item F{Comando::Frente};
const Item E{Comando::RodaE};
const Item D{Comando::RodaD};

} // namespace

class TestApanhaBolas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A child writes each level's program with the panel's buttons, runs it and moves on: every
    // level is won, and the record holds 4 for each, its "buddy" untouched.
    void aChildWinsEveryLevel()
    {
        Fixture f;
        QVERIFY(f.jogo);
        for (int nivel = 1; nivel <= Niveis::kNiveis; ++nivel) {
            f.joga(nivel);
            const QList<QList<Item>> p = planeia(nivel, f.jogo->layout);
            f.escreve(p);
            QCOMPARE(f.painel()->flatList.size(), f.linhas()->programa().nComandos());
            QCOMPARE(f.linhas()->programa().linhas(), p);
            const int certos = f.tocou(Sons::somCerto);
            f.corre();
            QCOMPARE(f.jogo->cena->corrida()->fim(), Corrida::Fim::Apanhou);
            QCOMPARE(f.tocou(Sons::somCerto) - certos, int(f.jogo->layout.listaPts.size()));
            QCOMPARE(f.jogo->cena->boneco->currentLabel(), Campo::nome(f.jogo->cena->boneco->estado) + "Alegre");
            f.proximo();
            QCOMPARE(f.pontos(nivel), 4);
            QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        }
        QCOMPARE(f.campo().list()->at(1).toText(), QStringLiteral("buddy"));
    }

    // A child with a keyboard and no pointer writes the program of level 3 with the panel's
    // buttons, runs it and moves on, never touching the screen.
    void aLevelPlayedWithKeysOnly()
    {
        Fixture f;
        f.teclas = true;
        QVERIFY(f.rota().escolheNivel(f.jogo, 3));
        f.fechaComTeclas();
        f.escreve(planeia(3, f.jogo->layout));
        f.corre();
        QCOMPARE(f.jogo->cena->corrida()->fim(), Corrida::Fim::Apanhou);
        f.proximo();
        QCOMPARE(f.pontos(3), 4);
    }

    // Walking off the field completes the step off it, then loses; so does a program too short;
    // a level won once keeps its 4.
    void lostRunsScoreZero_data()
    {
        QTest::addColumn<QList<QList<Item>>>("prog");
        QTest::addColumn<int>("fim");
        QTest::addColumn<QPoint>("celula");
        QTest::addColumn<QString>("registo");
        QTest::newRow("off the field") << programa({{E}, {F, Item::repete(5)}}) << int(Corrida::Fim::SaiuFora)
                                       << QPoint(0, -5) << "Saiu fora!";
        QTest::newRow("too short") << programa({{E, F}}) << int(Corrida::Fim::Faltam) << QPoint(0, -1)
                                   << "Não apanhou as bolas todas!";
    }
    void lostRunsScoreZero()
    {
        QFETCH(QList<QList<Item>>, prog);
        QFETCH(int, fim);
        QFETCH(QPoint, celula);
        QFETCH(QString, registo);
        Fixture f;
        f.joga(1);
        f.escreve({{F, F, F}});
        QTest::ignoreMessage(QtDebugMsg, "Fim! Parabéns!");
        f.corre();
        f.proximo();
        f.joga(1);
        f.escreve(prog);
        QTest::ignoreMessage(QtDebugMsg, qPrintable(registo));
        f.corre();
        const CampoDeBolas *cena = f.jogo->cena;
        QCOMPARE(int(cena->corrida()->fim()), fim);
        QCOMPARE(cena->corrida()->celula(), celula);
        QCOMPARE(cena->boneco->pos(), Campo::posicao(celula));
        QCOMPARE(cena->boneco->currentLabel(), QStringLiteral("frenteTriste"));
        QCOMPARE(f.tocou(Sons::somOoooh), 1);
        f.proximo();
        QCOMPARE(f.pontos(1), 4);
        QCOMPARE(f.jogo->classificacao(), 0);
    }

    // After the run only next leaves, and it stores the score: the back key is taken and does
    // nothing (on a phone it would have closed the app), and the level chooser has back again.
    void theBackKeyWaitsForNextAfterARun()
    {
        Fixture f;
        f.joga(2);
        f.escreve(planeia(2, f.jogo->layout));
        f.corre();
        QVERIFY(TopBar::backBut->isVisible());
        QVERIFY(!TopBar::helpBut->isVisible());
        for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Back})
            QTest::keyClick(f.stage.get(), k);
        f.env.clock.advance(1000);
        QVERIFY(f.stage->isVisible());
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("jogo"));
        f.proximo();
        QCOMPARE(f.pontos(2), 4);
        QVERIFY(TopBar::backBut->inputEnabled());
        QTest::keyClick(f.stage.get(), Qt::Key_Escape);
        f.rota().espera(Rota::kAssenta);
        QCOMPARE(f.main->currentLabel(), QStringLiteral("Games"));
    }

    // Run alone, without a top bar, Escape after the run is ignored as well.
    void theGameAloneWaitsForNextToo()
    {
        TestEnv env;
        registaJogos();
        QTemporaryDir dados;
        JogoSozinho sozinho(QStringLiteral("ApanhaBolas"), dados.path());
        auto *jogo = static_cast<ApanhaBolas *>(sozinho.jogo);
        sozinho.stage.resize(480, 800);
        sozinho.stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sozinho.stage));
        env.clock.advance(100);
        Toque::click(&sozinho.stage, procura<LevelChooser>(jogo)->niveis[2]->but);
        env.clock.advance(1000);
        for (int i = 0; i < 3; ++i)
            Toque::click(&sozinho.stage, jogo->painel->frontBut);
        Toque::click(&sozinho.stage, jogo->okButInst);
        env.clock.advance(60000);
        QVERIFY(jogo->avancarBut->isVisible());
        QTest::keyClick(&sozinho.stage, Qt::Key_Escape);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("jogo"));
        Toque::click(&sozinho.stage, jogo->avancarBut);
        env.clock.advance(1500);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("Final"));
        QTest::keyClick(&sozinho.stage, Qt::Key_Escape);
        QCOMPARE(jogo->currentLabel(), QStringLiteral("inicio"));
        Registo::limpa();
    }

    // Between the run's ticks the robot slides on, frame by frame, and stands on its cell at the end.
    void theRobotWalksRatherThanHops()
    {
        Fixture f;
        f.joga(2); // no marker on this level, whose pulse would keep the frame tick going
        f.escreve({{F}});
        f.toca(f.jogo->okButInst);
        const Boneco *boneco = f.jogo->cena->boneco;
        QList<qreal> xs;
        for (int i = 0; i < 9; ++i) {
            f.env.clock.advance(Scheduler::kFrameMs);
            xs << boneco->x();
        }
        QVERIFY(std::is_sorted(xs.cbegin(), xs.cend()));
        QVERIFY(xs.count(xs[4]) == 1); // a new place at every frame while it walks
        f.corre();
        QCOMPARE(boneco->pos(), Campo::posicao({1, 0}));
        QVERIFY(!f.env.clock.frameTicking());
    }

    // Back in the middle of a step or a turn: nothing of the run happens afterwards.
    void backDuringARunEndsIt_data()
    {
        QTest::addColumn<QList<QList<Item>>>("prog");
        QTest::addColumn<int>("ms");
        QTest::newRow("mid-step") << programa({{F, F, F}}) << 450;
        QTest::newRow("mid-turn") << programa({{E, D, F, F, F}}) << 150;
    }
    void backDuringARunEndsIt()
    {
        QFETCH(QList<QList<Item>>, prog);
        QFETCH(int, ms);
        Fixture f;
        f.joga(1);
        f.escreve(prog);
        f.toca(f.jogo->okButInst);
        f.env.clock.advance(ms);
        QPointer<CampoDeBolas> cena = f.jogo->cena;
        QVERIFY(cena->aCorrer());
        f.toca(TopBar::backBut);
        const QStringList antes = f.env.sound.files();
        f.rota().espera(30000);
        QVERIFY(!cena);
        for (const Som *som : {&Sons::somCerto, &Sons::somYay, &Sons::somOoooh})
            QVERIFY(!f.env.sound.files().mid(antes.size()).contains(som->ficheiro));
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        QCOMPARE(f.pontos(1), 0);
    }

    // Random presses on whatever the panel offers: the display, the program and the buttons
    // never disagree, and the forward presses left are the limit less the forward items.
    void theViewFollowsTheProgramUnderAnyPresses()
    {
        for (int nivel : {1, 6, 12}) {
            Fixture f{quint64(nivel)};
            f.joga(nivel);
            Random r(quint64(nivel) * 31);
            PainelDeControlo *p = f.painel();
            ComandLines *l = f.linhas();
            for (int i = 0; i < 400; ++i) {
                QList<Button *> botoes{p->frontBut, p->rotEBut, p->rotDBut, p->repeatBut, p->undoBut, l->enterBut, l->delBut};
                for (int k = 0; k < l->linesMovies.size(); ++k)
                    if (l->lineBut(k)->isVisible())
                        botoes << l->lineBut(k);
                Button *b = botoes[int(r.real() * botoes.size())];
                if (b->inputEnabled())
                    f.toca(b);
                const Programa &prog = l->programa();
                QVERIFY(prog.linhas().size() <= Programa::kMaxLinhas);
                QCOMPARE(l->linesMovies.size(), prog.linhas().size());
                QCOMPARE(p->flatMovies.size(), p->flatList.size());
                QCOMPARE(p->flatList.size(), prog.nComandos());
                QVERIFY(prog.nComandos() <= Programa::kMaxComandos);
                for (Clip *c : p->flatMovies)
                    QVERIFY(c && l->isAncestorOf(c));
                int frentes = 0;
                for (const QList<Item> &linha : prog.linhas())
                    frentes += int(linha.count(F));
                const int limite = f.jogo->maxFrenteCliques();
                QCOMPARE(p->clicsRestantes(), limite < 0 ? -1 : limite - frentes);
                QCOMPARE(p->clicsFrenteTexto->plain().toInt(), qMax(0, p->clicsRestantes()));
                QCOMPARE(p->maxClicsShowInfo2->isVisible(), p->clicsRestantes() == 0);
                const Estados e = prog.estados();
                QCOMPARE(p->frontBut->inputEnabled(), e.frente);
                QCOMPARE(p->rotDBut->inputEnabled(), e.roda);
                QCOMPARE(p->repeatBut->inputEnabled(), e.repetir);
                QCOMPARE(l->enterBut->inputEnabled(), e.mudaLinha);
                QCOMPARE(p->undoBut->inputEnabled(), e.apagaLinha);
                QCOMPARE(f.jogo->okButInst->inputEnabled(), e.apagaLinha);
                QCOMPARE(l->fundoDaBarra->y(), Linhas::dH * prog.linhaActual());
            }
        }
    }

    // The display's pictures: a repeat's label wraps what it repeats, a long line is shrunk to
    // fit, and the run lights the command it does.
    void theDisplayDrawsTheProgram()
    {
        Fixture f;
        f.joga(3);
        f.escreve({{F, F, Item::repete(3)}});
        const QList<QGraphicsItem *> rotulo = f.linhas()->picture(0, 2)->childItems();
        QCOMPARE(static_cast<TextField *>(rotulo[0])->plain(), QStringLiteral("3 x ("));
        QCOMPARE(static_cast<TextField *>(rotulo[1])->plain(), QStringLiteral(")  "));
        QCOMPARE(f.painel()->flatList.size(), 6);
        // A picture's bounds take in the room left for its outline.
        const qreal contorno = Art::kMargem;
        QVERIFY(mostrado(rotulo[1]).left() > mostrado(f.linhas()->picture(0, 1)).right() - contorno);
        QVERIFY(mostrado(rotulo[0]).right() < mostrado(f.linhas()->picture(0, 0)).left() + contorno);

        f.toca(f.linhas()->enterBut);
        for (int i = 0; i < 16; ++i)
            f.toca(f.painel()->rotDBut);
        QVERIFY(f.linhas()->programa().cheia(1));
        QVERIFY(!f.painel()->rotDBut->inputEnabled());
        const QRectF linha = mostrado(f.linhas()->linesMovies[1]->child(QStringLiteral("colMovs")));
        QVERIFY(mostrado(f.painel()->visor).contains(linha));
        QVERIFY(linha.right() - contorno < mostrado(f.linhas()->enterBut).left() + contorno);

        f.toca(f.jogo->okButInst);
        f.env.clock.advance(150);
        QCOMPARE(f.linhas()->picture(0, 0)->currentFrame(), 2);
        QCOMPARE(f.linhas()->picture(0, 1)->currentFrame(), 1);
        f.env.clock.advance(1200);
        QCOMPARE(f.linhas()->picture(0, 0)->currentFrame(), 1);
        QCOMPARE(f.linhas()->picture(0, 1)->currentFrame(), 2);
        QVERIFY(!f.painel()->frontBut->inputEnabled());
        QVERIFY(!f.linhas()->lineBut(0)->inputEnabled());
    }

    // Help asked for over the first level's instruction shows the instruction again, and one
    // help window after it, which still leads to the marker on forward.
    void helpOverTheInstructionLeadsToOneHelpWindow()
    {
        Fixture f;
        f.rota().escolheNivel(f.jogo, 1);
        f.env.clock.advance(600);
        f.toca(TopBar::helpBut);
        f.env.clock.advance(400);
        f.toca(procura<MessWindow>(f.jogo)->closeBut);
        f.env.clock.advance(400);
        int janelas = 0;
        for (QGraphicsItem *item : f.stage->scene()->items())
            janelas += bool(dynamic_cast<HelpMovieWindow *>(item));
        QCOMPARE(janelas, 1);
        f.toca(procura<HelpMovieWindow>(f.jogo)->closeBut);
        f.env.clock.advance(400);
        QVERIFY(!f.jogo->child(QStringLiteral("cortina")));
        int marcadores = 0;
        for (QGraphicsItem *item : f.stage->scene()->items())
            marcadores += dynamic_cast<ChamarAtencao *>(item) && item->pos() == f.painel()->frontBut->pos();
        QCOMPARE(marcadores, 1);
    }

    // The first level teaches: the instruction, then the help animation, then a marker on
    // forward; the first command brings a marker to OK, and the run's end one to next.
    void theFirstLevelShowsTheWay()
    {
        Fixture f;
        f.rota().escolheNivel(f.jogo, 1);
        f.env.clock.advance(600);
        auto marcadores = [&f](const QGraphicsItem *sobre) {
            int n = 0;
            for (QGraphicsItem *item : f.stage->scene()->items())
                n += dynamic_cast<ChamarAtencao *>(item) && item->parentItem() == sobre->parentItem() &&
                     item->pos() == sobre->pos();
            return n;
        };
        f.toca(procura<MessWindow>(f.jogo)->closeBut);
        f.env.clock.advance(400);
        auto *ajuda = procura<HelpMovieWindow>(f.jogo);
        QVERIFY(ajuda);
        auto *anim = procura<HelpAnim1>(ajuda);
        f.toca(ajuda->reiniciarBut);
        f.env.clock.advance(1000);
        QVERIFY(anim->mao->pos() != QPointF(140, 125));
        for (int i = 0; i < 200 && !ajuda->reiniciarBut->isVisible(); ++i)
            f.env.clock.advance(100);
        QVERIFY(ajuda->reiniciarBut->isVisible());
        QCOMPARE(anim->linhas->programa().nComandos(), 5);
        QVERIFY(anim->campo->corrida()->fim() == Corrida::Fim::Apanhou);
        f.toca(ajuda->closeBut);
        f.env.clock.advance(400);
        QCOMPARE(marcadores(f.painel()->frontBut), 1);
        QVERIFY(!procura<HelpMovieWindow>(f.jogo));
        f.escreve({{F}});
        QCOMPARE(marcadores(f.jogo->okButInst), 1);
        for (TextField *legenda : f.painel()->legendasBotoes)
            QVERIFY(legenda->isVisible());
        f.corre();
        QCOMPARE(marcadores(f.jogo->avancarBut), 1);
    }
};

QTEST_MAIN(TestApanhaBolas)
#include "tst_apanhabolas.moc"
