#pragma once

#include "platform/Clip.h"

class TextField;

namespace money {

class Compras;

// The article's price tag. State 1 stands still; from state 2 it swings in and writes the
// article's price on reaching state 4.
class PriceTag : public Clip {
    Q_OBJECT
public:
    explicit PriceTag(Compras *parentMovie);

    TextField *texto;
    int euros = 0;
    int cent = 0;
    Compras *parentMovie;

private:
    void escreve();
};

} // namespace money
