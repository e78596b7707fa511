#pragma once

#include "arithmetic/ilustracoes/Ilustracao.h"

namespace arithmetic {

class IlustracaoDeNumero;
class Sinal;

// A sum as balls: a and b side by side above, their sum below.
class IlustracaoSoma : public Ilustracao {
    Q_OBJECT
public:
    explicit IlustracaoSoma(QGraphicsItem *parent = nullptr);

    void setNewIlustracao(const QList<int> &valores, const QList<bool> &editFlags) override;
    void mudaNumero(int numero, int indice) override;

    Button *painel1 = nullptr;
    Button *painel2 = nullptr;
    IlustracaoDeNumero *A = nullptr;
    IlustracaoDeNumero *B = nullptr;
    IlustracaoDeNumero *C = nullptr;
    Sinal *soma = nullptr;
    Sinal *igual = nullptr;
};

} // namespace arithmetic
