#pragma once

#include <QList>

namespace balls {

enum class Comando { Frente, RodaD, RodaE };

// An item of a program line: a command, or a repeat of everything before it on its line, done
// `vezes` times in all (2 or more).
struct Item {
    Comando comando = Comando::Frente;
    int vezes = 0;

    static Item repete(int n) { return {Comando::Frente, n}; }
    bool repeticao() const { return vezes >= 2; }
    bool operator==(const Item &) const = default;
};

// Where a line's pictures stand, in the line's own units: one entry per item, in order. A
// repeat is drawn as its label at the line's start and its closing bracket after everything it
// repeats, so its picture spans them all.
struct Desenho {
    QList<qreal> esquerda; // left edge of each item's picture
    QList<qreal> fecho;    // for a repeat, where its closing bracket starts; 0 for a command
    qreal largura = 0;     // the right edge of the last picture drawn
};

// Geometry of a line, in the units the display draws it in.
namespace Linhas {
inline constexpr qreal dW = 5;            // gap between pictures
inline constexpr qreal dH = 40;           // line height
inline constexpr qreal Hi = 20;           // height of a command picture's middle
inline constexpr qreal linhaMaxW = 800;   // a line wider than this is full
inline constexpr qreal linhaMaxW0 = 370;  // a longer line is shown shrunk to this width
inline constexpr qreal kInicio = 20;      // where the first command picture's gap starts
inline constexpr qreal kComando = 45;     // a command picture's width, at the scale it is drawn
inline constexpr qreal kRotulo = 40;      // a repeat's label, "n x ("
inline constexpr qreal kFecho = 20;       // a repeat's closing bracket, ")  "
inline constexpr qreal kXRotulo = 5;      // where a repeat's label stands

Desenho desenho(const QList<Item> &linha);
// The scale a line is shown at, so that it fits the display.
qreal escala(qreal largura);
} // namespace Linhas

// A command of the expanded program, and the item of the program it came from.
struct Passo {
    Comando comando;
    int linha;
    int item;
};

// The buttons an edit leaves switched on.
struct Estados {
    bool frente = false;
    bool roda = false; // both turns
    bool repetir = false;
    bool mudaLinha = false;
    bool apagaLinha = false; // delete line, undo and the game's OK alike
    bool operator==(const Estados &) const = default;
};

// The program a child writes on the panel: up to five lines of items, edited at the current
// line, and its expansion. Every edit keeps the program within kMaxComandos commands: a repeat
// copies everything before it on its line, so a few unchecked taps would make a run of hours.
class Programa {
public:
    static constexpr int kMaxLinhas = 5;
    static constexpr int kMaxComandos = 1000;

    // An empty program: one empty line, `maxFrente` presses of forward (-1: no limit).
    explicit Programa(int maxFrente = -1) { reset(maxFrente); }

    void reset(int maxFrente);
    // The edits, as the panel's buttons make them; false, and nothing changes, when the edit is
    // not possible now.
    bool addInstruction(Item item);
    bool undoInstruction();
    bool newLine();
    void changeLine(int k);
    void deleteLine();

    const QList<QList<Item>> &linhas() const { return m_linhas; }
    const QList<Item> &linha(int k) const { return m_linhas[k]; }
    int linhaActual() const { return m_actual; }
    int clicsRestantes() const { return m_clics; }
    int maxFrente() const { return m_maxFrente; }
    bool cheia(int k) const { return Linhas::desenho(m_linhas[k]).largura > Linhas::linhaMaxW; }

    // The program as the run does it: every line expanded by itself, in order.
    QList<Passo> flatList() const;
    // How many commands the expansion holds, without making it.
    int nComandos() const;
    // Which buttons the program leaves on.
    Estados estados() const;

private:
    static int comandosDaLinha(const QList<Item> &linha);
    bool cabe(int linha, Item item) const;

    QList<QList<Item>> m_linhas;
    int m_actual = 0;
    int m_maxFrente = -1;
    int m_clics = -1;
};

} // namespace balls
