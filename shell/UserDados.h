#pragma once

#include "Valor.h"

#include <array>

// One player: a name, an avatar number and one progress field per game. Each progress field
// is a list whose element 0 holds the best score (0 to 4) of every level; the games and the
// games list change those lists in place, and the next save writes them.
class UserDados {
public:
    static constexpr int kJogos = 10;
    static constexpr int kCampos = 14;
    // Levels per game, in games-table order.
    static constexpr std::array<int, kJogos> kNiveis{8, 8, 8, 8, 8, 7, 8, 12, 10, 12};

    explicit UserDados(const QString &nome_ = {}, const QString &foto_ = {});

    QString nome;
    QString foto;
    Valor soma, subt, mult, div, maiorMenorIgual, dinheiro, quantasEscolhas, apanhaBolas, tesouro,
        fracoes, simetrias, comutMult;

    // The twelve progress fields, themselves: element i (0 to 9) belongs to game i.
    ListaPtr getDadosAll() const;
    // The saved form: name, avatar, then the twelve progress fields, themselves.
    ListaPtr getLista() const;
    // Takes every field from a saved form, sharing its lists.
    void setDadosFromLista(const ListaPtr &lista);

    // The default of field `posicao` (2 to 13), as a fresh list.
    static Valor campoPadrao(int posicao);

private:
    std::array<Valor *, 12> campos();
    std::array<const Valor *, 12> campos() const;
};
