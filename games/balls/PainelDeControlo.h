#pragma once

#include "balls/Programa.h"
#include "platform/Clip.h"

class Button;
class TextField;

namespace balls {

class ApanhaBolas;
class ComandLines;

// The control panel: the command buttons with their captions, the forward presses left, and
// the display of the program. After every edit it expands the program for the field and
// switches its buttons, and the game's OK, as the program allows.
class PainelDeControlo : public Clip {
    Q_OBJECT
public:
    PainelDeControlo(ApanhaBolas *jogo, QGraphicsItem *parent = nullptr);

    Button *frontBut;
    Button *rotEBut;
    Button *rotDBut;
    Button *repeatBut;
    Button *undoBut;
    QList<TextField *> legendasBotoes; // forward, left, right, repeat, undo
    Clip *visor;
    ComandLines *linhasDeComandos;
    Clip *contador; // the badge of clicsFrenteTexto
    TextField *clicsFrenteTexto;
    Button *maxClicsShowInfo;
    Button *maxClicsShowInfo2;

    QList<Comando> flatList;
    QList<Clip *> flatMovies;

    int clicsRestantes() const;
    // A new level's panel: an empty program under the level's forward limit.
    void reset();
    void accaoComum();
    void disablePainel();
    void maxClicsShowInfoAction();

private:
    Button *botao(const QString &id, int i, std::function<void()> accao);
    void edita(const std::function<void()> &edicao);

    ApanhaBolas *m_jogo;
    bool m_firsTime = true;
};

} // namespace balls
