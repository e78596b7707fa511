#pragma once

#include "kit/Descritor.h"
#include "platform/Valor.h"
#include "shell/Modulo.h"

#include <QList>
#include <QPointer>
#include <functional>

class AnimacaoAjuda;
class Button;
class CelebracaoMovie;
class Cortina;
class Estrelas;
class LevelChooser;
class Main;
class Relogio;
class ScoreMovie;
class TopBar;

// What every game's root view does the same way: taking the player's progress, the level
// chooser, the shape of playing a level with the score strip and the clock, and the result
// screen. A game adds its own levels, problems and checks through the hooks below. Its
// descriptor says which of the strip and the clock a level has: the strip only when the strip
// scores the level, the clock only on a timed level of a game that draws no time bar of its own.
//
// States: 1 plays into "inicio" (the level chooser), then "jogo" (playing) and "Final" (the
// result); a game may add states of its own after these.
class JogoBase : public Modulo {
    Q_OBJECT
public:
    static constexpr int kEstadosBase = 4;

    // The game takes the selected player's progress (or the descriptor's sample when it runs
    // alone) but stands still: whoever makes it starts it with gotoAndPlay(1), once the derived
    // game is whole.
    explicit JogoBase(Descritor descritor, QGraphicsItem *parent = nullptr);

    // Takes the selected player's progress again and starts again from the first state: a
    // module made earlier, shown anew.
    void init() override;

    ListaPtr historico;
    QList<int> tempoAll;
    int niveisAbertos = 1;
    int nivelEmJogo = 0;
    ScoreMovie *scoreMovie = nullptr; // while a level scored by the strip is played
    Relogio *relogio = nullptr;       // while a timed level is played, unless the game draws its own time bar
    Button *okButInst = nullptr;
    Button *avancarBut = nullptr;
    Estrelas *stars;
    CelebracaoMovie *festejos = nullptr;
    Main *mainMovie = nullptr;
    ::TopBar *TopBar = nullptr;
    Lista jogadas;
    bool EndFlag = false;

    // Called by the level chooser before the game enters "jogo".
    virtual void setNivel(int k) { nivelEmJogo = k; }

    // Inside the shell's game area, with its top bar; false when the game runs alone.
    bool hospedado() const;
    const Descritor &descritor() const { return m_descritor; }
    int nNiveis() const { return m_descritor.nNiveis(); }
    QList<int> pontuacoes() const;
    int pontuacao(int nivel) const;
    void guardaPontuacao(int nivel, int pontos);
    // Seconds per attempt in the level being played; 0 for an untimed level.
    int tempo() const { return tempoAll.value(nivelEmJogo - 1); }
    // The score that the play of the level reached, 0 to 4: the strip's, or the one the game
    // ended the level with.
    int classificacao() const;

    // A message in the middle of the screen, inside a curtain named "cortina", with a picture
    // under the text if given; the action runs once, whichever way the child closes it.
    void showMess(const QString &text, std::function<void()> accao = {}, QGraphicsItem *ilustracao = nullptr);
    // A help animation in a window in the middle of the screen, inside a curtain named
    // "cortina": still until its play button; the action runs once the child closes it. With a
    // help window on the screen already, that one takes the action.
    void showHelpMovie(AnimacaoAjuda *animacao, std::function<void()> accao = {});
    // Takes the curtain away without running its action.
    void RemoveCortina();
    // Points the child at a control.
    void chamaAtencaoAqui(QGraphicsItem *control);
    // A curtain, named "cortina", for a window that the current problem opens (a number window):
    // it closes when the problem is judged and when the level ends.
    Cortina *cortinaDoProblema();
    // A question in the middle of the screen, in the problem's curtain. With `okAcao` it offers
    // to confirm (the action runs, then the window closes) or to go back; without one only to go
    // back. `html` stands as given: escape whatever does not come from the app's own texts.
    void showQuest(const QString &html, std::function<void()> okAcao = {});

    // Whether the current attempt has been judged, or none is played: from then on only moving
    // on reacts.
    bool problemaJulgado() const { return m_vez != Vez::PorJulgar; }
    // The attempts of this level, numbered from 1; each is judged at most once.
    int tentativa() const { return m_tentativa; }
    QList<int> tentativasJulgadas() const { return m_julgadas; }
    // What the game's own pieces must agree on at every moment (the money on the counter and
    // what it is said to be worth, a program and its expansion), for the tests that play it at
    // random: empty while it all holds, else what broke.
    virtual QString invariante() const { return {}; }
    // OK is offered exactly when the answer is complete and the attempt still waits for judging.
    void permiteConfirmar(bool pronto);
    // OK, or the clock running out: the game judges its answer as it stands, through `confirma`.
    virtual void validarAccao() {}
    // One step back along the path, as the back button and the result's next button take it.
    bool passoAtras();

protected:
    // A game the child has left waits hidden until it is opened again, when it starts afresh
    // from its first state: what its screen holds (pictures, texts, windows) goes when it hides.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    // Shows the level's first problem; the strip and the clock, those the level has, are ready.
    virtual void preparaNivel() = 0;
    // The strip's reactions: a right answer, a wrong one, the answer that ends the level.
    // Most games let the level end at their next step; some end it at once.
    virtual void respostaCerta() {}
    virtual void respostaErrada() {}
    virtual void nivelAcabou() { EndFlag = true; }
    // The clock ran out: the answer is judged as it stands.
    virtual void tempoEsgotado() { validarAccao(); }
    // OK and continue on the play screen, both off until the game offers them: OK clicks and
    // judges the answer as it stands (`validarAccao`), continue moves on (`avanca`).
    void poeBotoes(QPointF ok, QPointF continuar);

    // Sets the help, which first takes away any message on the screen.
    void setAjuda(std::function<void()> mostra);
    // Judges the current attempt, once: false, and nothing happens, when it has been judged
    // already or no level is being played. Whatever the problem opened (a window, a piece in the
    // finger) closes first and the clock stops, so that neither a late choice nor a late tick can
    // change or judge it again. The strip, if the level has one, counts the answer.
    bool julga(bool certo);
    // A new attempt: the next problem, or the same one again after a wrong answer. It takes an
    // answer again, with the full time on the clock of a timed level; the first attempt of a game
    // whose clock starts late waits for iniciaRelogio.
    void novaTentativa();
    // Starts the clock of the attempt waiting for its answer, when the game's opening instruction
    // closes; a clock already counting goes on as it was, so the same instruction shown again by
    // help gives no extra time.
    void iniciaRelogio();
    // Ends the level with the score the game reached itself (its time bar, its run), as
    // pontuacaoFinal takes it; on a level the strip scores, the strip's count stands. Only the
    // first call of a level counts.
    void acabaComPontuacao(int pontos);
    // The play flow of an attempt, the same in every game. `confirma` judges the answer as it
    // stands (OK, or the clock running out), once: a right answer shows the game's confirmation
    // (`confirmaCerto`), a wrong one ends the level if it was the fifth, or the child tries the
    // same problem again as it stands. `avanca` (continue, or the game's own step after a right
    // answer) ends the level after the fifth right answer, or shows the next problem
    // (`proximoProblema`) with the full time. False, and nothing happens, when there is nothing
    // to judge or to move on from.
    bool confirma(bool certo);
    bool avanca();
    virtual void confirmaCerto() {}
    virtual void proximoProblema() {}
    // Waits while this screen shows: the wait is dropped if the child leaves it first.
    void depois(int ms, std::function<void()> accao);
    // The band that sweeps across the screen between a game's screens.
    static void transicao();
    // Ends the level: the result screen follows.
    void fimAction();
    // In the shell, the top bar shows back alone (no help): working, or shown switched off, as
    // after a run that only the next button leaves, so that its score is stored.
    void mostraSoAtras(bool atrasLigado = true);
    // Back and help, as a level starts: a game that takes help away while it judges gives it back
    // with its next problem.
    void mostraAtrasEAjuda();
    // What the current state shows; made anew on entering "inicio", "jogo" and "Final".
    Clip *ecra() const { return m_ecra; }
    // Where the strip and the clock stand while playing.
    virtual QPointF posicaoScore() const { return {240, 752}; }
    virtual QPointF posicaoRelogio() const { return {440, 120}; }

private:
    // The selected player's progress for this game (the record's own list), or the sample when
    // the game runs alone.
    void tomaHistorico();
    void novoEcra();
    void fechaProblema();
    void entraInicio();
    void entraJogo();
    void entraFinal();
    // The strip and the clock go once the result has read the score, or when the child leaves.
    void largaPecasDoNivel();
    void arrancaRelogio();

    Descritor m_descritor;
    ListaPtr m_amostraLista;
    Clip *m_ecra = nullptr;

    // Where the current attempt stands: none while no level is played (the choice of a level,
    // the result), waiting for its judgement, judged.
    enum class Vez { Nenhuma, PorJulgar, Julgada };

    Vez m_vez = Vez::Nenhuma;
    bool m_atrasLigado = true; // false while only the screen's own next button may leave it
    int m_pontos = 0; // what the game ended the level with
    int m_tentativa = 0;
    QList<int> m_julgadas;
    QList<Scheduler::Id> m_esperas;
    QList<QPointer<Cortina>> m_abertasPeloProblema;
};
