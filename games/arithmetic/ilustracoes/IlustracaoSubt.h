#pragma once

#include "arithmetic/ilustracoes/Ilustracao.h"

namespace arithmetic {

class IlustracaoDeNumero;
class Sinal;

// A difference as balls: the minuend with the subtrahend crossed out above, what is left below.
class IlustracaoSubt : public Ilustracao {
    Q_OBJECT
public:
    explicit IlustracaoSubt(QGraphicsItem *parent = nullptr);

    void setNewIlustracao(const QList<int> &valores, const QList<bool> &editFlags) override;
    void mudaNumero(int numero, int indice) override;

    Button *painel1 = nullptr;
    Button *painel2 = nullptr;
    IlustracaoDeNumero *AmenosB = nullptr;
    IlustracaoDeNumero *C = nullptr;
    Sinal *igual = nullptr;
};

} // namespace arithmetic
