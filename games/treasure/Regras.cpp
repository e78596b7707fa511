/*
 * Draws each kind of problem, judges what the child did with it and picks the messages as indexes
 * into the game's texts. Apart from a walk in progress, kept in Caminhada, the functions hold no
 * state: the caller passes in the squares already used and the random source. The number and order
 * of draws are part of the result, since the same random sequence gives the same problem only
 * while they stay as they are. Distances and square lists come from Grelha.
 */
#include "treasure/Regras.h"

#include "platform/Random.h"

namespace treasure::Tesouro {

namespace {

// For real() from 0 up to but not including 1, truncation gives 0 to k - 1: 0.75 with k 4 gives 3.
int sorteiaNum(Random &random, int k) { return int(random.real() * k); }

// The column is drawn before the row; two draws in one expression could come in either order.
QPoint sorteiaQuad(Random &random, int n)
{
    const int coluna = sorteiaNum(random, n);
    const int linha = sorteiaNum(random, n);
    return {coluna, linha};
}

// Draws again until the square is free, so `evita` must leave at least one square of the grid out
// or the loop does not end.
QPoint sorteiaFora(Random &random, int n, const QList<QPoint> &evita)
{
    QPoint q = sorteiaQuad(random, n);
    while (evita.contains(q))
        q = sorteiaQuad(random, n);
    return q;
}

} // namespace

const QList<Nivel> &niveis()
{
    // Values follow the fields of Nivel: {6, false, 30, Enredo::D, 1} is a 6 by 6 grid without
    // help, 30 seconds a problem, with the first clue next to the treasure.
    static const QList<Nivel> tabela{
        {4, false, 0, Enredo::A, 1},  {4, false, 0, Enredo::B, 1},  {4, false, 0, Enredo::C, 1},
        {4, true, 0, Enredo::D, 2},   {4, false, 0, Enredo::D, 1},  {5, false, 0, Enredo::D, 2},
        {6, false, 0, Enredo::D, 2},  {6, false, 30, Enredo::D, 1}, {6, false, 30, Enredo::D, 2},
        {6, false, 25, Enredo::D, 2},
    };
    return tabela;
}

QList<int> amostra() { return {4, 4, 2, 2, 3, 1, 1, 1, 2, 0}; }

int muito(Random &random) { return sorteiaNum(random, 2) == 0 ? Texto::Muito1 : Texto::Muito2; }

QList<int> parabens(Random &random) { return {Texto::Boa, muito(random)}; }

int falaDoPirata(bool certo, Random &random) { return certo ? muito(random) : Texto::Errado; }

// A distMin of -1 stands for no problem drawn; without the first test, an unset dist of -1 would
// equal it and count as right.
bool acertou(int distMin, int dist) { return distMin >= 0 && dist == distMin; }

PirataETesouro sorteiaPirata(int n, const QList<QPoint> &jogadas, Random &random)
{
    PirataETesouro s;
    // When the two fall on one square both are drawn again, not just the pirate. Only the treasure
    // has to avoid the earlier squares.
    do {
        s.tesouro = sorteiaFora(random, n, jogadas);
        s.pirata = sorteiaQuad(random, n);
    } while (s.pirata == s.tesouro);
    s.distMin = Grelha::getDistancia(s.tesouro, s.pirata);
    return s;
}

QList<Seta> setas(QPoint pirata, int n)
{
    QList<Seta> out;
    for (QPoint q : Grelha::quadriculas(n)) {
        if (Grelha::getDistancia(q, pirata) != 1)
            continue;
        // A square one step away differs in the column or in the row, not in both, so the row is
        // compared only when the columns are equal. From (1, 1), square (0, 1) is "esq" and (1, 2)
        // is "baixo".
        const char *direccao = q.x() < pirata.x()   ? "esq"
                               : q.x() > pirata.x() ? "dir"
                               : q.y() < pirata.y() ? "cima"
                                                    : "baixo";
        out << Seta{q, QString::fromLatin1(direccao)};
    }
    return out;
}

Caminhada::Caminhada(QPoint pirata, QPoint tesouro, int n)
    : m_pirata(pirata), m_tesouro(tesouro), m_lado(n), m_distMin(Grelha::getDistancia(pirata, tesouro))
{
}

bool Caminhada::movePirata(QPoint para)
{
    // Distance 1 rules out diagonals and standing still. With the treasure two squares to the
    // right, a step down and back up first makes dist 4 against a distMin of 2, so he arrives but
    // the walk is not right.
    if (chegou() || !Grelha::estaDentro(para, m_lado) || Grelha::getDistancia(para, m_pirata) != 1)
        return false;
    m_pirata = para;
    ++m_dist;
    return true;
}

// The namespace is spelled out because plain setas would find this member instead of the free
// function.
QList<Seta> Caminhada::setas() const { return chegou() ? QList<Seta>{} : Tesouro::setas(m_pirata, m_lado); }

QList<int> mensagemCaminho(bool certo, Random &random)
{
    return certo ? parabens(random) : QList<int>{Texto::Errado, Texto::Atalho};
}

QList<int> respostas(int n)
{
    QList<int> out;
    // On a grid of 4 the choices are 1 to 7, while the farthest corners are 6 apart.
    for (int v = 1; v <= 2 * n - 1; ++v)
        out << v;
    return out;
}

QList<QPoint> caminho(QPoint de, QPoint para)
{
    // The start is left out, so the list has one entry a step and is empty when both squares are
    // the same. From (0, 2) to (2, 1) it gives (1, 2), (2, 2), (2, 1).
    QList<QPoint> passos;
    QPoint p = de;
    while (p.x() != para.x()) {
        p.rx() += para.x() > p.x() ? 1 : -1;
        passos << p;
    }
    while (p.y() != para.y()) {
        p.ry() += para.y() > p.y() ? 1 : -1;
        passos << p;
    }
    return passos;
}

Estrelas sorteiaEstrelas(int n, const QList<QPoint> &jogadas, Random &random)
{
    Estrelas e;
    e.referencia = sorteiaFora(random, n, jogadas);
    // The clue also avoids the reference, so the distance is at least 1 and the reference itself
    // is always one of the right squares. The caller's list is copied before the extra square goes
    // in.
    e.pista = sorteiaFora(random, n, QList<QPoint>(jogadas) << e.referencia);
    e.dist = Grelha::getDistancia(e.referencia, e.pista);
    e.certos = certos(e.pista, e.dist, n);
    return e;
}

QList<QPoint> certos(QPoint pista, int dist, int n)
{
    QList<QPoint> out;
    for (QPoint q : Grelha::quadriculas(n))
        if (Grelha::getDistancia(q, pista) == dist)
            out << q;
    return out;
}

Marcacao julgaEstrelas(const QList<QPoint> &marcadas, const QList<QPoint> &certos)
{
    // With (0, 0) and (1, 1) marked and (1, 1) and (2, 0) right, certas gets (1, 1), erradas (0,
    // 0) and falhadas (2, 0).
    Marcacao m;
    for (QPoint q : marcadas)
        (certos.contains(q) ? m.certas : m.erradas) << q;
    for (QPoint q : certos)
        if (!m.certas.contains(q))
            m.falhadas << q;
    return m;
}

QList<int> mensagemEstrelas(const Marcacao &m, Random &random)
{
    if (m.certo())
        return parabens(random);
    // The marking is known to be wrong by now, so no wrong marks means that some are missing.
    if (m.erradas.isEmpty())
        return {Texto::Faltam};
    return {m.falhadas.isEmpty() ? Texto::Erradas : Texto::ErradasEFaltam};
}

const QStringList &cores()
{
    // There are as many colours as kMaxPistas; raising that limit calls for more colours here.
    static const QStringList lista{QStringLiteral("#FF99FF"), QStringLiteral("#00FFFF"), QStringLiteral("#FFFF00"),
                                   QStringLiteral("#00FF00"), QStringLiteral("#FF0000"), QStringLiteral("#FFCC00"),
                                   QStringLiteral("#000000")};
    return lista;
}

QList<int> Pistas::distancias() const
{
    QList<int> out;
    for (QPoint p : pistas)
        out << Grelha::getDistancia(p, tesouro);
    return out;
}

// The squares that could still hold the treasure shrink clue by clue until only the treasure is
// left; a square looked at that would not shrink them shows nothing, so every number on the
// grid tells the child something.
Pistas sorteiaTesouro(int n, int modo, const QList<QPoint> &jogadas, Random &random)
{
    for (;;) {
        Pistas p;
        p.tesouro = sorteiaFora(random, n, jogadas);
        QList<QPoint> candidatos = Grelha::quadriculas(n);
        while (candidatos.size() > 1) {
            QPoint c;
            // The first square looked at always becomes a clue, since it rules out at least
            // itself, so this branch runs once for each treasure drawn.
            if (modo == 1 && p.pistas.isEmpty()) {
                const QList<QPoint> vizinhos = Grelha::getQuadsFromDist(p.tesouro, 1, n);
                c = vizinhos[sorteiaNum(random, int(vizinhos.size()))];
            } else {
                do {
                    c = sorteiaQuad(random, n);
                } while (c == p.tesouro || p.tentadas.contains(c));
            }
            p.tentadas << c;
            // The treasure lies on every ring, so it is never ruled out. With it at (0, 0) on a 4
            // by 4 grid, looking at (0, 1), (1, 1) and (0, 2) cuts the 16 candidates to 3, then 2,
            // then 1.
            QList<QPoint> anel = Grelha::getPointsAtDist(c, Grelha::getDistancia(c, p.tesouro));
            anel.removeIf([&p](QPoint q) { return p.tentadas.contains(q); });
            const QList<QPoint> novos = Grelha::intersectArray(candidatos, anel);
            if (novos.size() < candidatos.size())
                p.pistas << c;
            candidatos = novos;
        }
        if (p.pistas.size() <= kMaxPistas)
            return p;
    }
}

Escavacao julgaPa(const QList<QPoint> &comPa, QPoint tesouro)
{
    Escavacao e;
    e.respondeu = comPa.size() == 1;
    // Testing respondeu first keeps first() from being called on an empty list.
    e.certo = e.respondeu && comPa.first() == tesouro;
    return e;
}

QList<int> mensagemTesouro(const Escavacao &e, bool cronometrado, bool fimDoNivel, Random &random)
{
    if (e.certo)
        return parabens(random);
    // SemResposta is only for timed levels; untimed, the same lack of an answer gives NaoEra. Time
    // running out with no shovel on the level's last problem gives SemResposta, then FimDoNivel.
    QList<int> out{cronometrado && !e.respondeu ? Texto::SemResposta : Texto::NaoEra};
    if (fimDoNivel)
        out << Texto::FimDoNivel;
    return out;
}

} // namespace treasure::Tesouro
