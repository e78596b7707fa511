#pragma once

#include "app/Jogos.h"
#include "kit/Registo.h"
#include "kit/ResultadoMovie.h"
#include "pieces/HelpMovieWindow.h"
#include "pieces/MessWindow.h"
#include "platform/Procura.h"
#include "support/ShellFixture.h"

#include <QGraphicsItem>
#include <QTest>

// The app's games all registered, a player of the given name beside the guest, and the game at
// `lugar` of the games table opened from her games list, at its level chooser, as a child finds
// it. For the tests of a game, which link the app.
template <typename Jogo>
struct JogoRegistado : ShellFixture {
    JogoRegistado(int lugar_, const QString &nome, quint64 seed = 7) : ShellFixture(seed), lugar(lugar_)
    {
        registaJogos();
        start();
        Main::listaUsers.push_back(UserDados(nome, QStringLiteral("4")));
        toHome();
        jogo = static_cast<Jogo *>(rota().abre(1, lugar));
    }
    ~JogoRegistado() { Registo::limpa(); }

    void toca(const QGraphicsItem *item) { Toque::click(stage.get(), item); }
    void fechaJanelas() { rota().fechaJanelas(jogo); }
    // Next, once what the judgement opened is closed, and the next problem's windows closed too.
    void seguinte()
    {
        fechaJanelas();
        toca(jogo->avancarBut);
        env.clock.advance(1200);
        fechaJanelas();
    }
    // With the keyboard alone: Tab until the ring is on the button, then Enter.
    void carrega(const Button *alvo)
    {
        QVERIFY2(Teclas::carrega(*stage, alvo), "the ring never reaches the button");
        env.clock.advance(400);
    }
    // A number typed by its digits in the open window of numbers, then Enter.
    void teclaNumero(int v)
    {
        Teclas::numero(*stage, v);
        env.clock.advance(400);
    }

    // The windows over the game (a help, a message, one that follows it) closed with keys, once
    // they have opened and take keys.
    void fechaComTeclas()
    {
        env.clock.advance(300);
        for (int i = 0; i < 4; ++i) {
            if (auto *ajuda = procura<HelpMovieWindow>(jogo))
                carrega(ajuda->closeBut);
            else if (auto *m = procura<MessWindow>(jogo))
                carrega(m->closeBut);
        }
    }
    // The level's result left with keys: its next stores the score and leads to the levels.
    void saiDoResultadoComTeclas()
    {
        QCOMPARE(jogo->currentLabel(), QStringLiteral("Final"));
        carrega(procura<ResultadoMovie>(jogo)->avancarBut);
        rota().espera(Rota::kAssenta);
    }

    // The player's stored score for a level of the game.
    int pontos(int nivel) const
    {
        const ListaPtr dados = Main::listaUsers[1].getDadosAll();
        return int(dados->at(size_t(lugar)).list()->at(0).list()->at(size_t(nivel - 1)).toDouble());
    }

    const int lugar;
    Jogo *jogo = nullptr;
};
