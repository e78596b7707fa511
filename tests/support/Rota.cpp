/*
 * Drives the shell into a game, partly by calls and partly by touch. The games list is reached by
 * changing the path in Main, while tiles and close buttons are clicked in the view. `abre` chains
 * the steps, and a null game from one step makes the next do nothing.
 */
#include "support/Rota.h"

#include "kit/JogoBase.h"
#include "kit/LevelChooser.h"
#include "kit/NivelItem.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/MessWindow.h"
#include "platform/Button.h"
#include "platform/ManualScheduler.h"
#include "platform/Procura.h"
#include "shell/GameItem.h"
#include "shell/ListaJogos.h"
#include "shell/Main.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QGraphicsView>

void Rota::espera(int ms) const
{
    m_relogio.advance(ms);
    // `deleteLater` only posts an event, so advancing the manual clock alone would leave removed
    // pieces alive for `procura` to find.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Rota::fechaJanelas(const JogoBase *jogo) const
{
    // One window is closed per round, since closing a message may open another. The clock runs in
    // every round, so even with nothing open this takes 1200 ms.
    for (int i = 0; i < 3; ++i) {
        if (const auto *ajuda = procura<HelpMovieWindow>(jogo))
            Toque::click(m_vista, ajuda->closeBut);
        else if (const auto *mensagem = procura<MessWindow>(jogo))
            Toque::click(m_vista, mensagem->closeBut);
        espera(400);
    }
}

void Rota::listaDeJogos(int jogador) const
{
    const bool jaNaLista = Main::userSelected == jogador && Main::caminho.size() > 1 &&
                           Main::caminho[1].label == QStringLiteral("Games");
    // From inside a game of the same player the path is cut to two entries, home and list. For
    // another player it is cut to home alone, and the list is pushed again below.
    while (Main::caminho.size() > (jaNaLista ? 2 : 1))
        Main::backStep();
    if (jaNaLista)
        return;
    Main::userSelected = jogador;
    Main::caminho.push_back({Main::mainMovie, QStringLiteral("Games")});
    Main::mainMovie->gotoAndStop(QStringLiteral("Games"));
}

JogoBase *Rota::abreJogo(int jogo) const
{
    const ListaJogos *lista = procura<ListaJogos>(m_vista->scene());
    if (!lista || jogo < 0 || jogo >= lista->gamesItems.size())
        return nullptr;
    Toque::click(m_vista, lista->gamesItems[jogo]->but);
    espera(kAssenta);
    return qobject_cast<JogoBase *>(Main::mainMovie->loaders.at(size_t(jogo)).data());
}

bool Rota::escolheNivel(const JogoBase *jogo, int nivel) const
{
    const LevelChooser *chooser = jogo ? procura<LevelChooser>(jogo) : nullptr;
    if (!chooser || nivel < 1 || nivel > chooser->niveis.size())
        return false;
    Toque::click(m_vista, chooser->niveis[nivel - 1]->but);
    return true;
}

JogoBase *Rota::abre(int jogador, int jogo, int nivel) const
{
    listaDeJogos(jogador);
    JogoBase *aberto = abreJogo(jogo);
    if (nivel > 0)
        escolheNivel(aberto, nivel);
    return aberto;
}

void Rota::atras() const
{
    Main::backStep();
    espera(kAssenta);
}
