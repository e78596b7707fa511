#include "app/Jogos.h"
#include "choices/Album.h"
#include "choices/BarraDeTempo.h"
#include "choices/Boneco.h"
#include "choices/Fotografia.h"
#include "choices/Podio.h"
#include "choices/Prateleira.h"
#include "choices/QuantasEscolhas.h"
#include "kit/Arrasto.h"
#include "kit/Questionwindow.h"
#include "kit/Registo.h"
#include "kit/ResultadoMovie.h"
#include "pieces/ChamarAtencao.h"
#include "pieces/MessWindow.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "platform/TextField.h"
#include "shell/TopBar.h"
#include "support/ShellFixture.h"

#include <QTest>

using namespace choices;

namespace {

constexpr int kJogo = 6;
const QRectF kEcra(0, 0, 480, 800);

struct Fixture : ShellFixture {
    explicit Fixture(const Lista &pontos = {})
    {
        registaJogos();
        start();
        UserDados ana(QStringLiteral("Ana"), QStringLiteral("6"));
        if (!pontos.empty())
            *(*ana.getDadosAll())[kJogo].list()->at(0).list() = pontos;
        Main::listaUsers.push_back(ana);
        toHome();
        jogo = static_cast<QuantasEscolhas *>(rota().abre(1, kJogo));
    }
    ~Fixture() { Registo::limpa(); }

    // Every button the child presses, by touch, or with the keyboard alone when `teclas` is set.
    void toca(const QGraphicsItem *item)
    {
        if (auto *b = dynamic_cast<const Button *>(item); b && teclas)
            QVERIFY2(Teclas::carrega(*stage, b), "the ring never reaches the button");
        else
            Toque::click(stage.get(), item);
    }
    bool teclas = false;
    // Starts a level; its opening message, if it has one, stays open.
    void escolheNivel(int k)
    {
        rota().escolheNivel(jogo, k);
        env.clock.advance(500);
    }
    MessWindow *mensagem() const { return procura<MessWindow>(jogo); }
    void fechaMensagem()
    {
        env.clock.advance(300);
        toca(mensagem()->closeBut);
        env.clock.advance(0);
    }
    // A level as it plays once the child has closed its opening message.
    void joga(int k)
    {
        escolheNivel(k);
        if (mensagem())
            fechaMensagem();
    }
    Boneco *boneco(int k) const { return jogo->bonecosPlace->toys[k]; }
    QPointF lugar(int i) const { return jogo->podio->places[i]->scenePos(); }
    // A finger takes the character and lets it go at a scene point, in steps.
    void arrasta(Boneco *b, QPointF para)
    {
        if (teclas) {
            QVERIFY2(Teclas::arrasta(*stage, b->but, para), "the ring never reaches the character");
            return;
        }
        const QPointF de = Toque::centre(b->but);
        Toque::press(stage.get(), de);
        for (int i = 1; i <= 6; ++i)
            Toque::move(stage.get(), de + (para - de) * i / 6);
        Toque::release(stage.get(), para);
    }
    // Drags the characters of a photo onto the places and presses the camera.
    void fotografa(const Escolhas::Foto &foto)
    {
        for (int i = 0; i < foto.size(); ++i)
            arrasta(boneco(foto[i]), lugar(i));
        QVERIFY(jogo->okButInst->inputEnabled());
        toca(jogo->okButInst);
    }
    void fotografaAs(int quantas)
    {
        for (int i = 0; i < quantas; ++i)
            fotografa(jogo->listaFotosAll[i]);
    }
    double pontos(int nivel) const
    {
        return (*Main::listaUsers[1].getDadosAll())[kJogo].list()->at(0).list()->at(size_t(nivel - 1)).toDouble();
    }
    int tiques() const { return int(env.sound.files().count(Sons::somRelogio.ficheiro)); }
    int marcadores() const
    {
        int n = 0;
        for (QGraphicsItem *item : stage->scene()->items())
            n += bool(dynamic_cast<ChamarAtencao *>(item));
        return n;
    }

    QuantasEscolhas *jogo = nullptr;
};

QColor cantoDe(const FotoAll *f) { return f->foto.toImage().pixelColor(1, 1); }

} // namespace

class TestQuantasEscolhas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A child photographs every arrangement of every level with the finger, well inside the gold
    // zone, once taking a photo again to see it light up.
    // A child with a keyboard and no pointer photographs every arrangement of level 1: each
    // character picked up with Enter, carried onto its place by the arrows, the camera pressed.
    void aLevelPhotographedWithKeysOnly()
    {
        Fixture f;
        f.teclas = true;
        f.joga(1);
        const QList<Escolhas::Foto> todas = f.jogo->listaFotosAll;
        for (const Escolhas::Foto &foto : todas) {
            f.fotografa(foto);
            f.env.clock.advance(300);
        }
        QCOMPARE(int(f.jogo->album->fotos.size()), int(todas.size()));
        f.env.clock.advance(1000);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        QCOMPARE(f.pontos(1), 4.0);
    }

    void aChildPhotographsEveryLevelInTheGold()
    {
        Fixture f;
        QVERIFY(f.jogo);
        for (int nivel = 1; nivel <= 8; ++nivel) {
            f.joga(nivel);
            QCOMPARE(f.jogo->currentLabel(), QStringLiteral("jogo"));
            QVERIFY(f.jogo->barra->isVisible() && f.jogo->barra->aContar());
            const QList<Escolhas::Foto> todas = f.jogo->listaFotosAll;
            QCOMPARE(int(f.jogo->album->fotosVazias.size()), int(todas.size()));
            for (int i = 0; i < todas.size(); ++i) {
                f.fotografa(todas[i]);
                f.env.clock.advance(300);
                QCOMPARE(int(f.jogo->album->fotos.size()), i + 1);
                if (nivel == 2 && i == 1) {
                    f.fotografa(todas[0]);
                    QVERIFY(f.jogo->album->fotos[0]->iluminaFoto->isVisible());
                    QCOMPARE(int(f.jogo->album->fotos.size()), 2);
                    f.env.clock.advance(1000);
                    QVERIFY(!f.jogo->album->fotos[0]->iluminaFoto->isVisible());
                }
            }
            QCOMPARE(f.jogo->barra->classificacao, 4);
            f.env.clock.advance(1000);
            QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
            QCOMPARE(f.pontos(nivel), 4.0);
            f.env.clock.advance(1400);
            f.toca(procura<ResultadoMovie>(f.jogo)->avancarBut);
            f.env.clock.advance(500);
        }
    }

    // Level 1 lasts 42 s: the gold zone holds for 18 ticks, the silver to the 30th, the bronze to
    // the 41st, and the 42nd uses the bar up; the last photo taken then scores what it stands in.
    void theScoreIsTheZoneTheLastPhotoIsTakenIn_data()
    {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<int>("pontos");
        const QList<std::tuple<int, int>> casos{{18, 4}, {19, 3}, {30, 3}, {31, 2}, {41, 2}, {42, 1}, {43, 1}};
        for (const auto &[segundos, pontos] : casos)
            QTest::newRow(qPrintable(QStringLiteral("after %1 s").arg(segundos))) << segundos << pontos;
    }
    void theScoreIsTheZoneTheLastPhotoIsTakenIn()
    {
        QFETCH(int, segundos);
        QFETCH(int, pontos);
        Fixture f;
        f.joga(1);
        f.fotografaAs(2);
        f.env.sound.clear();
        f.env.clock.advance(segundos * 1000);
        QCOMPARE(f.tiques(), qMin(segundos, 42));
        // The time runs out on the bar's last second, not a second late, and the child may go on.
        QCOMPARE(f.jogo->quitBut->isVisible(), segundos >= 42);
        f.fotografa(f.jogo->listaFotosAll[2]);
        f.env.clock.advance(1000);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        QCOMPARE(procura<ResultadoMovie>(f.jogo)->classificacao, pontos);
        QCOMPARE(f.pontos(1), double(pontos));
    }

    // A long level's bar, once run down by an equal step each second, ran a second over its time.
    void aLongLevelRunsOutOnItsLastSecond()
    {
        Fixture f;
        f.joga(2); // 84 s
        f.env.clock.advance(83000);
        QVERIFY(f.jogo->barra->aContar());
        QCOMPARE(f.jogo->barra->classificacao, 2);
        QVERIFY(!f.jogo->quitBut->isVisible());
        f.env.clock.advance(1000);
        QVERIFY(!f.jogo->barra->aContar());
        QCOMPARE(f.jogo->barra->classificacao, 1);
        QCOMPARE(f.jogo->barra->comprimento(), 0.0);
        QVERIFY(f.jogo->quitBut->isVisible() && f.jogo->quitBut->inputEnabled());
    }

    void givingUpAfterTheTimeOutShowsTheSolutionsAndScoresZero()
    {
        Fixture f({3, 0, 0, 0, 0, 0, 0, 0});
        f.joga(2);
        f.fotografaAs(2);
        f.env.clock.advance(84000);
        // The question asked, and only closed.
        f.toca(f.jogo->quitBut);
        f.env.clock.advance(300);
        QVERIFY(procura<Questionwindow>(f.jogo));
        f.toca(procura<Questionwindow>(f.jogo)->cancelBut);
        f.env.clock.advance(300);
        QVERIFY(!procura<Questionwindow>(f.jogo));
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("jogo"));
        // Asked again, and confirmed.
        f.toca(f.jogo->quitBut);
        f.env.clock.advance(300);
        f.toca(procura<Questionwindow>(f.jogo)->okBut);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("desistir"));
        QVERIFY(!f.jogo->okButInst->isVisible() && !f.jogo->quitBut->isVisible());
        f.env.clock.advance(Scheduler::kFrameMs);
        QCOMPARE(int(f.jogo->album->fotos.size()), 3); // one solution a frame
        f.env.clock.advance(10 * Scheduler::kFrameMs);
        QCOMPARE(int(f.jogo->album->fotos.size()), 6);
        QVERIFY(f.jogo->album->fotosVazias.isEmpty());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(cantoDe(f.jogo->album->fotos[i]), i < 2 ? QColor(0x00, 0x65, 0xB5) : QColor(0x33, 0x33, 0x33));
        for (Boneco *b : std::as_const(f.jogo->bonecosPlace->toys)) {
            QCOMPARE(b->pos(), b->P0);
            QVERIFY(!b->but->inputEnabled());
        }
        QVERIFY(f.jogo->avancarBut->isVisible() && f.jogo->avancarBut->inputEnabled());
        f.toca(f.jogo->avancarBut);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        QCOMPARE(procura<ResultadoMovie>(f.jogo)->classificacao, 0);
        QCOMPARE(f.pontos(2), 0.0);
        QCOMPARE(f.pontos(1), 3.0); // the better score stays
    }

    void theSameChoiceInTheOtherOrderLightsUpItsPhotoOnAFlatStage()
    {
        Fixture f;
        f.joga(1);
        f.fotografa({0, 1});
        f.env.clock.advance(300);
        f.fotografa({1, 0});
        QCOMPARE(int(f.jogo->album->fotos.size()), 1);
        QVERIFY(f.jogo->album->fotos[0]->iluminaFoto->isVisible());
        QCOMPARE(f.env.sound.files().count(Sons::camera.ficheiro), 2);
        // Nothing else changes: the characters stay, the camera stays on, the time is the child's.
        QCOMPARE(f.boneco(1)->podioPlace, 0);
        QCOMPARE(f.boneco(0)->podioPlace, 1);
        QVERIFY(f.jogo->okButInst->inputEnabled());
        QCOMPARE(f.jogo->barra->classificacao, 4);
        QCOMPARE(int(f.jogo->listaFotosEmFalta.size()), 2);
    }

    // The last photo lands in the album before the result follows; help asked for in that moment
    // goes with the level.
    void theLastPhotoIsSeenInTheAlbumBeforeTheResult()
    {
        Fixture f;
        f.joga(1);
        f.fotografaAs(3);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("jogo"));
        QVERIFY(!f.jogo->barra->aContar());
        QVERIFY(f.jogo->album->fotosVazias.isEmpty());
        Toque::click(f.stage.get(), TopBar::helpBut);
        f.env.clock.advance(1000);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("Final"));
        QVERIFY(!f.mensagem());
        QCOMPARE(f.pontos(1), 4.0);
    }

    void onAPodiumTheTwoOrdersAreTwoPhotos()
    {
        Fixture f;
        f.joga(3);
        QCOMPARE(f.jogo->ordemStatus->currentFrame(), 2);
        QCOMPARE(f.jogo->podio->currentLabel(), QStringLiteral("yesOrdem"));
        f.fotografa({0, 1});
        f.env.clock.advance(300);
        f.fotografa({1, 0});
        QCOMPARE(int(f.jogo->album->fotos.size()), 2);
        QCOMPARE(f.jogo->listaNoPlacard, (QList<Escolhas::Foto>{{0, 1}, {1, 0}}));
        // A new photo sends everyone home and turns the camera off.
        for (Boneco *b : std::as_const(f.jogo->bonecosPlace->toys))
            QCOMPARE(b->pos(), b->P0);
        QVERIFY(!f.jogo->okButInst->inputEnabled());
    }

    void theAlbumHasAFrameForEveryPhoto_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("porLinha");
        QTest::newRow("level 4, three on a podium") << 4 << 6 << 4;
        QTest::newRow("level 7, six on a stage") << 7 << 20 << 5;
        QTest::newRow("level 8, four on a podium") << 8 << 24 << 5;
    }
    void theAlbumHasAFrameForEveryPhoto()
    {
        QFETCH(int, nivel);
        QFETCH(int, frames);
        QFETCH(int, porLinha);
        Fixture f({1, 1, 1, 1, 1, 1, 1, 1});
        f.joga(nivel);
        const QList<FotoAll *> vazias = f.jogo->album->fotosVazias;
        QCOMPARE(int(vazias.size()), frames);
        for (int i = 0; i < frames; ++i) {
            QCOMPARE(vazias[i]->numero, i + 1);
            QVERIFY(qAbs(vazias[i]->rotation()) <= 10);
            QVERIFY(kEcra.contains(mostrado(vazias[i])));
            const FotoAll *primeira = vazias[i - i % porLinha];
            QCOMPARE(vazias[i]->y(), primeira->y());                      // a row is level
            if (i % porLinha)
                QVERIFY(vazias[i]->x() > vazias[i - 1]->x());            // read left to right
            else if (i)
                QVERIFY(vazias[i]->y() > vazias[i - 1]->y());            // the next row lower
        }
    }

    void aCharacterDroppedOnAnotherSendsItHome()
    {
        Fixture f;
        f.joga(2);
        f.env.sound.clear();
        f.arrasta(f.boneco(0), f.lugar(0));
        QCOMPARE(f.env.sound.files(), (QStringList{Sons::pegaSinal.ficheiro, Sons::pum.ficheiro}));
        QCOMPARE(f.jogo->podio->places[0]->bonecoValor, 0);
        f.arrasta(f.boneco(2), f.lugar(0));
        QCOMPARE(f.jogo->podio->places[0]->bonecoValor, 2);
        QCOMPARE(f.boneco(0)->pos(), f.boneco(0)->P0);
        QCOMPARE(f.boneco(0)->podioPlace, -1);
        // Let go beside every place: home.
        f.arrasta(f.boneco(3), QPointF(400, 200));
        QCOMPARE(f.boneco(3)->pos(), f.boneco(3)->P0);
        // The camera works exactly while every place holds someone.
        QVERIFY(!f.jogo->okButInst->inputEnabled());
        f.arrasta(f.boneco(1), f.lugar(1));
        QVERIFY(f.jogo->okButInst->inputEnabled());
        Toque::press(f.stage.get(), Toque::centre(f.boneco(1)->but));
        QVERIFY(!f.jogo->okButInst->inputEnabled());
        QCOMPARE(f.jogo->podio->places[1]->bonecoValor, -1);
        Toque::release(f.stage.get(), f.lugar(1));
        QVERIFY(f.jogo->okButInst->inputEnabled());
        // One picked up from the shelf leaves the places as full as they were.
        Toque::press(f.stage.get(), Toque::centre(f.boneco(3)->but));
        QVERIFY(f.jogo->okButInst->inputEnabled());
        Toque::release(f.stage.get(), QPointF(400, 200));
        // A character moved from one place to the other leaves the first empty.
        f.arrasta(f.boneco(1), f.lugar(0));
        QCOMPARE(f.jogo->podio->places[1]->bonecoValor, -1);
        QCOMPARE(f.boneco(2)->pos(), f.boneco(2)->P0);
    }

    // The character stays in the finger however far the finger goes: only letting go drops it.
    void aCharacterHeldPastTheEdgeOfItsAreaStaysInTheFinger()
    {
        Fixture f;
        f.joga(1);
        Boneco *b = f.boneco(0);
        Toque::press(f.stage.get(), Toque::centre(b->but));
        for (const QPointF p : {QPointF(300, 300), QPointF(470, 700), QPointF(2, 790)}) {
            Toque::move(f.stage.get(), p);
            QVERIFY(b->arrasto->aArrastar());
            QVERIFY(Prateleira::kLimites.contains(b->pos()));
        }
        Toque::move(f.stage.get(), f.lugar(1));
        Toque::release(f.stage.get(), f.lugar(1));
        QVERIFY(!b->arrasto->aArrastar());
        QCOMPARE(b->podioPlace, 1);
    }

    void backMidDragLeavesNothingHalfDragged()
    {
        Fixture f;
        f.joga(2);
        f.arrasta(f.boneco(1), f.lugar(0));
        Boneco *b = f.boneco(0);
        const QPointF de = Toque::centre(b->but);
        Toque::press(f.stage.get(), de);
        Toque::move(f.stage.get(), f.lugar(1));
        f.env.sound.clear();
        QTest::keyClick(f.stage.get(), Qt::Key_Escape);
        QCOMPARE(f.jogo->currentLabel(), QStringLiteral("inicio"));
        Toque::move(f.stage.get(), f.lugar(1) + QPointF(0, 20));
        Toque::release(f.stage.get(), f.lugar(1));
        f.env.clock.advance(5000);
        QCOMPARE(f.tiques(), 0); // the bar left with the level
        f.joga(2);
        for (Boneco *boneco : std::as_const(f.jogo->bonecosPlace->toys))
            QCOMPARE(boneco->pos(), boneco->P0);
        QVERIFY(!f.jogo->okButInst->inputEnabled());
    }

    // The bar runs out while a finger holds a character: the child keeps it and may still set it.
    void aCharacterHeldWhenTheTimeIsUpStaysInTheFinger()
    {
        Fixture f;
        f.joga(2);
        f.arrasta(f.boneco(0), f.lugar(0));
        Boneco *b = f.boneco(1);
        Toque::press(f.stage.get(), Toque::centre(b->but));
        Toque::move(f.stage.get(), QPointF(300, 300));
        f.env.clock.advance(84000);
        QVERIFY(f.jogo->quitBut->isVisible());
        QVERIFY(b->arrasto->aArrastar());
        Toque::move(f.stage.get(), f.lugar(1));
        Toque::release(f.stage.get(), f.lugar(1));
        QCOMPARE(b->podioPlace, 1);
        QVERIFY(f.jogo->okButInst->inputEnabled());
        f.toca(f.jogo->okButInst);
        QCOMPARE(int(f.jogo->album->fotos.size()), 1);
    }

    // Help pressed over the opening message keeps what closing that message was to do: the bar
    // starts when the help closes, once, and help later neither restarts nor stops it.
    void helpOverTheOpeningMessageStillStartsTheBarOnce_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("pelaTecla");
        QTest::newRow("level 1, help closed by its button") << 1 << true;
        QTest::newRow("level 1, help closed outside") << 1 << false;
        QTest::newRow("level 3, help closed by its button") << 3 << true;
    }
    void helpOverTheOpeningMessageStillStartsTheBarOnce()
    {
        QFETCH(int, nivel);
        QFETCH(bool, pelaTecla);
        Fixture f;
        f.escolheNivel(nivel);
        QVERIFY(f.mensagem());
        QVERIFY(!f.jogo->barra->isVisible() && !f.jogo->barra->comecou());
        Toque::click(f.stage.get(), TopBar::helpBut);
        f.env.clock.advance(300);
        QVERIFY(f.mensagem());
        f.env.clock.advance(20000);
        QVERIFY(!f.jogo->barra->comecou());
        if (pelaTecla)
            f.toca(f.mensagem()->closeBut);
        else
            Toque::click(f.stage.get(), QPointF(240, 790));
        f.env.clock.advance(0);
        QVERIFY(!f.mensagem());
        QVERIFY(f.jogo->barra->isVisible() && f.jogo->barra->aContar());
        QCOMPARE(f.marcadores(), 1); // where the opening message was to point
        f.env.clock.advance(5000);
        QCOMPARE(f.jogo->barra->tiques(), 5);
        Toque::click(f.stage.get(), TopBar::helpBut);
        f.env.clock.advance(300);
        f.fechaMensagem();
        f.env.clock.advance(1000);
        QCOMPARE(f.jogo->barra->tiques(), 6);
    }

    void theFirstLevelPointsTheWay()
    {
        Fixture f;
        f.escolheNivel(1);
        QCOMPARE(f.mensagem()->texto->plain(), Textos::txtsQEscolhas.value(3));
        f.fechaMensagem();
        QCOMPARE(f.marcadores(), 1); // on the first character
        f.env.clock.advance(2000);
        Toque::press(f.stage.get(), Toque::centre(f.boneco(0)->but));
        QCOMPARE(f.marcadores(), 2); // on every empty place
        Toque::release(f.stage.get(), f.lugar(0));
        f.env.clock.advance(2000);
        f.arrasta(f.boneco(1), f.lugar(1));
        QCOMPARE(f.marcadores(), 2); // the one place still empty, and the full podium's camera
        f.toca(f.jogo->okButInst);
        f.env.clock.advance(2000);
        f.arrasta(f.boneco(0), f.lugar(0));
        QCOMPARE(f.marcadores(), 0); // the album holds a photo: the child has found the way
        while (!f.jogo->quitBut->isVisible())
            f.env.clock.advance(100);
        QCOMPARE(f.marcadores(), 1); // on the give-up button
    }

    // Every drop can land: a held character reaches every point of every place.
    void everyPlaceLiesInsideTheDragArea()
    {
        Fixture f({1, 1, 1, 1, 1, 1, 1, 1});
        for (int nivel = 1; nivel <= 8; ++nivel) {
            f.joga(nivel);
            Prateleira *prateleira = f.jogo->bonecosPlace;
            const QRectF foto(f.jogo->podio->scenePos(), kTamanhoDaFoto);
            for (int i = 0; i < f.jogo->podio->places.size(); ++i) {
                const ToyPlace *lugar = f.jogo->podio->places[i];
                QVERIFY(Prateleira::kLimites.contains(prateleira->mapFromItem(lugar, ToyPlace::kArea).boundingRect()));
                // A character standing there is whole in the photo.
                prateleira->poeNoLugar(prateleira->toys[i], i);
                QVERIFY(foto.contains(mostrado(prateleira->toys[i])));
            }
            f.rota().atras();
        }
    }

    void thePiecesStandApartOnTheScreen()
    {
        Fixture f({1, 1, 1, 1, 1, 1, 1, 1});
        f.joga(8);
        QuantasEscolhas *j = f.jogo;
        j->quitBut->setVisible(true);
        const QList<const QGraphicsItem *> partes{j->barra, j->bonecosPlace, j->podio, j->album,
                                                  j->okButInst, j->quitBut, j->ordemStatus};
        for (int a = 0; a < partes.size(); ++a) {
            QVERIFY2(kEcra.contains(mostrado(partes[a])), qPrintable(QString::number(a)));
            for (int b = a + 1; b < partes.size(); ++b)
                QVERIFY2(!mostrado(partes[a]).intersects(mostrado(partes[b])), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        }
        for (const QGraphicsItem *alvo : {static_cast<const QGraphicsItem *>(j->okButInst), static_cast<const QGraphicsItem *>(j->quitBut),
                                          static_cast<const QGraphicsItem *>(j->avancarBut)})
            QVERIFY(alvoParaODedo(alvo));
        for (const Boneco *b : std::as_const(j->bonecosPlace->toys))
            QVERIFY(alvoParaODedo(b->but));
    }

    // The photo is painted once, when it is taken, and kept: the album never renders it again.
    void aPhotoShowsThePodiumOnItsBackgroundAndIsPaintedOnce()
    {
        Fixture f;
        f.joga(3);
        f.fotografa({2, 0});
        const FotoAll *frame = f.jogo->album->fotos[0];
        const QImage imagem = frame->foto.toImage();
        QCOMPARE(cantoDe(frame), QColor(0x00, 0x65, 0xB5));
        QVERIFY(qAbs(double(imagem.width()) / imagem.height() - kTamanhoDaFoto.width() / kTamanhoDaFoto.height()) < 0.02);
        QVERIFY(frame->cheia());
        const qint64 chave = frame->foto.cacheKey();
        f.fotografa({0, 2});
        f.env.clock.advance(3000);
        f.stage->grab();
        QCOMPARE(frame->foto.cacheKey(), chave);
        // The two photos differ where the characters stand.
        QVERIFY(f.jogo->album->fotos[1]->foto.toImage() != imagem);
    }

    void theZonesAreNamedInsideThemInEveryLanguage()
    {
        for (const QString &lang : Textos::idiomas()) {
            Textos::setIdioma(lang);
            Fixture f({1, 1, 1, 1, 1, 1, 1, 1});
            for (int nivel : {2, 3, 8}) {
                f.joga(nivel);
                const BarraDeTempo *barra = f.jogo->barra;
                const qreal bordas[] = {qreal(BarraDeTempo::ww), qreal(barra->wOuro), qreal(barra->wPrata), 0};
                for (int i = 0; i < 3; ++i) {
                    const QRectF zona = barra->mapRectToScene(QRectF(bordas[i + 1], 0, bordas[i] - bordas[i + 1], BarraDeTempo::kAltura));
                    const TextField *rotulo = barra->rotulos[size_t(i)];
                    QCOMPARE(rotulo->plain(), Textos::txtsQEscolhas.value(i));
                    QVERIFY2(zona.contains(barra->mapRectToScene(rotulo->lineRects().value(0))), qPrintable(lang + rotulo->plain()));
                }
                f.rota().atras();
            }
        }
        Textos::setIdioma(QStringLiteral("pt"));
    }
};

QTEST_MAIN(TestQuantasEscolhas)
#include "tst_quantasescolhas.moc"
