/*
 * Draws, words and judges the problems of the five kinds, with no picture involved. A sorteia
 * function makes a problem and its offers; the choices then gather in Definicao, Equivalencia or
 * Tudo, or in a list of placed cards, and judging compares them with the problem. What must last
 * between problems, the earlier draws and Saidas, belongs to the caller. Since chance comes only
 * from the Random passed in, adding, dropping or reordering a draw changes what a seed yields.
 */
#include "fractions/Regras.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fractions {

namespace {

// Relies on real() staying below 1, as no factor here holds the result under k.
int sorteiaNum(Random &random, int k) { return int(random.real() * k); }

int obtemElemDeLista(Random &random, const QList<int> &lista) { return lista[sorteiaNum(random, int(lista.size()))]; }

template <typename T>
void baralhaArray(QList<T> &lista, Random &random)
{
    QList<T> tirados;
    const int n = int(lista.size());
    for (int i = 0; i < n; ++i) {
        const int k = int(random.real() * int(lista.size()) * 0.9999);
        tirados << lista.takeAt(k);
    }
    lista = tirados;
}

// This pair lets novasOpcoes compare whole numbers exactly and decimals within the tolerance.
bool iguais(int a, int b) { return a == b; }
bool iguais(double a, double b) { return mesmoValor(a, b); }

template <typename T>
QList<T> novasOpcoes(T solucao, QList<T> defaults, Random &random)
{
    // The solution goes in first, so it is offered even when the defaults lack it, and the loop
    // skips its double. Short defaults give fewer than six offers: solution 3 with defaults 1 to 4
    // gives four.
    QList<T> out{solucao};
    baralhaArray(defaults, random);
    for (T v : defaults) {
        if (out.size() >= 6)
            break;
        if (!iguais(v, solucao))
            out << v;
    }
    baralhaArray(out, random);
    return out;
}

Parte texto(int indice) { return {indice, {}}; }
Parte literal(const QString &s) { return {-1, s}; }
Parte numero(int n) { return literal(QString::number(n)); }
Parte espaco() { return literal(QStringLiteral(" ")); }

// The first two problems of a level keep to halves and quarters, the easiest to see.
QList<int> denominadores(qsizetype feitos)
{
    return feitos < 2 ? QList<int>{2, 4} : QList<int>{4, 5, 10};
}

QList<int> ate(int n)
{
    QList<int> out;
    for (int v = 1; v <= n; ++v)
        out << v;
    return out;
}

Arranjo emLinha(const QList<QSizeF> &tamanhos, double escala)
{
    Arranjo a;
    a.escala = escala;
    double total = 0;
    for (QSizeF t : tamanhos)
        total += t.width() * escala;
    // Starts half the total width to the left, so the row is centred on 0. Widths 100 and 200 at
    // 0.9 become 90 and 180, the row starts at -135, and the centres fall at -90 and 45.
    double x = -total / 2;
    for (QSizeF t : tamanhos) {
        const double w = t.width() * escala;
        a.centros << QPointF(x + w / 2, 0);
        x += w;
    }
    return a;
}

} // namespace

bool mesmoValor(double a, double b) { return std::abs(a - b) < kTolerancia; }

int mdc(int a, int b) { return std::gcd(a, b); }

Fraccao getIrredutivel(Fraccao f)
{
    const int d = mdc(f.num, f.den);
    // 6/8 has divisor 2 and becomes 3/4. Testing for more than 1 also avoids dividing by 0, the
    // divisor of 0/0.
    return d > 1 ? Fraccao{f.num / d, f.den / d} : f;
}

// Multiplying first matters in whole numbers: 3/4 gives 300 / 4 = 75, while dividing first would
// give 0. b must not be 0.
int percent(int a, int b) { return 100 * a / b; }

QString textoDecimal(int a, int b)
{
    const int c = percent(a, b);
    const int inteiro = c / 100;
    const int centesimas = c % 100;
    if (centesimas == 0)
        return QString::number(inteiro);
    if (centesimas % 10 == 0)
        return QStringLiteral("%1.%2").arg(inteiro).arg(centesimas / 10);
    // Padding to two digits keeps the tenths' zero: 1/20 is 5 hundredths and prints "0.05", not
    // "0.5".
    return QStringLiteral("%1.%2").arg(inteiro).arg(centesimas, 2, 10, QLatin1Char('0'));
}

int numAleatorio(Random &random, int n) { return int(std::floor(random.real() * n * 0.99999)); }

int sorteiaDaLista(Random &random, const QList<int> &lista) { return lista[numAleatorio(random, int(lista.size()))]; }

QList<int> getNewOpList(int solucao, QList<int> defaults, Random &random)
{
    return novasOpcoes(solucao, std::move(defaults), random);
}

QList<double> getNewOpList(double solucao, QList<double> defaults, Random &random)
{
    return novasOpcoes(solucao, std::move(defaults), random);
}

QList<int> listaNumDef() { return ate(20); }

QList<int> listaPercDef()
{
    QList<int> out;
    for (int p = 5; p <= 100; p += 5)
        out << p;
    return out;
}

QList<double> listaDecDef()
{
    QList<double> out;
    for (int p : listaPercDef())
        out << p / 100.0;
    return out;
}

Arranjo arruma(const QList<QSizeF> &tamanhos)
{
    double total = 0;
    double altura = 0;
    for (QSizeF t : tamanhos) {
        total += t.width();
        altura = std::max(altura, t.height());
    }
    Arranjo a = emLinha(tamanhos, 1);
    // The centres are already fixed at scale 1. Two widgets of 300 by 100 stand at -150 and 150,
    // and the scale is the smaller of 480 / 600 and 120 / 100, so 0.8. A small row is enlarged; an
    // empty one stays at 1.
    if (total > 0 && altura > 0)
        a.escala = std::min(480 / total, 120 / altura);
    return a;
}

Arranjo arrumaDraws(const QList<QSizeF> &tamanhos, bool correspondencia)
{
    const double escala = correspondencia ? 0.7 : tamanhos.size() > 1 ? 0.9 : 1;
    // Here the centres already include the scale, unlike arruma's, because each picture is scaled
    // by itself. Three cakes 200 wide in the matching kind take 140 each, and their centres at
    // -140, 0 and 140 are drawn in to -112, 0 and 112.
    Arranjo a = emLinha(tamanhos, escala);
    if (correspondencia)
        for (int i = 0; i < a.centros.size(); ++i)
            a.centros[i] = QPointF(a.centros[i].x() * 0.8, i % 2 == 0 ? -50 : 50);
    return a;
}

const QList<Nivel> &niveis()
{
    // A level is its place in this table. kNiveis and amostra also count twelve, so a new row
    // means changing them too.
    static const QList<Nivel> tabela{
        {Enredo::A, 1, false, 0}, {Enredo::B, 1, false, 0}, {Enredo::C, 1, false, 0},  {Enredo::C, 2, false, 0},
        {Enredo::C, 2, true, 0},  {Enredo::D, 1, false, 0}, {Enredo::D, 2, false, 0},  {Enredo::D, 3, false, 0},
        {Enredo::E, 1, false, 0}, {Enredo::E, 2, false, 0}, {Enredo::E, 2, false, 27}, {Enredo::E, 2, false, 20},
    };
    return tabela;
}

QList<int> amostra() { return {4, 4, 2, 2, 3, 1, 1, 1, 2, 1, 1, 0}; }

QString escreve(const Mensagem &m, const QStringList &textos)
{
    QString out;
    // An index past the end of textos adds nothing, since value() gives an empty string.
    for (const Parte &p : m)
        out += p.texto >= 0 ? textos.value(p.texto) : p.literal;
    return out;
}

ProblemaDefinicao sorteiaDefinicao(const QList<Fraccao> &jogadas, Random &random)
{
    ProblemaDefinicao p;
    do {
        const int b = numAleatorio(random, 8) + 2;
        const int a = numAleatorio(random, b - 1) + 1;
        p.bolo = {a, b};
    } while (jogadas.contains(p.bolo));
    p.opcoesNum = getNewOpList(p.bolo.num, listaNumDef(), random);
    p.opcoesDen = getNewOpList(p.bolo.den, listaNumDef(), random);
    return p;
}

Mensagem instrucaoDefinicao() { return {texto(Texto::InstrucaoA)}; }

void Definicao::escolheDen(int den)
{
    if (den == m_den)
        return;
    m_den = den;
    // The old numerator counted slices of another size, so it is dropped. Choosing the same
    // denominator again returns earlier and keeps it.
    m_num = -1;
}

void Definicao::escolheNum(int num)
{
    if (numEditavel())
        m_num = num;
}

int Definicao::cortes() const
{
    // For a cake of 4 slices, choosing 8 gives 2 parts per slice; 4 or 6 gives 0, as does no
    // choice, held as -1.
    return m_den > m_bolo.den && m_den % m_bolo.den == 0 ? m_den / m_bolo.den : 0;
}

Definicao::Julgamento Definicao::julga() const
{
    Julgamento j;
    j.numCerto = m_num == m_bolo.num;
    j.denCerto = m_den == m_bolo.den;
    // Asking pronto first keeps an untouched answer out, as -1 / -1 would count as a whole. For a
    // cake of 1/2, the answer 2/4 is equivalent yet not right, and gets the explanation.
    j.equivalente = pronto() && mesmoValor(double(m_num) / m_den, m_bolo.valor());
    if (!j.certo() && j.equivalente)
        j.explicacao = {texto(Texto::NaoE), espaco(), numero(m_den), texto(Texto::ComoIndicaste),
                        espaco(), numero(m_bolo.den), texto(Texto::Embora), espaco()};
    return j;
}

ProblemaEquivalencia sorteiaEquivalencia(Enredo enredo, int dificuldade, const QList<Triplo> &jogadas,
                                         Random &random)
{
    ProblemaEquivalencia p;
    Triplo t;
    do {
        if (dificuldade == 1) {
            t.b = numAleatorio(random, 5) + 1;
            t.a = numAleatorio(random, t.b - 1) + 1;
            // j is 20 / b rounded up, and k runs from 2 to j - 1, which keeps the right cake under
            // 20 slices. For b = 3, j is 7, k is at most 6 and the cake has at most 18.
            const int j = (20 + t.b - 1) / t.b;
            t.k = numAleatorio(random, j - 2) + 2;
        } else {
            t.b = sorteiaDaLista(random, denominadores(jogadas.size()));
            t.a = numAleatorio(random, t.b - 1) + 1;
            // The right cake thus has 100 slices, and k is 50, 25, 20 or 10, each among the
            // candidates below.
            t.k = 100 / t.b;
        }
    } while (jogadas.contains(t));
    p.esquerda = {t.a, t.b};
    p.k = t.k;
    p.direita = {t.k * t.a, t.k * t.b};
    const QList<int> candidatos = dificuldade == 1 ? ate(20 / t.b) : QList<int>{5, 10, 15, 20, 25, 30, 40, 50};
    p.multiplicadores = getNewOpList(t.k, candidatos, random);
    // Kind B leaves this list empty and spends no draws on it.
    if (enredo == Enredo::C)
        p.opcoesNumDireita =
            getNewOpList(p.direita.num, dificuldade == 1 ? listaNumDef() : listaPercDef(), random);
    return p;
}

Mensagem instrucaoEquivalencia(Enredo enredo, bool tapados)
{
    Mensagem m{texto(Texto::InstrucaoB)};
    if (enredo == Enredo::C) {
        m << espaco() << texto(Texto::InstrucaoC);
        if (tapados)
            m << literal(QStringLiteral("<br><br>")) << texto(Texto::Escondidos);
    }
    return m;
}

bool Equivalencia::pronto() const
{
    // Kind B is ready with a multiplier alone; kind C also needs the right cake's numerator.
    return m_mult > 0 && (m_enredo != Enredo::C || m_numDireita != -1);
}

Equivalencia::Julgamento Equivalencia::julga() const
{
    const Fraccao &e = m_problema.esquerda;
    const Fraccao &d = m_problema.direita;
    Julgamento j;
    j.fatiasCertas = e.den * m_mult == d.den;
    // Kind C sets the chosen numerator over the right cake's true slices, so it can be right while
    // the multiplier is wrong. In kind B both tests follow from the multiplier.
    j.valorCerto = m_enredo == Enredo::C ? mesmoValor(e.valor(), double(m_numDireita) / d.den)
                                         : e.num * m_mult == d.num;
    // Wrong slices are explained first, even if the numerator is wrong too. With 1/4 against
    // 25/100, choosing x20 reports 80 slices against 100.
    if (!j.fatiasCertas)
        j.explicacao = {texto(Texto::PassouATer), espaco(), numero(e.den * m_mult), espaco(),
                        texto(Texto::MasADireitaTem), espaco(), numero(d.den), literal(QStringLiteral("."))};
    else if (m_enredo == Enredo::C && !j.valorCerto)
        j.explicacao = {texto(Texto::FalhasteChocolate)};
    return j;
}

ProblemaTudo sorteiaTudo(int dificuldade, const QList<Fraccao> &jogadas, Random &random)
{
    ProblemaTudo p;
    do {
        const int b = obtemElemDeLista(random, denominadores(jogadas.size()));
        const int a = numAleatorio(random, b - 1) + 1;
        // Reducing before the test for repeats makes 2/4 count as 1/2 at difficulty 1; at the
        // others they are separate problems.
        p.bolo = dificuldade == 1 ? getIrredutivel({a, b}) : Fraccao{a, b};
    } while (jogadas.contains(p.bolo));
    p.p = percent(p.bolo.num, p.bolo.den);
    p.opcoesNumA = getNewOpList(p.bolo.num, listaNumDef(), random);
    p.opcoesNumB = getNewOpList(p.p, listaPercDef(), random);
    p.opcoesDecimal = getNewOpList(p.p / 100.0, listaDecDef(), random);
    p.opcoesPercentagem = getNewOpList(p.p, listaPercDef(), random);
    return p;
}

Mensagem instrucaoTudo(int dificuldade)
{
    const int t = dificuldade == 1   ? Texto::InstrucaoTudo
                  : dificuldade == 2 ? Texto::InstrucaoDecimal
                                     : Texto::InstrucaoPercentagem;
    return {texto(t)};
}

Widgets visiveis(int dificuldade)
{
    if (dificuldade == 1)
        return {true, true, true, true};
    if (dificuldade == 2)
        return {false, false, true, false};
    return {false, false, false, true};
}

bool Tudo::pronto() const
{
    // Choices start at -1 and the offers are above 0, so a positive value means chosen. Hidden
    // widgets are not waited for.
    return (!m_visiveis.fraccao || m_numA > 0) && (!m_visiveis.centesimas || m_numB > 0)
           && (!m_visiveis.decimal || m_decimal > 0) && (!m_visiveis.percentagem || m_percentagem > 0);
}

Widgets Tudo::errados() const
{
    const Fraccao &f = m_problema.bolo;
    const int p = m_problema.p;
    Widgets w;
    w.fraccao = m_visiveis.fraccao && !mesmoValor(double(m_numA) / f.den, f.valor());
    w.centesimas = m_visiveis.centesimas && !mesmoValor(m_numB, p);
    // Multiplying by 100 can miss the whole percent by a rounding error, which the tolerance
    // absorbs. A shown widget left at -1 counts as wrong.
    w.decimal = m_visiveis.decimal && !mesmoValor(m_decimal * 100, p);
    w.percentagem = m_visiveis.percentagem && m_percentagem != p;
    return w;
}

bool Tudo::certo() const
{
    const Widgets w = errados();
    return !w.fraccao && !w.centesimas && !w.decimal && !w.percentagem;
}

Fraccao getFraccao(Saidas &saidas, Random &random)
{
    const int b = obtemElemDeLista(random, {4, 5, 10});
    const int menor = saidas.saiuZero ? 1 : 0;
    const int maior = saidas.saiuUm ? b - 1 : b;
    // Both ends are included, hence the + 1. With b = 4, a runs from 0 to 4 at first, and from 1
    // to 3 once none and all have both come up.
    const int a = numAleatorio(random, maior - menor + 1) + menor;
    if (a == 0)
        saidas.saiuZero = true;
    if (a == b)
        saidas.saiuUm = true;
    return {a, b};
}

QString Cartao::tipo() const
{
    switch (forma) {
    case Forma::Decimal:
        return QStringLiteral("numdec");
    case Forma::Percentagem:
        return QStringLiteral("perc");
    case Forma::Fraccao:
    case Forma::Centesimas:
        break;
    }
    return QStringLiteral("fracao");
}

QString Cartao::texto() const
{
    switch (forma) {
    case Forma::Decimal:
        return textoDecimal(num, den);
    case Forma::Percentagem:
        // Prints num alone, so it relies on cartao having put the card over 100.
        return QStringLiteral("%1%").arg(num);
    case Forma::Fraccao:
    case Forma::Centesimas:
        break;
    }
    return QStringLiteral("%1/%2").arg(num).arg(den);
}

double Cartao::valor() const { return double(num) / double(den); }

Cartao cartao(Fraccao f, Forma forma)
{
    if (forma == Forma::Fraccao)
        return {forma, f.num, f.den};
    return {forma, percent(f.num, f.den), 100};
}

// Difficulty 1 has a card for each cake; the others add two that fit none.
int nOpcoes(int dificuldade) { return dificuldade == 1 ? kBolos : 5; }

ProblemaCorrespondencia sorteiaCorrespondencia(int dificuldade, Saidas &saidas, Random &random)
{
    QList<Fraccao> lista1;
    while (lista1.size() < nOpcoes(dificuldade)) {
        Fraccao f;
        bool repetida;
        do {
            f = getFraccao(saidas, random);
            // Repeats are judged by value, so 2/4 bars 5/10 and no card fits two cakes.
            repetida = std::any_of(lista1.cbegin(), lista1.cend(),
                                   [&f](const Fraccao &g) { return mesmoValor(f.valor(), g.valor()); });
        } while (repetida);
        lista1 << f;
    }
    ProblemaCorrespondencia p;
    // The cakes are taken before the shuffles, while the cards come from the whole list, so each
    // cake has its card.
    p.bolos = lista1.first(kBolos);
    baralhaArray(lista1, random);
    baralhaArray(p.bolos, random);
    for (const Fraccao &f : lista1)
        p.cartoes << cartao(f, Forma(numAleatorio(random, 4)));
    baralhaArray(p.cartoes, random);
    return p;
}

Mensagem instrucaoCorrespondencia() { return {texto(Texto::InstrucaoCorrespondencia)}; }

QList<bool> julgaCorrespondencia(const ProblemaCorrespondencia &p, const QList<int> &cartaoNoLugar)
{
    QList<bool> out;
    for (int i = 0; i < p.bolos.size(); ++i) {
        // A list shorter than the cakes reads as empty places, which count as wrong. Cards are
        // matched by value, so 75/100 suits a 3/4 cake.
        const int c = cartaoNoLugar.value(i, -1);
        out << (c >= 0 && c < p.cartoes.size() && mesmoValor(p.cartoes[c].valor(), p.bolos[i].valor()));
    }
    return out;
}

bool todosCertos(const QList<bool> &lugares) { return !lugares.contains(false); }

} // namespace fractions
