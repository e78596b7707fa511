#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class Random;

// The chocolate fractions game's levels, draws and judgements, apart from any picture. Draws
// read the source in the order their steps are written below, so a seed replays a level.
namespace fractions {

// The chocolate part of a cake: num slices with chocolate of den.
struct Fraccao {
    int num = 0;
    int den = 1;
    double valor() const { return double(num) / double(den); }
    friend bool operator==(const Fraccao &, const Fraccao &) = default;
};

// Two parts are the same when they differ by less than this: a child's 2/4 is the cake's 1/2.
inline constexpr double kTolerancia = 0.001;
bool mesmoValor(double a, double b);

// Greatest common divisor; mdc(0, b) is b, so that 0/b reduces to 0/1.
int mdc(int a, int b);
Fraccao getIrredutivel(Fraccao f);
// The whole percent (100·a)/b: exact for the game's denominators, and, where it is not, cut
// down as a card would print it, never 100·(a/b) with its rounding error.
int percent(int a, int b);
// a/b in hundredths with a point and no trailing zeros: "0.7", "0.25", "0", "1".
QString textoDecimal(int a, int b);

// Whole numbers from 0 to n − 1, never n even when the source gives almost 1.
int numAleatorio(Random &random, int n);
int sorteiaDaLista(Random &random, const QList<int> &lista);

// The values a box offers: the solution and at most five others from the defaults, shuffled.
QList<int> getNewOpList(int solucao, QList<int> defaults, Random &random);
QList<double> getNewOpList(double solucao, QList<double> defaults, Random &random);

// The offers' defaults.
QList<int> listaNumDef();  // 1 to 20
QList<int> listaPercDef(); // 5, 10, …, 100
QList<double> listaDecDef(); // each of listaPercDef over 100

// Where a row of pictures stands: their common scale and each one's centre.
struct Arranjo {
    double escala = 1;
    QList<QPointF> centros;
};
// The answer widgets in a row centred on the panel, which is scaled to fit 480 by 120; the
// centres are in the panel's own units, before its scale.
Arranjo arruma(const QList<QSizeF> &tamanhos);
// The cakes (and any picture between them) in a row centred on the illustration area; the
// matching kind shrinks them, draws them closer and sets them in a zigzag.
Arranjo arrumaDraws(const QList<QSizeF> &tamanhos, bool correspondencia);

// Name a cake by its slices; cut a cake to match another; the same, naming the other's
// chocolate too; a part as fraction, hundredths, decimal and percent; drag cards onto cakes.
enum class Enredo { A, B, C, D, E };

struct Nivel {
    Enredo enredo = Enredo::A;
    int dificuldade = 1;
    bool tapados = false; // the cakes are covered until the answer is judged
    int tempo = 0;        // seconds for each problem, 0 untimed
};

inline constexpr int kNiveis = 12;
inline constexpr int niveisAbertos = 10;
const QList<Nivel> &niveis();
// The progress shown when the game runs alone.
QList<int> amostra();

// Where the game's messages stand in Textos::txtsFracoes.
namespace Texto {
inline constexpr int InstrucaoA = 1;
inline constexpr int Alerta = 2;
inline constexpr int NaoE = 3;
inline constexpr int ComoIndicaste = 4;
inline constexpr int Embora = 5;
inline constexpr int InstrucaoB = 11;
inline constexpr int PassouATer = 14;
inline constexpr int MasADireitaTem = 15;
inline constexpr int Fatias = 16;
inline constexpr int Escondidos = 17;
inline constexpr int InstrucaoC = 18;
inline constexpr int FalhasteChocolate = 19;
inline constexpr int InstrucaoTudo = 20;
inline constexpr int InstrucaoPercentagem = 21;
inline constexpr int InstrucaoDecimal = 22;
inline constexpr int InstrucaoCorrespondencia = 23;
} // namespace Texto

// A piece of a message: a text of txtsFracoes, or, when texto is below 0, words of its own (a
// number, a space, a full stop). The pieces are joined as they are, so a text's own trailing
// space stays beside the space that follows it.
struct Parte {
    int texto = -1;
    QString literal;
};
using Mensagem = QList<Parte>;
QString escreve(const Mensagem &m, const QStringList &textos);

// Kind A: the cake a/b with 2 to 9 slices, never all or none with chocolate, and never an
// earlier problem's of the level. The numerator's offers are drawn before the denominator's.
struct ProblemaDefinicao {
    Fraccao bolo;
    QList<int> opcoesNum;
    QList<int> opcoesDen;
};
ProblemaDefinicao sorteiaDefinicao(const QList<Fraccao> &jogadas, Random &random);
Mensagem instrucaoDefinicao();

// The child's answer to one kind A problem, made anew for each problem so that nothing chosen
// for the last cake lingers. The denominator comes first; a new one asks for the numerator again.
class Definicao {
public:
    explicit Definicao(Fraccao bolo) : m_bolo(bolo) {}
    void escolheDen(int den);
    void escolheNum(int num);
    int num() const { return m_num; }
    int den() const { return m_den; }
    bool numEditavel() const { return m_den > 0; }
    bool pronto() const { return m_num > 0 && m_den > 0; }
    // How many parts each slice is cut into to show the chosen slices, or 0 for no cuts.
    int cortes() const;

    struct Julgamento {
        bool numCerto = false;
        bool denCerto = false;
        bool equivalente = false;
        bool certo() const { return numCerto && denCerto; }
        // Wrong and yet the same part: the message that explains why, before the marks.
        Mensagem explicacao;
    };
    Julgamento julga() const;

private:
    Fraccao m_bolo;
    int m_num = -1;
    int m_den = -1;
};

// Kinds B and C: the left cake a/b and the right one cut k times finer; no a, b and k twice in
// a level.
struct Triplo {
    int a = 0;
    int b = 1;
    int k = 1;
    friend bool operator==(const Triplo &, const Triplo &) = default;
};
struct ProblemaEquivalencia {
    Fraccao esquerda;
    int k = 1;
    Fraccao direita;
    QList<int> multiplicadores; // each offered with kPrefixoMultiplicador before it
    QList<int> opcoesNumDireita; // kind C only
};
inline constexpr char kPrefixoMultiplicador[] = "x";
ProblemaEquivalencia sorteiaEquivalencia(Enredo enredo, int dificuldade, const QList<Triplo> &jogadas,
                                         Random &random);
Mensagem instrucaoEquivalencia(Enredo enredo, bool tapados);

class Equivalencia {
public:
    Equivalencia(Enredo enredo, const ProblemaEquivalencia &p) : m_enredo(enredo), m_problema(p) {}
    void escolheMultiplicador(int m) { m_mult = m; }
    void escolheNumDireita(int n) { m_numDireita = n; }
    int multiplicador() const { return m_mult; }
    bool pronto() const;

    struct Julgamento {
        bool fatiasCertas = false;
        bool valorCerto = false;
        bool certo() const { return fatiasCertas && valorCerto; }
        Mensagem explicacao; // empty when right
    };
    Julgamento julga() const;

private:
    Enredo m_enredo;
    ProblemaEquivalencia m_problema;
    int m_mult = 0;
    int m_numDireita = -1;
};

// Kind D: one cake, named at difficulty 1 as a fraction with its own slices, a fraction over
// 100, a decimal and a percent; at 2 only as a decimal, at 3 only as a percent.
struct ProblemaTudo {
    Fraccao bolo; // as shown: in lowest terms at difficulty 1
    int p = 0;    // its whole percent
    QList<int> opcoesNumA;
    QList<int> opcoesNumB;
    QList<double> opcoesDecimal;
    QList<int> opcoesPercentagem;
};
ProblemaTudo sorteiaTudo(int dificuldade, const QList<Fraccao> &jogadas, Random &random);
Mensagem instrucaoTudo(int dificuldade);

struct Widgets {
    bool fraccao = false;    // the fraction over the cake's slices
    bool centesimas = false; // the fraction over 100
    bool decimal = false;
    bool percentagem = false;
};
Widgets visiveis(int dificuldade);

class Tudo {
public:
    Tudo(int dificuldade, const ProblemaTudo &p) : m_visiveis(visiveis(dificuldade)), m_problema(p) {}
    void escolheNumA(int n) { m_numA = n; }
    void escolheNumB(int n) { m_numB = n; }
    void escolheDecimal(double d) { m_decimal = d; }
    void escolhePercentagem(int p) { m_percentagem = p; }
    bool pronto() const;
    // Which shown widgets hold a wrong value; a hidden one is never wrong.
    Widgets errados() const;
    bool certo() const;

private:
    Widgets m_visiveis;
    ProblemaTudo m_problema;
    int m_numA = -1;
    int m_numB = -1;
    double m_decimal = -1;
    int m_percentagem = -1;
};

// Kind E. A part of none or of all the cake comes up once at most while the module stays
// loaded; the caller keeps this for that long.
struct Saidas {
    bool saiuZero = false;
    bool saiuUm = false;
};
Fraccao getFraccao(Saidas &saidas, Random &random);

enum class Forma { Fraccao, Centesimas, Decimal, Percentagem };
// A card: a over b, its hundredths over 100, a decimal or a percent. It is worth num/den in
// every look; the last three keep whole hundredths over 100, so that it prints what it is worth.
struct Cartao {
    Forma forma = Forma::Fraccao;
    int num = 0;
    int den = 1;
    // "fracao" shows num over den, "numdec" a decimal with a point, "perc" a percent.
    QString tipo() const;
    QString texto() const;
    double valor() const;
};
Cartao cartao(Fraccao f, Forma forma);

inline constexpr int kBolos = 3;
struct ProblemaCorrespondencia {
    QList<Fraccao> bolos;    // the cakes, left to right, each under its parking place
    QList<Cartao> cartoes;   // the cards' row, left to right
};
int nOpcoes(int dificuldade);
ProblemaCorrespondencia sorteiaCorrespondencia(int dificuldade, Saidas &saidas, Random &random);
Mensagem instrucaoCorrespondencia();
// The card lying on each place, in place order, -1 for an empty place: which places are right.
QList<bool> julgaCorrespondencia(const ProblemaCorrespondencia &p, const QList<int> &cartaoNoLugar);
bool todosCertos(const QList<bool> &lugares);

} // namespace fractions
