#pragma once

#include "arithmetic/Regras.h"
#include "kit/JogoBase.h"

namespace arithmetic {

class Conta;
class Ilustracao;
class Tabuas;

// The view of the addition, subtraction, multiplication and division games: one flow, the
// differences are the data of `Aritmetica::jogo`.
class JogoAritmetico : public JogoBase {
    Q_OBJECT
public:
    explicit JogoAritmetico(Aritmetica::Operacao op, QGraphicsItem *parent = nullptr);

    Aritmetica::Operacao operacao;
    Clip *hospedeDaConta = nullptr;
    Ilustracao *ilustracao = nullptr;
    Tabuas *tabuas = nullptr;
    Conta *conta = nullptr;

    bool ajuda = false;
    int dificuldade = 0;
    bool restoZero = false;
    QList<Aritmetica::Par> jogadasPossiveis;
    int numA = 0;
    int numB = 0;
    QList<bool> editFlags;

    void setNivel(int k) override;
    void addConta(Clip *container);
    void sorteiaAB();
    // OK, or the clock running out: the sentence is judged as it stands.
    void validarAccao() override;
    // Whether this is the first problem of that level (addition and multiplication record each
    // problem twice): where the child is pointed at the next control.
    bool primeiroProblemaDoNivel(int nivel) const;

protected:
    void preparaNivel() override;
    void tempoEsgotado() override;
    void confirmaCerto() override;
    void proximoProblema() override;
    // Beside the continue button, clear of the picture and its boards.
    QPointF posicaoRelogio() const override;

private:
    Ilustracao *novaIlustracao(QGraphicsItem *parent) const;
};

} // namespace arithmetic
