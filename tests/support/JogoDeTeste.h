#pragma once

#include "kit/JogoBase.h"

class Button;

// A game module for tests, built on the kit as every game is: eight levels, five open from the
// start, level 3 timed at 12 s. Its play screen has a right and a wrong answer button; like the
// arithmetic games it ends a level at its next step after the strip's final answer, and a time-out
// judges the answer as it stands (`respostaPronta`). Made on other facts, it may score its levels
// itself (`acaba`) or open them with an instruction whose closing starts the clock.
class JogoDeTeste : public JogoBase {
public:
    static inline const QList<int> kAmostra{4, 3, 0, 0, 0, 2, 0, 0};

    // Its facts, standing at place `jogo` of the games table.
    static Descritor descritor(int jogo = 0);

    explicit JogoDeTeste(QGraphicsItem *parent = nullptr, int jogo = 0);
    explicit JogoDeTeste(Descritor descritor, QGraphicsItem *parent = nullptr);

    // Answers as a child pressing one of the buttons would.
    void responde(bool certo);
    // Help that counts its calls and, given a text, shows it as a message.
    void comAjuda(const QString &mensagem = {});
    // Ends the level with a score of its own.
    void acaba(int pontos) { acabaComPontuacao(pontos); }
    // The instruction that opens a level whose clock starts late: closing it starts the clock.
    void mostraInstrucao();

    Button *certoBut = nullptr;
    Button *erradoBut = nullptr;
    bool respostaPronta = false;
    int inicios = 0;
    int inits = 0;
    int problemas = 0;
    int ajudas = 0;

    void init() override;

protected:
    void preparaNivel() override;
    void confirmaCerto() override;
    void proximoProblema() override;
    void tempoEsgotado() override;
};
