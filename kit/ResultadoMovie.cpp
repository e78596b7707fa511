/*
 * Saves a finished level's score and then shows its result. The constructor does nearly all the
 * work: it stores the score, decides whether the whole game is done, builds the pieces, and enters
 * the state that matches. Entering a state plays its sounds and starts the wait after which the
 * button is enabled; pressing that sends the game one step back.
 */
#include "kit/ResultadoMovie.h"

#include "kit/BonecoVencedor.h"
#include "kit/JogoBase.h"
#include "kit/NivelItem.h"
#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Services.h"
#include "shell/Main.h"

#include <algorithm>

namespace {

const QString kArt = QStringLiteral("resultado");

// The sounds of states 2 to 7: scores 0 to 4, then the whole game done.
const Som *const kSons[] = {&Sons::somOoooh, &Sons::somYay, &Sons::somAplausos3, &Sons::somAplausos2, &Sons::somAplausos1};

} // namespace

ResultadoMovie::ResultadoMovie(JogoBase *jogo, QGraphicsItem *parent)
    : Clip(parent), gameMovie(jogo), nivel(jogo->nivelEmJogo),
      classificacao(jogo->classificacao()), oldClassif(jogo->pontuacao(nivel)),
      medalha(new Clip(this)), trofeu(new Clip(this)), vencedor(new BonecoVencedor(this)),
      avancarBut(new Button(kArt, QStringLiteral("ResultadoMovie_avancarBut"), this))
{
    // An old 3 and a new 1 store 3, though the medal below still shows the new score. oldClassif
    // was read before this call, which may replace it.
    jogo->guardaPontuacao(nivel, std::max(oldClassif, classificacao));
    // A medal is on disk as soon as it is shown: the session may end any way from here.
    Main::saveData();
    const QList<int> todas = jogo->pontuacoes();
    // Read after the new score is stored, so this level counts too. Replaying a level with full
    // marks in a finished game brings the trophy again.
    chegouAoFim = classificacao == 4 && std::all_of(todas.begin(), todas.end(), [](int p) { return p == 4; });

    setLook(kArt, QStringLiteral("ResultadoMovie_painel"));
    setAcceptedMouseButtons(Qt::NoButton);
    medalha->setLook(QStringLiteral("niveis"), idsMedalha());
    medalha->setFrameCount(5);
    medalha->gotoAndStop(classificacao + 1);
    medalha->setPos(0, -40);
    medalha->setScale(2.8);
    trofeu->setLook(kArt, QStringLiteral("trofeu"));
    trofeu->setPos(0, -40);
    trofeu->setVisible(false);
    auto *moldura = new Clip(this);
    moldura->setLook(kArt, QStringLiteral("vencedor_moldura"));
    moldura->setPos(-120, 120);
    vencedor->setParentItem(moldura);
    vencedor->setScale(84.0 / 130.0);
    avancarBut->setPos(120, 150);
    avancarBut->nome = Textos::txts.value(Textos::NomeSeguinte);
    avancarBut->primeiroParaAsTeclas = true;
    avancarBut->setOpacity(0);
    avancarBut->setInputEnabled(false);
    avancarBut->accao = [this] { avancarAction(); };

    setFrameCount(kFinal);
    // Scores 0 to 4 use states 2 to 6, so score 3 enters state 5 and plays kSons[3]. The final
    // state has its own branch and never indexes the table.
    for (int estado = 2; estado <= kFinal; ++estado)
        onEnter(estado, [this, estado] {
            if (estado == kFinal) {
                Sons::somAplausos1.play();
                Sons::somTrompete.play();
                medalha->setVisible(false);
                trofeu->setVisible(true);
            } else {
                kSons[estado - 2]->play();
            }
            // Drops a wait still pending, so that only one can enable the button.
            Services::scheduler().cancel(m_timer);
            m_timer = Services::scheduler().after(kEsperaMs, [this] {
                m_timer = 0;
                Funcoes::enableBut(avancarBut, true);
            });
        });
    // Comes last because the handlers must be registered before the state is entered.
    gotoAndStop(chegouAoFim ? kFinal : classificacao + 2);
}

// The pending callback uses this object, so it must not outlive it.
ResultadoMovie::~ResultadoMovie() { Services::scheduler().cancel(m_timer); }

void ResultadoMovie::avancarAction()
{
    Sons::somClique.play();
    gameMovie->passoAtras();
}
