/*
 * Holds the articles with their base prices in cents and draws a purchase from them. novaCompra
 * takes the list for the level's kind of money, picks an article under the ceiling if prices are
 * to be low, and lets getDesconto move the price a little up or down. Amounts stay whole cents,
 * apart from the fractions inside getDesconto, and become text only in textoDaEtiqueta.
 */
#include "money/Catalogo.h"

#include "pieces/Funcoes.h"

#include <cmath>

namespace money {

namespace Catalogo {

namespace {

// Halves go up, for negative amounts too: 2.5 gives 3 and -2.5 gives -2.
Centimos arredonda(double v) { return Centimos(std::floor(v + 0.5)); }

} // namespace

// Every base here is a multiple of 100, and getDesconto changes it by whole euros, so these prices
// never show cents. A new article must keep to that.
const QList<Artigo> &listaObjEuros()
{
    static const QList<Artigo> lista{
        {QStringLiteral("batedeira"), 3700},      {QStringLiteral("baby-ball"), 600},
        {QStringLiteral("binoculos"), 1900},      {QStringLiteral("bone"), 700},
        {QStringLiteral("boxing-gloves"), 3500},  {QStringLiteral("car-toy"), 300},
        {QStringLiteral("chave-fendas"), 400},    {QStringLiteral("compota"), 200},
        {QStringLiteral("despertador"), 2400},    {QStringLiteral("face-care"), 1600},
        {QStringLiteral("gps"), 13700},           {QStringLiteral("guarda-chuva"), 1300},
        {QStringLiteral("hammer"), 800},          {QStringLiteral("lamp"), 1500},
        {QStringLiteral("make-up"), 900},         {QStringLiteral("panela"), 4100},
        {QStringLiteral("rato"), 1000},           {QStringLiteral("sapatilhas"), 3000},
        {QStringLiteral("perna-de-pau"), 100},    {QStringLiteral("photo-cam"), 14000},
        {QStringLiteral("soccer-ball"), 1400},    {QStringLiteral("table-tennis"), 500},
        {QStringLiteral("telemovel"), 3900},      {QStringLiteral("trituradora"), 5800},
        {QStringLiteral("volleyball-ball"), 2900},
    };
    return lista;
}

// Every base is under one euro, but a raised price can pass it: 95 may go up by 14, to 109.
const QList<Artigo> &listaObjCent()
{
    static const QList<Artigo> lista{
        {QStringLiteral("afia"), 75},         {QStringLiteral("banana"), 37},      {QStringLiteral("bengala-natal"), 95},
        {QStringLiteral("bic"), 40},          {QStringLiteral("bola-berlim"), 75}, {QStringLiteral("bolo-cenoura"), 80},
        {QStringLiteral("borracha"), 45},     {QStringLiteral("bucha"), 13},       {QStringLiteral("cafe"), 55},
        {QStringLiteral("cd"), 12},           {QStringLiteral("chupa"), 70},       {QStringLiteral("clips"), 4},
        {QStringLiteral("envelope"), 25},     {QStringLiteral("farinha"), 38},     {QStringLiteral("gomas"), 47},
        {QStringLiteral("gum"), 5},           {QStringLiteral("lapis"), 52},       {QStringLiteral("leite"), 73},
        {QStringLiteral("lollipop"), 60},     {QStringLiteral("morango"), 30},     {QStringLiteral("natal-ball"), 83},
        {QStringLiteral("orange"), 23},       {QStringLiteral("pao2"), 16},        {QStringLiteral("pao3"), 24},
        {QStringLiteral("pao"), 8},           {QStringLiteral("parafuso"), 14},    {QStringLiteral("queque"), 70},
        {QStringLiteral("pastel-nata"), 90},  {QStringLiteral("rebucado"), 6},     {QStringLiteral("rebucados"), 25},
        {QStringLiteral("pera"), 36},         {QStringLiteral("pilha"), 43},       {QStringLiteral("pimenta"), 86},
        {QStringLiteral("toilet-paper"), 27}, {QStringLiteral("torrada"), 65},     {QStringLiteral("yoghurt"), 58},
    };
    return lista;
}

// Bases run from 105 to 3790, all under the ceiling of 4000, so asking for low prices leaves none
// of these out.
const QList<Artigo> &listaObjComb()
{
    static const QList<Artigo> lista{
        {QStringLiteral("agrafador"), 450},  {QStringLiteral("baseball-ball"), 574}, {QStringLiteral("basketball-ball"), 2280},
        {QStringLiteral("ananas"), 213},     {QStringLiteral("cafeteira"), 3670},    {QStringLiteral("caneta"), 339},
        {QStringLiteral("capacete"), 2990},  {QStringLiteral("cola"), 156},          {QStringLiteral("duck"), 150},
        {QStringLiteral("frigideira"), 1848}, {QStringLiteral("furador"), 405},      {QStringLiteral("golf-ball"), 115},
        {QStringLiteral("hamburger"), 270},  {QStringLiteral("jornal"), 120},        {QStringLiteral("lip-stick"), 795},
        {QStringLiteral("melancia"), 161},   {QStringLiteral("pizza"), 215},         {QStringLiteral("rugby-ball"), 590},
        {QStringLiteral("perfume"), 2730},   {QStringLiteral("skateboard"), 3790},   {QStringLiteral("soap"), 123},
        {QStringLiteral("tennis-ball"), 125}, {QStringLiteral("tesoura"), 202},      {QStringLiteral("vela"), 115},
        {QStringLiteral("x-acto"), 255},     {QStringLiteral("x-cola"), 170},        {QStringLiteral("x-orange"), 105},
    };
    return lista;
}

const QList<Artigo> &artigosDe(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Euros:
        return listaObjEuros();
    case Tipo::Cent:
        return listaObjCent();
    case Tipo::Todos:
        break;
    }
    return listaObjComb();
}

// Compared with the base price in cents. In the euro list it leaves out the four articles from
// 4100 up; in the cent list it keeps those up to 30.
Centimos tecto(Tipo tipo) { return tipo == Tipo::Cent ? 30 : 4000; }

Centimos getDesconto(Centimos base, Tipo tipo)
{
    // The change is a random part of one of these fractions: none, up to 15 percent more, or up to
    // half off. The negative one must stay last, since removeLast takes it out for euro articles
    // under 200 cents, which therefore never get cheaper.
    QList<double> fraccoes{0, 0.15, -0.5};
    if (base < 200 && tipo == Tipo::Euros)
        fraccoes.removeLast();
    const double fraccao = fraccoes[Funcoes::sorteiaNum(int(fraccoes.size()))];
    const double mudanca = Services::random().real() * base * fraccao;
    // A euro price moves in steps of 100. Base 1900 with a draw of 0.8 and the fraction -0.5 gives
    // -760, which rounds to -800, so the article costs 1100. Other kinds round to the cent: base
    // 40, draw 0.5 and fraction 0.15 give 3 more.
    return tipo == Tipo::Euros ? arredonda(mudanca / 100) * 100 : arredonda(mudanca);
}

// True for a cut of more than 30 percent, worked in whole numbers to avoid rounding. For a base of
// 1000, -300 is not enough but -301 is.
bool emSaldos(Centimos base, Centimos mudanca) { return mudanca * 10 < -3 * base; }

Compra novaCompra(const Dinheiro::Nivel &nivel)
{
    const QList<Artigo> &artigos = artigosDe(nivel.moneyType);
    Artigo artigo;
    // Draws until an article fits. The loop can end only because each list has articles at or
    // under its ceiling, so a change to a list or to tecto must keep at least one.
    do
        artigo = artigos[Funcoes::sorteiaNum(int(artigos.size()))];
    while (nivel.precBaixos && artigo.base > tecto(nivel.moneyType));
    // The ceiling was tested on the base alone, so the final price may pass it: an article of 3900
    // can rise to 4500.
    const Centimos mudanca = getDesconto(artigo.base, nivel.moneyType);
    return {artigo, artigo.base + mudanca, emSaldos(artigo.base, mudanca)};
}

QString textoDaEtiqueta(Centimos preco)
{
    QString texto = QStringLiteral("€ %1").arg(preco / 100);
    // Cents are written only when there are some, padded to two digits: 1300 gives "€ 13", 1305
    // gives "€ 13,05" and 45 gives "€ 0,45".
    if (const int cent = preco % 100; cent > 0)
        texto += QStringLiteral(",%1").arg(cent, 2, 10, QLatin1Char('0'));
    return texto;
}

// The leading colon addresses the Qt resources, so nome must match a picture there, without its
// extension.
QString imagem(const QString &nome) { return QStringLiteral(":/ImgsCompras/%1.png").arg(nome); }

} // namespace Catalogo

} // namespace money
