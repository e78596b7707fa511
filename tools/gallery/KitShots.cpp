#include "gallery/Shots.h"

#include "kit/CelebracaoMovie.h"
#include "kit/Registo.h"
#include "pieces/AnimacaoAjuda.h"
#include "pieces/Cortina.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/MessWindow.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Procura.h"
#include "shell/Main.h"
#include "support/JogoDeTeste.h"
#include "support/TestEnv.h"

#include <cmath>

namespace {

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

// Answers through the test game's buttons, as a finger would.
void responde(const Sessao &s, const JogoDeTeste *jogo, const QList<bool> &respostas)
{
    for (bool certo : respostas)
        Toque::click(&s.app.stage, certo ? jogo->certoBut : jogo->erradoBut);
}

} // namespace

// The kit's screens, on the test game standing in for the first game of the list.
void kit(const Sessao &s)
{
    Registo::regista({JogoDeTeste::descritor(), [] { return new JogoDeTeste; }, {}});
    auto *jogo = static_cast<JogoDeTeste *>(s.rota.abre(kAdiantado, 0));
    s.fotos.foto(QStringLiteral("level-chooser"));
    s.rota.abre(kNovo, 0);
    s.fotos.foto(QStringLiteral("level-chooser-new-player"));

    s.rota.escolheNivel(jogo, 3); // a timed level
    responde(s, jogo, {true, true, false});
    s.rota.espera(4500);
    s.fotos.foto(QStringLiteral("playing"));

    // Each score a level can end with: five wrong answers, or so many before the fifth right one.
    const QList<int> erradas{5, 3, 2, 1, 0};
    for (int pontos = 0; pontos <= 4; ++pontos) {
        s.rota.atras();
        s.rota.escolheNivel(jogo, 2);
        responde(s, jogo, QList<bool>(erradas[pontos], false) + QList<bool>(pontos > 0 ? 5 : 0, true));
        s.rota.espera(1200);
        s.fotos.foto(QStringLiteral("result-%1").arg(pontos));
    }
    // Gold on the last level when every other has it already.
    for (int nivel = 1; nivel < jogo->nNiveis(); ++nivel)
        jogo->guardaPontuacao(nivel, 4);
    s.rota.atras();
    s.rota.escolheNivel(jogo, jogo->nNiveis());
    responde(s, jogo, QList<bool>(5, true));
    s.rota.espera(1200);
    s.fotos.foto(QStringLiteral("result-trophy"));

    jogo->festejos->gotoAndStop(CelebracaoMovie::kBaloes);
    s.rota.espera(7000);
    s.fotos.foto(QStringLiteral("balloons"));
    jogo->festejos->gotoAndStop(CelebracaoMovie::kConfetis);
    s.rota.espera(2500);
    s.fotos.foto(QStringLiteral("confetti"));

    // The windows over a game, as the games show them.
    s.rota.atras();
    s.rota.escolheNivel(jogo, 1);
    s.rota.espera(1000);
    jogo->showMess(Textos::txtsMaiorMenorIgual.value(0));
    s.rota.espera(400);
    s.fotos.foto(QStringLiteral("message-window"));
    jogo->chamaAtencaoAqui(procura<MessWindow>(s.scene())->closeBut);
    s.rota.espera(500);
    s.fotos.foto(QStringLiteral("attention-marker"));
    jogo->RemoveCortina();

    auto *cortina = new Cortina({}, jogo);
    cortina->setZValue(50);
    auto *ajuda = new HelpMovieWindow({}, cortina);
    ajuda->setPos(240, 400);
    ajuda->setAnimacao(new AjudaExemplo);
    s.rota.espera(400);
    s.fotos.foto(QStringLiteral("help-window"));

    // The games' own shots come from their modules.
    s.rota.listaDeJogos(kAdiantado);
    Clip::discard(std::exchange(s.main().loaders[0], nullptr));
    Registo::limpa();
}
