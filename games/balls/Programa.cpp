/*
 * Holds the program's lines, applies the edits and expands the result into single commands. There
 * is always at least one line, m_actual always names one, and only the current line can be empty.
 * m_clics is -1 without a limit and otherwise counts the forward presses left. The limits tested
 * by the edits are tested again in estados, so that a button is on only when its edit would work;
 * change the two together.
 */
#include "balls/Programa.h"

#include <algorithm>

namespace balls {

namespace Linhas {

// Goes through the items once, keeping in direita the right edge so far. A forward stands at 25
// and ends at 70; a repeat after it moves it to 70, puts the label at 5 and the bracket at 115,
// and the width is 135.
Desenho desenho(const QList<Item> &linha)
{
    Desenho d;
    qreal direita = 0;
    for (const Item &item : linha) {
        if (!item.repeticao()) {
            const qreal esquerda = (d.esquerda.isEmpty() ? kInicio : direita) + dW;
            d.esquerda << esquerda;
            d.fecho << 0;
            direita = esquerda + kComando;
            continue;
        }
        // The label goes in front of everything drawn so far, which moves over to make room.
        const qreal desvio = kRotulo + dW;
        for (qsizetype i = 0; i < d.esquerda.size(); ++i) {
            d.esquerda[i] += desvio;
            // Only an earlier repeat has a bracket to move; a command's 0 must stay 0.
            if (d.fecho[i] > 0)
                d.fecho[i] += desvio;
        }
        direita += desvio;
        d.esquerda << kXRotulo;
        d.fecho << direita;
        direita += kFecho;
    }
    d.largura = direita;
    return d;
}

qreal escala(qreal largura) { return largura > linhaMaxW0 ? linhaMaxW0 / largura : 1.0; }

} // namespace Linhas

void Programa::reset(int maxFrente)
{
    m_linhas = {{}};
    m_actual = 0;
    m_maxFrente = maxFrente < 0 ? -1 : maxFrente;
    m_clics = m_maxFrente;
}

int Programa::comandosDaLinha(const QList<Item> &linha)
{
    int n = 0;
    // A repeat multiplies all that stands before it on the line: forward, left, x 3, forward
    // counts 1, 2, 6, 7.
    for (const Item &item : linha)
        n = item.repeticao() ? n * item.vezes : n + 1;
    return n;
}

int Programa::nComandos() const
{
    int n = 0;
    for (const QList<Item> &linha : m_linhas)
        n += comandosDaLinha(linha);
    return n;
}

// Whether adding the item to the line (or raising the line's last repeat) keeps the whole
// expansion within the cap. Counted before multiplying, so that no count can overflow.
bool Programa::cabe(int linha, Item item) const
{
    QList<Item> depois = m_linhas[linha];
    if (item.repeticao() && !depois.isEmpty() && depois.last().repeticao())
        depois.last().vezes += 1;
    else
        depois << item;
    const int antes = comandosDaLinha(m_linhas[linha]);
    return nComandos() - antes + comandosDaLinha(depois) <= kMaxComandos;
}

bool Programa::addInstruction(Item item)
{
    if (item.repeticao()) {
        QList<Item> &linha = m_linhas[m_actual];
        // A full line still accepts a higher count on its last repeat, since that makes the
        // drawing no wider. The empty test comes first because last() needs an item.
        if (linha.isEmpty() || (cheia(m_actual) && !linha.last().repeticao()) || !cabe(m_actual, item))
            return false;
        if (linha.last().repeticao())
            linha.last().vezes += 1;
        else
            linha << Item::repete(2);
        return true;
    }
    if (item.comando == Comando::Frente && m_clics == 0)
        return false;
    if (cheia(m_actual) || !cabe(m_actual, item))
        return false;
    m_linhas[m_actual] << item;
    // A press is spent, not a step: 3 x (forward) costs one.
    if (item.comando == Comando::Frente && m_clics > 0)
        --m_clics;
    return true;
}

bool Programa::undoInstruction()
{
    QList<Item> &linha = m_linhas[m_actual];
    if (linha.isEmpty()) {
        if (m_linhas.size() == 1)
            return false;
        deleteLine();
        return true;
    }
    Item &ultimo = linha.last();
    // A repeat above 2 is lowered by one, and at 2 it is removed. A command has 0 here and goes on
    // to removal.
    if (ultimo.vezes > 2) {
        --ultimo.vezes;
        return true;
    }
    if (!ultimo.repeticao() && ultimo.comando == Comando::Frente && m_clics >= 0)
        ++m_clics;
    linha.removeLast();
    return true;
}

bool Programa::newLine()
{
    if (m_linhas[m_actual].isEmpty() || m_actual != m_linhas.size() - 1 || m_linhas.size() >= kMaxLinhas)
        return false;
    ++m_actual;
    m_linhas.insert(m_actual, {});
    return true;
}

void Programa::changeLine(int k)
{
    if (k < 0 || k >= m_linhas.size())
        return;
    if (k != m_actual && m_linhas[m_actual].isEmpty()) {
        m_linhas.removeAt(m_actual);
        if (m_actual < k)
            --k;
    }
    m_actual = k;
}

void Programa::deleteLine()
{
    // Item{} equals a plain forward only; a repeat also carries Frente, but its vezes differs.
    if (m_clics >= 0)
        m_clics += int(std::count(m_linhas[m_actual].cbegin(), m_linhas[m_actual].cend(), Item{}));
    if (m_linhas.size() == 1) {
        m_linhas = {{}};
        return;
    }
    m_linhas.removeAt(m_actual);
    // After the last line goes, the one above becomes current; otherwise the next line has moved
    // into this index.
    if (m_actual == m_linhas.size())
        --m_actual;
}

QList<Passo> Programa::flatList() const
{
    QList<Passo> todos;
    for (int l = 0; l < m_linhas.size(); ++l) {
        QList<Passo> daLinha;
        for (int i = 0; i < m_linhas[l].size(); ++i) {
            const Item &item = m_linhas[l][i];
            if (!item.repeticao()) {
                daLinha << Passo{item.comando, l, i};
                continue;
            }
            // The copy keeps the part to repeat fixed while daLinha grows. One pass is already
            // there, so the loop adds vezes - 1 more.
            const QList<Passo> umaVez = daLinha;
            for (int n = 1; n < item.vezes; ++n)
                daLinha << umaVez;
        }
        todos << daLinha;
    }
    return todos;
}

Estados Programa::estados() const
{
    const QList<Item> &linha = m_linhas[m_actual];
    const bool cheia = this->cheia(m_actual);
    const int n = nComandos();
    Estados e;
    e.roda = !cheia && n < kMaxComandos;
    e.frente = e.roda && m_clics != 0;
    e.repetir = !linha.isEmpty() && !(cheia && !linha.last().repeticao()) && cabe(m_actual, Item::repete(2));
    e.mudaLinha = !linha.isEmpty() && m_actual == m_linhas.size() - 1 && m_actual < kMaxLinhas - 1;
    e.apagaLinha = n > 0;
    return e;
}

} // namespace balls
