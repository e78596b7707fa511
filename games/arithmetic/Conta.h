#pragma once

#include "platform/Clip.h"

#include <QList>

class Button;
class NumberMovie;

namespace arithmetic {

class JogoAritmetico;
class Sinal;

// One arithmetic sentence, a op b = c (division: a ÷ b = q with the remainder r below), with
// hidden terms that the child fills from offered numbers. It lives in the game's
// `hospedeDaConta` and tells the game's picture about every number chosen.
class Conta : public Clip {
    Q_OBJECT
public:
    Conta(const QString &sinal, const QList<bool> &editFlags, JogoAritmetico *jogo, QGraphicsItem *parent);

    QString sinal;
    QList<NumberMovie *> num_mcs;
    QList<int> valores;
    QList<Button *> butEditaveis;
    Button *butEditavel = nullptr;

    QList<int> getResultado(int a, int b) const;
    void mudaConta(int a, int b, const QList<bool> &editFlags);
    bool getValorLogico() const;
    // The numbers offered for box i in the current sentence.
    QList<int> escolhas(int i) const { return m_escolhas.value(i); }

private:
    void dispoe();
    void escolhe(int i);
    bool primeiroProblema() const;

    JogoAritmetico *m_jogo;
    Sinal *m_sinal;
    Sinal *m_igual;
    QList<QList<int>> m_escolhas;
};

} // namespace arithmetic
