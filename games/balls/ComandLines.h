#pragma once

#include "balls/Programa.h"
#include "platform/Clip.h"

class Button;
class TextField;

namespace balls {

// The program display's editor: the lines of the child's program drawn as pictures, the
// selection bar at the current line with its change-line and delete-line buttons, and the
// program itself. Every edit goes to the program and the lines are drawn again from it, so the
// pictures, the items and the full flags never disagree.
class ComandLines : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kLargura = 452; // the lines' width on the display, select badge included
    static constexpr qreal kXBadge = 20;   // a line's select badge, and the current line's delete button
    static constexpr qreal kXLinha = 36;   // where a line's own units start, right of its badge
    static constexpr qreal kXEnter = 430;  // change line, right of the longest line as shown

    explicit ComandLines(QGraphicsItem *parent = nullptr);

    const Programa &programa() const { return m_programa; }
    // The edits, as the panel's buttons make them; false when the edit was not possible.
    bool addInstruction(Item item);
    bool undoInstruction();
    bool newLine();
    void changeLine(int k);
    void deleteLine();
    void reset(int maxFrente);

    // A line's view, "line" + index: its select badge and its pictures.
    QList<Clip *> linesMovies;
    // The bar at the current line: its buttons above the lines, its highlight behind them.
    Clip *selectedLine;
    Clip *fundoDaBarra;
    Button *enterBut;
    Button *delBut;
    TextField *butLabel1; // the captions of delete line and change line, on the first level
    TextField *butLabel3;
    // What a line's select badge and the selection bar's buttons do; the panel sets them.
    std::function<void(int)> accaoLinha;

    // The picture drawn for item `item` of line `linha`.
    Clip *picture(int linha, int item) const;
    Button *lineBut(int linha) const;
    // The captions of delete line and change line, shown under them on the first level.
    void setLegendas(const QString &apaga, const QString &muda);
    void mostraLegendas(bool mostra);
    // Every select badge takes input or not.
    void ligaLinhas(bool liga);

private:
    void desenha();
    void desenhaLinha(Clip *vista, int k);

    Programa m_programa;
    QList<QList<Clip *>> m_colMovs;
};

} // namespace balls
