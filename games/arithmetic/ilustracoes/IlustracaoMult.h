#pragma once

#include "arithmetic/ilustracoes/Ilustracao.h"

namespace arithmetic {

class IlustracaoDeNumero;
class IlustracaoDeProduto;
class Sinal;

// A product as a baskets of b oranges above, and the product as balls below.
class IlustracaoMult : public Ilustracao {
    Q_OBJECT
public:
    explicit IlustracaoMult(QGraphicsItem *parent = nullptr);

    void setNewIlustracao(const QList<int> &valores, const QList<bool> &editFlags) override;
    void mudaNumero(int numero, int indice) override;

    Button *painel1 = nullptr;
    Button *painel2 = nullptr;
    IlustracaoDeProduto *AvezesB = nullptr;
    IlustracaoDeNumero *C = nullptr;
    Sinal *igual = nullptr;
};

} // namespace arithmetic
