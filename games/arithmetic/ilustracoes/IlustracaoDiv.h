#pragma once

#include "arithmetic/ilustracoes/Ilustracao.h"

namespace arithmetic {

class IlustracaoDeDivisao;

// A division as the dividend's oranges shared into the divisor's baskets.
class IlustracaoDiv : public Ilustracao {
    Q_OBJECT
public:
    explicit IlustracaoDiv(QGraphicsItem *parent = nullptr);

    void setNewIlustracao(const QList<int> &valores, const QList<bool> &editFlags) override;
    void mudaNumero(int numero, int indice) override;

    Button *painel1 = nullptr;
    IlustracaoDeDivisao *AdivB = nullptr;
};

} // namespace arithmetic
