#pragma once

#include "treasure/Grelha.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class Random;

namespace treasure {

// The treasure hunt's levels, draws and judgements, apart from any picture. A square is
// (column, row) of Grelha; `jogadas` are the squares of the level's problems so far, which a
// new problem never repeats. Draws read the source as the game's other draws do, a column and
// then a row, each int(real() * n).
namespace Tesouro {

// Walk the pirate to the treasure; say how far he must walk; mark the lost stars at a
// distance; find the treasure from distance clues.
enum class Enredo { A, B, C, D };

struct Nivel {
    int lado = 4;
    bool ajuda = false; // clues paint the squares at their distance while hovered
    int tempo = 0;      // seconds for each problem, 0 untimed
    Enredo enredo = Enredo::A;
    int modo = 1;       // kind D: 1 makes the first clue a square next to the treasure
};

inline constexpr int kNiveis = 10;
inline constexpr int niveisAbertos = 7;
const QList<Nivel> &niveis();
// The progress shown when the game runs alone.
QList<int> amostra();

// Where the game's messages stand in Textos::txtsTesouro: judgements give these, and the view
// joins their texts with spaces.
namespace Texto {
inline constexpr int Distancia = 1;
inline constexpr int InstrucaoA = 2;
inline constexpr int Atalho = 3;
inline constexpr int InstrucaoB = 5;
inline constexpr int Convite = 6;
inline constexpr int Era = 7;
inline constexpr int Respondeste = 8;
inline constexpr int Estrelas = 10;
inline constexpr int InstrucaoC = 11;
inline constexpr int Boa = 12;
inline constexpr int Muito1 = 13;
inline constexpr int Muito2 = 14;
inline constexpr int Errado = 15;
inline constexpr int ErradasEFaltam = 16;
inline constexpr int Faltam = 17;
inline constexpr int Erradas = 18;
inline constexpr int OndeEsta = 20;
inline constexpr int InstrucaoD = 21;
inline constexpr int NaoEra = 22;
inline constexpr int SemResposta = 23;
inline constexpr int FimDoNivel = 24;
} // namespace Texto

// One of the two cheers, as likely.
int muito(Random &random);
// What every right answer's message says: Boa and a cheer.
QList<int> parabens(Random &random);
// The pirate's words after a judgement: a cheer, or Errado.
int falaDoPirata(bool certo, Random &random);
// Kinds A and B: right when the pirate's way was the shortest, on a problem that was drawn.
bool acertou(int distMin, int dist);

// Kinds A and B: the treasure, never on an earlier problem's square, and the pirate elsewhere.
struct PirataETesouro {
    QPoint tesouro;
    QPoint pirata;
    int distMin = -1;
};
PirataETesouro sorteiaPirata(int n, const QList<QPoint> &jogadas, Random &random);

// An arrow on a square next to the pirate: where a tap moves him, and its picture's state
// ("esq", "dir", "cima" or "baixo").
struct Seta {
    QPoint para;
    QString direccao;
};
// The squares of the grid next to the pirate, column by column.
QList<Seta> setas(QPoint pirata, int n);

// Kind A: the child walks the pirate square by square; every step counts, back and over
// squares already walked too, so a detour is seen even though he arrives.
class Caminhada {
public:
    Caminhada(QPoint pirata, QPoint tesouro, int n);
    // A step onto a square that shows an arrow; any other is refused and changes nothing.
    bool movePirata(QPoint para);
    QPoint pirata() const { return m_pirata; }
    int dist() const { return m_dist; }
    int distMin() const { return m_distMin; }
    bool chegou() const { return m_pirata == m_tesouro; }
    // Nowhere once he stands on the treasure.
    QList<Seta> setas() const;
    bool certo() const { return chegou() && acertou(distMin(), m_dist); }

private:
    QPoint m_pirata;
    QPoint m_tesouro;
    int m_lado;
    int m_distMin;
    int m_dist = 0;
};
QList<int> mensagemCaminho(bool certo, Random &random);

// Kind B: after the answer the pirate walks at one square a step, quickly when the child was
// right and slowly enough to count the squares when not.
inline constexpr int kPassoCerto = 350;
inline constexpr int kPassoErrado = 1000;
inline int demoraDoPasso(bool certo) { return certo ? kPassoCerto : kPassoErrado; }
// 1 to 2n - 1: one more than the grid's longest distance, so that the largest is no give-away.
QList<int> respostas(int n);
// The squares he walks through, all the columns first and then the rows, ending on `para`.
QList<QPoint> caminho(QPoint de, QPoint para);

// Kind C: a hidden reference square R and a clue square Q showing its distance to R; the lost
// stars are every square at that distance from Q. Q never repeats an earlier problem's clue
// square (those are the level's jogadas), so no two problems of a level look alike.
struct Estrelas {
    QPoint referencia;
    QPoint pista;
    int dist = -1;
    QList<QPoint> certos;
};
Estrelas sorteiaEstrelas(int n, const QList<QPoint> &jogadas, Random &random);
// Every square of the grid at distance `dist` from the clue, column by column.
QList<QPoint> certos(QPoint pista, int dist, int n);

struct Marcacao {
    QList<QPoint> certas;   // marked and at the distance, in marking order
    QList<QPoint> erradas;  // marked elsewhere, in marking order
    QList<QPoint> falhadas; // at the distance and not marked, in the order of `certos`
    bool certo() const { return erradas.isEmpty() && falhadas.isEmpty(); }
};
Marcacao julgaEstrelas(const QList<QPoint> &marcadas, const QList<QPoint> &certos);
QList<int> mensagemEstrelas(const Marcacao &m, Random &random);

// Kind D: the clues are squares that show their distance to the treasure, chosen so that the
// treasure is the one square that fits them all, and so that each of them tells something new.
inline constexpr int kMaxPistas = 7;
// The clues' colours, in the order the clues are made.
const QStringList &cores();

struct Pistas {
    QPoint tesouro;
    QList<QPoint> pistas;
    // Every square looked at, clue or not, in the order looked at.
    QList<QPoint> tentadas;
    QList<int> distancias() const;
};
// More than kMaxPistas clues would crowd the grid: the problem is then drawn again, treasure
// and all.
Pistas sorteiaTesouro(int n, int modo, const QList<QPoint> &jogadas, Random &random);

// Only one shovel is an answer: none, or several when time runs out, is no answer at all.
struct Escavacao {
    bool respondeu = false;
    bool certo = false;
};
Escavacao julgaPa(const QList<QPoint> &comPa, QPoint tesouro);
// A wrong answer's message ends with FimDoNivel when it was the level's last.
QList<int> mensagemTesouro(const Escavacao &e, bool cronometrado, bool fimDoNivel, Random &random);

} // namespace Tesouro

} // namespace treasure
