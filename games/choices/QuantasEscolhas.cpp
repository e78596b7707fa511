/*
 * Runs a level of the choices game from its opening message to its score. setNivel works out the
 * photo count and the time, preparaNivel builds the pieces and wires their callbacks, and from
 * then on the finger drives it: pega and larga move a character, coloca opens the camera once the
 * places are full, fotografa checks the arrangement. Two lists carry the state, the photos taken
 * and those still missing. The level ends with the bar's score when none is missing, or with 0
 * through the give-up frame, which uses up the same list to show the solutions.
 */
#include "choices/QuantasEscolhas.h"

#include "choices/Album.h"
#include "choices/BarraDeTempo.h"
#include "choices/Boneco.h"
#include "choices/Fotografia.h"
#include "choices/OrdemDiferenteImg.h"
#include "choices/Podio.h"
#include "choices/Prateleira.h"
#include "choices/Registo.h"
#include "kit/Arrasto.h"
#include "pieces/ChamarAtencao.h"
#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"

namespace choices {

namespace {

const QString kArt = QStringLiteral("escolhas");
const QPointF kSitioBarra(40, 86);
const QPointF kSitioAlbum(30, 501);
const QPointF kSitioOrdem(395, 280);
const QPointF kSitioCamera(395, 346);
const QPointF kSitioDesistir(395, 424);
const QPointF kSitioAvancar(385, 375);
const QColor kFundoDaFoto(0x00, 0x65, 0xB5);
const QColor kFundoDaSolucao(0x33, 0x33, 0x33);
// The last photo lands in the album before the result follows.
constexpr int kVerOAlbumMs = 800;

// Positions in the game's own texts; 6 to 11 are skipped here because Boneco takes the six
// characters' names from them.
enum Texto { Instrucao = 3, OrdemDiferente = 4, Desistir = 5, NomeDaCamara = 12 };

} // namespace

QuantasEscolhas::QuantasEscolhas(QGraphicsItem *parent) : JogoBase(choices::descritor(), parent)
{
    setFrameCount(kEstadosBase + 1);
    addLabel(QStringLiteral("desistir"), kEstadosBase + 1);
    onEnter(QStringLiteral("desistir"), [this] { entraDesistir(); });
    setAjuda([this] { mostraAjuda(); });
}

void QuantasEscolhas::setNivel(int k)
{
    JogoBase::setNivel(k);
    // Levels count from 1, the table from 0. Level 1 has 3 characters on 2 places without order:
    // 3! / 1! / 2! = 3 photos, and (6 + 4 + 4) * 3 = 42 seconds.
    nivel = Escolhas::niveis().value(k - 1);
    totalFotos = Escolhas::totalFotos(nivel);
    tempoTotal = Escolhas::tempoTotal(nivel);
    listaNoPlacard.clear();
}

void QuantasEscolhas::mostraAjuda()
{
    if (nivel.ordFlag)
        showMess(Textos::txtsQEscolhas.value(OrdemDiferente), {}, new OrdemDiferenteImg);
    else
        showMess(Textos::txtsQEscolhas.value(Instrucao));
}

void QuantasEscolhas::preparaNivel()
{
    transicao();
    Clip *ecra = this->ecra();
    album = new Album(ecra);
    album->setPos(kSitioAlbum);
    podio = new PodioAll(ecra);
    podio->setPos(kSitioPodio);
    podio->setOrdem(nivel.ordFlag, nivel.pBonecos);
    bonecosPlace = new Prateleira(nivel.nBonecos, podio, ecra);
    bonecosPlace->setPos(kSitioPrateleira);
    for (Boneco *b : std::as_const(bonecosPlace->toys)) {
        b->tornaArrastavel(Prateleira::kLimites);
        b->arrasto->pegou = [this, b] { pega(b); };
        b->arrasto->largou = [this, b](QPointF p, bool interrompido) { larga(b, p, interrompido); };
    }

    okButInst = new Button(kArt, QStringLiteral("camera"), ecra);
    okButInst->nome = Textos::txtsQEscolhas.value(NomeDaCamara);
    okButInst->setPos(kSitioCamera);
    okButInst->accao = [this] { fotografa(); };
    Funcoes::enableBut(okButInst, false);
    quitBut = new Button(kArt, QStringLiteral("desistirBut"), ecra);
    quitBut->nome = Textos::txts.value(Textos::NomeDesistir);
    quitBut->setPos(kSitioDesistir);
    quitBut->setInputEnabled(false);
    quitBut->setVisible(false);
    quitBut->accao = [this] { desiste(); };
    avancarBut = new Button(QStringLiteral("resultado"), QStringLiteral("ResultadoMovie_avancarBut"), ecra);
    avancarBut->nome = Textos::txts.value(Textos::NomeSeguinte);
    avancarBut->primeiroParaAsTeclas = true;
    avancarBut->setPos(kSitioAvancar);
    avancarBut->setInputEnabled(false);
    avancarBut->setVisible(false);
    avancarBut->accao = [this] { acabaComPontuacao(0); };
    ordemStatus = new Clip(ecra);
    ordemStatus->setLook(kArt, QStringList{QStringLiteral("ordemStatus_1"), QStringLiteral("ordemStatus_2")});
    ordemStatus->setAcceptedMouseButtons(Qt::NoButton);
    ordemStatus->setPos(kSitioOrdem);
    ordemStatus->gotoAndStop(nivel.ordFlag ? 2 : 1);
    barra = new BarraDeTempo(ecra);
    barra->setPos(kSitioBarra);
    barra->setVisible(false);
    barra->accaoFimTempo = [this] { tempoEsgotado(); };
    // Runs once the pieces are made, as it reaches just the children present; the shelf then goes
    // above them, so that a carried character is drawn over the podium.
    for (QGraphicsItem *peca : ecra->childItems())
        peca->setZValue(1);
    bonecosPlace->setZValue(2);

    album->criaFotosVazias(totalFotos);
    listaFotosAll = Escolhas::listaFotosAll(nivel.nBonecos, nivel.pBonecos, nivel.ordFlag);
    // A working copy: fotografa and mostraSolucoes take photos out of it while the full list
    // stays. Level 1 starts with {0, 1}, {0, 2}, {1, 2}.
    listaFotosEmFalta = listaFotosAll;
    listaNoPlacard.clear();
    if (nivelEmJogo == 1)
        showMess(Textos::txtsQEscolhas.value(Instrucao), [this] {
            chamaAtencaoAqui(bonecosPlace->toys.first());
            arrancaBarra();
        });
    else if (nivelEmJogo == 3)
        showMess(Textos::txtsQEscolhas.value(OrdemDiferente), [this] {
            chamaAtencaoAqui(ordemStatus);
            arrancaBarra();
        }, new OrdemDiferenteImg);
    else
        arrancaBarra();
}

// Once: the opening message may be closed by way of the help that took its place.
void QuantasEscolhas::arrancaBarra()
{
    if (barra->comecou())
        return;
    barra->setVisible(true);
    barra->iniciarCronometro(tempoTotal, nivel.tempos);
}

void QuantasEscolhas::pega(Boneco *boneco)
{
    Sons::pegaSinal.play();
    boneco->setZValue(++m_topo);
    // Off its place before cheio() is asked: lifting a character from a full podium closes the
    // camera again.
    bonecosPlace->tiraDoLugar(boneco);
    permiteConfirmar(podio->cheio());
    if (aAprender())
        for (ToyPlace *lugar : std::as_const(podio->places))
            if (lugar->bonecoValor < 0)
                chamaAtencaoAqui(lugar);
}

void QuantasEscolhas::larga(Boneco *boneco, QPointF scenePos, bool interrompido)
{
    // A finger taken away (the game left, a window opened) chose no place.
    if (!interrompido)
        Sons::pum.play();
    coloca(boneco, interrompido ? -1 : podio->lugarEm(scenePos));
}

void QuantasEscolhas::coloca(Boneco *boneco, int lugar)
{
    if (lugar >= 0)
        bonecosPlace->poeNoLugar(boneco, lugar);
    else
        bonecosPlace->resetToy(boneco);
    // Asked after the move: a character dropped on a taken place sends the other home, and a gap
    // may remain.
    permiteConfirmar(podio->cheio());
    if (podio->cheio() && aAprender())
        chamaAtencaoAqui(okButInst);
}

void QuantasEscolhas::fotografa()
{
    Sons::camera.play();
    // Brought to the form the lists use: on the stage, characters 2 and 0 give {0, 2}, the same
    // photo as 0 and 2; on the podium they stay two photos.
    const Escolhas::Foto foto = Escolhas::foto(podio->nosLugares(), nivel.ordFlag);
    // Photos taken and filled frames grow together, so a position in one list serves for the
    // other. A repeat uses no frame and leaves the characters where they stand.
    if (const qsizetype tirada = listaNoPlacard.indexOf(foto); tirada >= 0) {
        album->fotos[tirada]->ilumina();
        return;
    }
    // Comes before resetAllToys, because the picture is drawn from the characters still on their
    // places.
    tiraFoto(false);
    listaFotosEmFalta.removeOne(foto);
    listaNoPlacard << foto;
    permiteConfirmar(false);
    if (!listaFotosEmFalta.isEmpty()) {
        bonecosPlace->resetAllToys();
        return;
    }
    bonecosPlace->removeEventos();
    barra->stopCronometro();
    const int pontos = barra->classificacao;
    depois(kVerOAlbumMs, [this, pontos] {
        RemoveCortina(); // help asked for meanwhile has nothing left to help with
        acabaComPontuacao(pontos);
    });
}

void QuantasEscolhas::tiraFoto(bool solucao)
{
    // A marker still pulsing over a place has done its work: it is no part of the photo.
    for (QGraphicsItem *peca : podio->childItems())
        if (dynamic_cast<ChamarAtencao *>(peca))
            discard(peca);
    QList<QGraphicsItem *> pecas{podio};
    for (Boneco *b : bonecosPlace->nosLugares())
        pecas << b;
    const QRectF cena(podio->scenePos(), kTamanhoDaFoto);
    album->newFoto(fotografia(cena, pecas, solucao ? kFundoDaSolucao : kFundoDaFoto, album->pixelsPorUnidade()));
}

void QuantasEscolhas::tempoEsgotado()
{
    // With the last photo taken there is nothing left to give up. Otherwise play goes on, with the
    // button offered beside it.
    if (listaFotosEmFalta.isEmpty())
        return;
    quitBut->setVisible(true);
    Funcoes::enableBut(quitBut, true);
    if (nivelEmJogo == 1)
        chamaAtencaoAqui(quitBut);
}

void QuantasEscolhas::desiste()
{
    Sons::somClique.play();
    showQuest(Textos::txtsQEscolhas.value(Desistir), [this] { gotoAndStop(QStringLiteral("desistir")); });
}

void QuantasEscolhas::entraDesistir()
{
    for (Button *b : {okButInst, quitBut, avancarBut})
        b->setVisible(false);
    bonecosPlace->resetAllToys();
    bonecosPlace->removeEventos();
    barra->stopCronometro();
    barra->classificacao = 0;
    mostraSolucoes();
}

// One solution a frame, each on the podium for its photo and then home again.
void QuantasEscolhas::mostraSolucoes()
{
    // Each step schedules the next until the list is empty, and then the way on opens. If level 1
    // was left with {0, 2} and {1, 2}, two steps photograph them and the third shows the button.
    depois(Scheduler::kFrameMs, [this] {
        if (listaFotosEmFalta.isEmpty()) {
            avancarBut->setVisible(true);
            Funcoes::enableBut(avancarBut, true);
            return;
        }
        const Escolhas::Foto solucao = listaFotosEmFalta.takeFirst();
        // The position in the solution is the place and the value the character: {1, 0} stands
        // character 1 on the first step and character 0 on the second.
        for (int i = 0; i < solucao.size(); ++i)
            bonecosPlace->poeNoLugar(bonecosPlace->toys[solucao[i]], i);
        tiraFoto(true);
        bonecosPlace->resetAllToys();
        mostraSolucoes();
    });
}

} // namespace choices
