#pragma once

#include "money/Regras.h"

namespace money {

// The shop's articles and their prices, apart from any picture.
namespace Catalogo {

using Dinheiro::Centimos;
using Dinheiro::Tipo;

// An article: the name of its picture, and its price before any change.
struct Artigo {
    QString nome;
    Centimos base;
};

// Whole euros, for the levels of euros.
const QList<Artigo> &listaObjEuros();
// Below one euro, for the levels of cents.
const QList<Artigo> &listaObjCent();
// Euros and cents, for the levels of both.
const QList<Artigo> &listaObjComb();
const QList<Artigo> &artigosDe(Tipo tipo);
// Where low prices stop: an article at exactly the cap is still drawn.
Centimos tecto(Tipo tipo);

// The random change of a base price: none, up to 15 % up, or up to 50 % down (never down
// for a whole-euro article under 2 euros), in whole euros for whole-euro articles.
Centimos getDesconto(Centimos base, Tipo tipo);
// On sale when the change takes more than 30 % off.
bool emSaldos(Centimos base, Centimos mudanca);

// One purchase: the article, what it costs now, and whether it shows the sale badge.
struct Compra {
    Artigo artigo;
    Centimos preco;
    bool saldos;
};
Compra novaCompra(const Dinheiro::Nivel &nivel);

// The price tag: "€ 37", "€ 2,13", "€ 0,05"; whole prices without cents.
QString textoDaEtiqueta(Centimos preco);
// Where the article's picture is.
QString imagem(const QString &nome);

} // namespace Catalogo

} // namespace money
