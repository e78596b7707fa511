/*
 * Checks the rules of the treasure game, in Grelha and Tesouro, against results worked out
 * separately here or written out as numbers, with no window on screen. Problems drawn from many
 * seeds go through the falha functions, which return an empty string for a sound problem and a
 * short description of the first broken rule otherwise. The squares already used are carried from
 * one problem to the next, because the draws must avoid them. The other tests are tables of inputs
 * and expected results, and many of those pin the order of a list as well as its contents.
 */
#include "platform/Random.h"
#include "treasure/Grelha.h"
#include "treasure/Regras.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

using namespace treasure;
using Tesouro::Enredo;

namespace {

// Columns apart plus rows apart: (0, 3) to (2, 1) is 2 + 2 = 4. The falha functions measure with
// this rather than with Grelha::getDistancia, so a mistake there cannot hide itself.
int distancia(QPoint a, QPoint b) { return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()); }

// A diagonal step measures 2 and standing still measures 0, so both are refused.
bool vizinhas(QPoint a, QPoint b) { return distancia(a, b) == 1; }

// Writes squares as "(1, 3) (2, 1)" for the failure messages; an empty list gives an empty string.
QString texto(const QList<QPoint> &l)
{
    QStringList partes;
    for (QPoint q : l)
        partes << QStringLiteral("(%1, %2)").arg(q.x()).arg(q.y());
    return partes.join(QLatin1Char(' '));
}

// Sorts by column and then by row, the order in which grelha and Passos::a produce their squares,
// so that lists can be compared with ==. The list is taken by value and the caller's keeps its own
// order.
QList<QPoint> ordenada(QList<QPoint> l)
{
    std::sort(l.begin(), l.end(), [](QPoint a, QPoint b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    return l;
}

// Every square of the grid, written out here rather than taken from the rules.
QList<QPoint> grelha(int n)
{
    // Column by column, each from row 0 down. falhaEstrelas compares lists built in this order, so
    // swapping the loops would make good problems fail.
    QList<QPoint> todas;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            todas << QPoint(i, j);
    return todas;
}

bool naGrelha(QPoint q, int n) { return q.x() >= 0 && q.x() < n && q.y() >= 0 && q.y() < n; }

// The squares walked from one square to every point of a box around the grid, counted by
// walking to edge-neighbours, as the child counts them, not by a formula. The box reaches 2n
// beyond the grid on every side, so no shortest way to a point at most 2n - 1 away leaves it.
class Passos {
public:
    // A breadth-first walk from de. With n = 4 the box runs from -8 to 11 on both axes, 20 by 20
    // points, and -1 marks a point not reached yet. The size of m_passos is computed from m_lado,
    // so m_lado has to stay declared before it.
    Passos(QPoint de, int n) : m_de(-2 * n), m_lado(5 * n), m_passos(std::size_t(m_lado * m_lado), -1)
    {
        // First in, first out: points leave the queue in order of distance, so the first count a
        // point receives is its smallest.
        std::deque<QPoint> fila{de};
        passos(de) = 0;
        while (!fila.empty()) {
            const QPoint p = fila.front();
            fila.pop_front();
            for (QPoint v : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                // The bounds test must come first, since a point outside the box has no cell of
                // its own in m_passos. The second test keeps the first count and stops the walk
                // from going round for ever.
                if (dentro(v) && passos(v) < 0) {
                    passos(v) = passos(p) + 1;
                    fila.push_back(v);
                }
            }
        }
    }
    // There is no bounds check: q has to lie inside the box.
    int operator()(QPoint q) const { return m_passos[indice(q)]; }
    // The points exactly d steps away, by column and then row. With soNaGrelha false, those
    // outside the grid are listed too, which is what getPointsAtDist is compared with.
    QList<QPoint> a(int d, bool soNaGrelha, int n) const
    {
        QList<QPoint> out;
        for (int x = m_de; x < m_de + m_lado; ++x)
            for (int y = m_de; y < m_de + m_lado; ++y)
                if ((*this)({x, y}) == d && (!soNaGrelha || naGrelha({x, y}, n)))
                    out << QPoint(x, y);
        return out;
    }

private:
    bool dentro(QPoint q) const
    {
        return q.x() >= m_de && q.x() < m_de + m_lado && q.y() >= m_de && q.y() < m_de + m_lado;
    }
    // One column after another, shifted so that m_de falls on 0: with n = 4, (0, 0) is at 8 * 20 +
    // 8 = 168.
    std::size_t indice(QPoint q) const { return std::size_t((q.x() - m_de) * m_lado + (q.y() - m_de)); }
    int &passos(QPoint q) { return m_passos[indice(q)]; }

    // The lowest coordinate of the box, the same for columns and rows.
    int m_de;
    int m_lado;
    std::vector<int> m_passos;
};

// A cheer is drawn at random: messages are compared with it standing for either.
constexpr int kViva = -1;
// Both cheers become kViva, so {Boa, Muito1} and {Boa, Muito2} compare equal to {Boa, kViva},
// whichever one the generator picked.
QList<int> comViva(QList<int> indices)
{
    for (int &i : indices)
        if (i == Tesouro::Texto::Muito1 || i == Tesouro::Texto::Muito2)
            i = kViva;
    return indices;
}

// A twin of the game's source: the squares it should have drawn, column first.
QPoint quadDe(Random &r, int n)
{
    // Two separate statements fix the order of the draws; as two arguments of one function call
    // their order would be left to the compiler. The product is cut to a whole number: 0.7 on a
    // grid of 4 gives 2.8, so column 2.
    const int coluna = int(r.real() * n);
    const int linha = int(r.real() * n);
    return {coluna, linha};
}

// Covers kinds A and B, which share one draw. The checks on squares and distance hold for both;
// after them each kind has its own.
QString falhaPirata(const Tesouro::Nivel &nivel, const QList<QPoint> &jogadas, const Tesouro::PirataETesouro &s)
{
    const int n = nivel.lado;
    if (!naGrelha(s.tesouro, n) || !naGrelha(s.pirata, n))
        return QStringLiteral("off the grid");
    if (jogadas.contains(s.tesouro))
        return QStringLiteral("the treasure's square again");
    if (s.pirata == s.tesouro)
        return QStringLiteral("the pirate on the treasure");
    if (s.distMin != distancia(s.pirata, s.tesouro))
        return QStringLiteral("distMin %1").arg(s.distMin);
    // Kind A ends inside this block: the walk is played through Caminhada, and neither the list of
    // answers nor the exact order of the steps is looked at.
    if (nivel.enredo == Enredo::A) {
        // Any shortest way is right, the one kind B shows too.
        Tesouro::Caminhada c(s.pirata, s.tesouro, n);
        for (QPoint p : Tesouro::caminho(s.pirata, s.tesouro))
            if (!c.movePirata(p))
                return QStringLiteral("a step refused");
        if (!c.certo())
            return QStringLiteral("a shortest way judged wrong");
        return {};
    }
    // In kind B the child picks a number, so the right one must be among those offered.
    if (!Tesouro::respostas(n).contains(s.distMin))
        return QStringLiteral("the distance is not offered");
    const QList<QPoint> passos = Tesouro::caminho(s.pirata, s.tesouro);
    // The size is compared first, which also protects last() from an empty list: the pirate is not
    // on the treasure by now, so distMin is at least 1 and an empty walk fails on its size.
    if (passos.size() != s.distMin || passos.last() != s.tesouro)
        return QStringLiteral("walks %1").arg(texto(passos));
    for (int k = 0; k < passos.size(); ++k) {
        const QPoint antes = k == 0 ? s.pirata : passos[k - 1];
        // A step may change row only once the pirate is in the treasure's column. From (0, 3) to
        // (2, 1), a first step to (0, 2) is refused because column 0 is not yet column 2.
        const bool mudaLinha = antes.y() != passos[k].y();
        if (!vizinhas(antes, passos[k]) || (mudaLinha && antes.x() != s.tesouro.x()))
            return QStringLiteral("walks %1").arg(texto(passos));
    }
    return {};
}

// The clue is pista, and its number is the distance to referencia. The stars are the whole ring
// around pista, so referencia is just one of them and guarantees that the ring is not empty.
QString falhaEstrelas(int n, const QList<QPoint> &jogadas, const Tesouro::Estrelas &e)
{
    if (!naGrelha(e.referencia, n) || !naGrelha(e.pista, n))
        return QStringLiteral("off the grid");
    // Both squares are tested against jogadas, although for this kind the caller adds only pista
    // to that list.
    if (jogadas.contains(e.referencia) || jogadas.contains(e.pista))
        return QStringLiteral("an earlier clue's square again");
    if (e.pista == e.referencia || e.dist != distancia(e.pista, e.referencia))
        return QStringLiteral("clue %1 shows %2").arg(texto({e.pista})).arg(e.dist);
    QList<QPoint> anel;
    for (QPoint q : grelha(n))
        if (distancia(q, e.pista) == e.dist)
            anel << q;
    // The comparison includes the order, so the stars must come column by column, as grelha lists
    // them.
    if (e.certos != anel || !e.certos.contains(e.referencia))
        return QStringLiteral("stars %1").arg(texto(e.certos));
    return {};
}

// The squares that agree with the numbers shown so far, looked at in the order the game looked
// at them: a square shows its number exactly when it leaves fewer, and at the end only the
// treasure is left.
QString falhaPistas(const Tesouro::Nivel &nivel, const QList<QPoint> &jogadas, const Tesouro::Pistas &p)
{
    const int n = nivel.lado;
    const QPoint t = p.tesouro;
    if (!naGrelha(t, n) || jogadas.contains(t))
        return QStringLiteral("treasure at %1").arg(texto({t}));
    // Every clue has a colour of its own.
    if (p.pistas.isEmpty() || p.pistas.size() > Tesouro::cores().size())
        return QStringLiteral("%1 clues").arg(p.pistas.size());
    // Starts from the whole grid, squares of earlier problems included: the clues must single out
    // the treasure without the child having to remember where the earlier ones were.
    QList<QPoint> ainda = grelha(n);
    QList<QPoint> pistas;
    for (int k = 0; k < p.tentadas.size(); ++k) {
        const QPoint c = p.tentadas[k];
        // indexOf gives the first position of a square, so a different k means it was looked at
        // twice.
        if (c == t || !naGrelha(c, n) || p.tentadas.indexOf(c) != k)
            return QStringLiteral("looked at %1").arg(texto(p.tentadas));
        // Tested before narrowing, so any square tried after the treasure stands alone is
        // reported.
        if (ainda.size() == 1)
            return QStringLiteral("looked on after the treasure was found");
        QList<QPoint> depois;
        // Keeps the squares for which c would show the same number. With the treasure at (2, 2) on
        // a 4 by 4 grid, looking at (0, 0) shows 4 and leaves (1, 3), (2, 2) and (3, 1). The
        // treasure passes this test itself, so the list never becomes empty.
        for (QPoint q : ainda)
            if (distancia(q, c) == distancia(t, c))
                depois << q;
        if (depois.size() < ainda.size())
            pistas << c;
        ainda = depois;
    }
    if (ainda != QList<QPoint>{t})
        return QStringLiteral("the clues leave %1").arg(texto(ainda));
    if (pistas != p.pistas)
        return QStringLiteral("clues %1, of which these narrowed: %2").arg(texto(p.pistas), texto(pistas));
    // value(k) gives 0 where the list of distances is too short. No clue stands on the treasure,
    // so its true distance is at least 1 and a missing number fails here.
    for (int k = 0; k < p.pistas.size(); ++k)
        if (p.distancias().value(k) != distancia(p.pistas[k], t))
            return QStringLiteral("clue %1 shows %2").arg(k).arg(p.distancias().value(k));
    // In this mode the game must open with a clue right beside the treasure. first() is allowed
    // because an empty list of clues was turned away above.
    if (nivel.modo == 1 && distancia(p.pistas.first(), t) != 1)
        return QStringLiteral("the first clue is %1 away").arg(distancia(p.pistas.first(), t));
    return {};
}

// Writes each arrow as "1,0 dir", the square it leads to and its direction; the arrow test reads
// the square back out of this text.
QStringList texto(const QList<Tesouro::Seta> &setas)
{
    QStringList out;
    for (const Tesouro::Seta &s : setas)
        out << QStringLiteral("%1,%2 %3").arg(s.para.x()).arg(s.para.y()).arg(s.direccao);
    return out;
}

} // namespace

// Qt Test runs each slot once for every row of the slot with the same name and _data, and once if
// there is none. QFETCH finds its value by the column's name, so a local variable must be called
// the same as its column.
class TestRegrasTesouro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ringsAreWhatAWalkReaches_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("4 by 4") << 4;
        QTest::newRow("5 by 5") << 5;
        QTest::newRow("6 by 6") << 6;
    }
    void ringsAreWhatAWalkReaches()
    {
        QFETCH(int, n);
        for (QPoint c : grelha(n)) {
            // One walk for each starting square, used for every distance from it.
            const Passos passos(c, n);
            for (QPoint q : grelha(n))
                QCOMPARE(Grelha::getDistancia(c, q), passos(q));
            // One beyond the grid's longest distance, where no square is left.
            for (int d = 0; d <= 2 * n - 1; ++d) {
                const QString onde = QStringLiteral("from %1 at %2").arg(texto({c})).arg(d);
                const QList<QPoint> quads = Grelha::getQuadsFromDist(c, d, n);
                // The two lists differ at distance 0: getQuadsFromDist gives nothing, while
                // getPointsAtDist gives the point itself. The walk would find the starting square
                // there, so the empty list is written by hand.
                const QList<QPoint> esperados = d == 0 ? QList<QPoint>{} : passos.a(d, true, n);
                QVERIFY2(ordenada(quads) == esperados, qPrintable(onde + QStringLiteral(": ") + texto(quads)));
                const QList<QPoint> pontos = Grelha::getPointsAtDist(c, d);
                // A full ring has 4 * d points, 12 at d = 3, and distance 0 has one. Both sides
                // include points off the grid.
                QVERIFY2(pontos.size() == (d == 0 ? 1 : 4 * d) && ordenada(pontos) == passos.a(d, false, n),
                         qPrintable(onde + QStringLiteral(": ") + texto(pontos)));
            }
        }
    }

    // Here the lists are compared unsorted, so the order is part of what is expected. Rows grow
    // downwards, which makes (2, 4) the square below (2, 3).
    void listsKeepTheirOrder_data()
    {
        QTest::addColumn<QList<QPoint>>("obtida");
        QTest::addColumn<QList<QPoint>>("esperada");
        QTest::newRow("the ring of 1 goes left, down, up, right")
            << Grelha::getPointsAtDist({2, 3}, 1) << QList<QPoint>{{1, 3}, {2, 4}, {2, 2}, {3, 3}};
        QTest::newRow("the ring of 0 is the point itself") << Grelha::getPointsAtDist({2, 3}, 0) << QList<QPoint>{{2, 3}};
        QTest::newRow("the ring reaches off the grid")
            << Grelha::getPointsAtDist({0, 0}, 1) << QList<QPoint>{{-1, 0}, {0, 1}, {0, -1}, {1, 0}};
        QTest::newRow("the top-left corner's neighbours") << Grelha::getQuadsFromDist({0, 0}, 1, 4) << QList<QPoint>{{1, 0}, {0, 1}};
        QTest::newRow("the bottom-right corner's neighbours")
            << Grelha::getQuadsFromDist({3, 3}, 1, 4) << QList<QPoint>{{2, 3}, {3, 2}};
        QTest::newRow("no square at 0") << Grelha::getQuadsFromDist({1, 1}, 0, 4) << QList<QPoint>{};
        // Repeats in the first list survive: (2, 2) comes out twice, and (0, 1) drops out because
        // the second list lacks it.
        QTest::newRow("what both hold, in the first one's order")
            << Grelha::intersectArray({{2, 2}, {0, 1}, {3, 0}, {2, 2}}, {{3, 0}, {2, 2}})
            << QList<QPoint>{{2, 2}, {3, 0}, {2, 2}};
    }
    void listsKeepTheirOrder()
    {
        QFETCH(QList<QPoint>, obtida);
        QFETCH(QList<QPoint>, esperada);
        QCOMPARE(obtida, esperada);
    }

    // primeiro is the centre of square (0, 0), measured from the middle of the board: half of n -
    // 1 cells to the left and up. For n = 6 that is 2.5 * 66 = 165.
    void theGridFitsTheBoardInWholeCells_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("celula");
        QTest::addColumn<QPointF>("primeiro");
        QTest::newRow("4 by 4") << 4 << 100 << QPointF(-150, -150);
        QTest::newRow("5 by 5") << 5 << 80 << QPointF(-160, -160);
        QTest::newRow("6 by 6: 66 a cell, 396 in all") << 6 << 66 << QPointF(-165, -165);
    }
    void theGridFitsTheBoardInWholeCells()
    {
        QFETCH(int, n);
        QFETCH(int, celula);
        QFETCH(QPointF, primeiro);
        QCOMPARE(Grelha::celula(n), celula);
        QCOMPARE(Grelha::centro({0, 0}, n), primeiro);
        // Centred on the board: each square mirrors the one across the middle.
        for (QPoint q : grelha(n)) {
            QCOMPARE(Grelha::centro(q, n), primeiro + QPointF(q) * celula);
            QCOMPARE(Grelha::centro(q, n), -Grelha::centro(QPoint(n - 1, n - 1) - q, n));
        }
    }

    // Each layer is 8 smaller than the one before, 46, 38 and so on to 46 - 5 * 8 = 6. One more
    // step would give -2, so 6 is kept from there on.
    void paintLayersNestDownToASmallSquare_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("lado");
        QTest::newRow("the oldest fills the square") << 0 << 46;
        QTest::newRow("the next inside it") << 1 << 38;
        QTest::newRow("the sixth, the last that shrinks") << 5 << 6;
        QTest::newRow("the seventh stays visible") << 6 << 6;
        QTest::newRow("and so do later ones") << 20 << 6;
    }
    void paintLayersNestDownToASmallSquare()
    {
        QFETCH(int, k);
        QFETCH(int, lado);
        QCOMPARE(Grelha::ladoDaCamada(k), lado);
    }

    // Each level played through nine problems, as many as a level can hold, on many seeds.
    void everyProblemOfALevelKeepsItsRules_data()
    {
        // Levels count from 1 and the list from 0, hence k - 1. The letter in the row's name
        // relies on the kinds being numbered from 0 in the order A, B, C, D.
        QTest::addColumn<int>("k");
        for (int k = 1; k <= Tesouro::kNiveis; ++k)
            QTest::addRow("level %d, kind %c", k, "ABCD"[int(Tesouro::niveis()[k - 1].enredo)]) << k;
    }
    void everyProblemOfALevelKeepsItsRules()
    {
        QFETCH(int, k);
        const Tesouro::Nivel nivel = Tesouro::niveis()[k - 1];
        for (int seed = 0; seed < 300; ++seed) {
            // One generator lasts for all nine problems, so each draw continues where the last one
            // stopped, and a seed is enough to replay a failure.
            Random r{quint64(seed)};
            QList<QPoint> jogadas;
            for (int problema = 1; problema <= 9; ++problema) {
                QString falha;
                // The square this problem uses up: the treasure in kinds A, B and D, the clue in
                // kind C.
                QPoint nova;
                switch (nivel.enredo) {
                case Enredo::A:
                case Enredo::B: {
                    const Tesouro::PirataETesouro s = Tesouro::sorteiaPirata(nivel.lado, jogadas, r);
                    falha = falhaPirata(nivel, jogadas, s);
                    nova = s.tesouro;
                    break;
                }
                case Enredo::C: {
                    const Tesouro::Estrelas e = Tesouro::sorteiaEstrelas(nivel.lado, jogadas, r);
                    falha = falhaEstrelas(nivel.lado, jogadas, e);
                    nova = e.pista;
                    break;
                }
                case Enredo::D: {
                    const Tesouro::Pistas p = Tesouro::sorteiaTesouro(nivel.lado, nivel.modo, jogadas, r);
                    falha = falhaPistas(nivel, jogadas, p);
                    nova = p.tesouro;
                    break;
                }
                }
                QVERIFY2(falha.isEmpty(), qPrintable(QStringLiteral("seed %1, problem %2 after %3: %4")
                                                         .arg(seed)
                                                         .arg(problema)
                                                         .arg(texto(jogadas), falha)));
                // Added only after the check, since the falha functions expect the squares of
                // earlier problems and would report this one as a repeat.
                jogadas << nova;
            }
        }
    }

    // The same seed replays the same problems as the game's other draws would.
    void drawsTakeTheColumnBeforeTheRow_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("the pirate's levels") << 1;
        QTest::newRow("the stars' level") << 3;
    }
    void drawsTakeTheColumnBeforeTheRow()
    {
        QFETCH(int, k);
        const int n = Tesouro::niveis()[k - 1].lado;
        for (int seed = 0; seed < 50; ++seed) {
            // Two generators with the same seed: the rules draw from one and quadDe from the
            // other, so equal squares mean the numbers were used in the same order.
            Random jogo{quint64(seed)};
            Random gemeo{quint64(seed)};
            const QPoint primeiro = quadDe(gemeo, n);
            const QPoint segundo = quadDe(gemeo, n);
            // Two equal squares cannot make a problem, and what is drawn in their place is not
            // settled here, so such seeds are passed over.
            if (primeiro == segundo)
                continue;
            if (k == 1) {
                const Tesouro::PirataETesouro s = Tesouro::sorteiaPirata(n, {}, jogo);
                QCOMPARE(s.tesouro, primeiro);
                QCOMPARE(s.pirata, segundo);
            } else {
                // The reference star is drawn before the clue, as the treasure is before the
                // pirate.
                const Tesouro::Estrelas e = Tesouro::sorteiaEstrelas(n, {}, jogo);
                QCOMPARE(e.referencia, primeiro);
                QCOMPARE(e.pista, segundo);
            }
        }
    }

    // The arrows come by column and then row, which inside the grid means left, up, down, right.
    // Those that would lead off the grid are left out.
    void theArrowsPointToTheNeighbours_data()
    {
        QTest::addColumn<QPoint>("pirata");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("setas");
        QTest::newRow("in the top-left corner") << QPoint(0, 0) << 4 << QStringList{"0,1 baixo", "1,0 dir"};
        QTest::newRow("inside the grid") << QPoint(1, 1) << 4 << QStringList{"0,1 esq", "1,0 cima", "1,2 baixo", "2,1 dir"};
        QTest::newRow("in the bottom-right corner") << QPoint(3, 3) << 4 << QStringList{"2,3 esq", "3,2 cima"};
        QTest::newRow("on the right edge of 6 by 6") << QPoint(5, 2) << 6 << QStringList{"4,2 esq", "5,1 cima", "5,3 baixo"};
    }
    void theArrowsPointToTheNeighbours()
    {
        QFETCH(QPoint, pirata);
        QFETCH(int, n);
        QFETCH(QStringList, setas);
        QCOMPARE(texto(Tesouro::setas(pirata, n)), setas);
        // Nothing but an arrow moves him: not a jump, a diagonal or a step off the grid.
        QList<QPoint> alvos;
        for (const QString &s : setas) {
            const QStringList xy = s.section(QLatin1Char(' '), 0, 0).split(QLatin1Char(','));
            alvos << QPoint(xy[0].toInt(), xy[1].toInt());
        }
        // Every square of the grid, the pirate's own included, plus his four neighbours, which at
        // an edge may lie outside. Repeats do no harm, as each try starts a new walk.
        QList<QPoint> tentativas = grelha(n);
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            tentativas << pirata + d;
        for (QPoint q : tentativas) {
            // The treasure is put at (-5, -5), a square that is never tried, so he cannot arrive
            // and a refused step can be due only to the step itself.
            Tesouro::Caminhada c(pirata, {-5, -5}, n);
            QCOMPARE(c.movePirata(q), alvos.contains(q));
            QCOMPARE(c.dist(), alvos.contains(q) ? 1 : 0);
        }
    }

    // In the second row the distance is 2 but he takes 4 steps: he arrives, and the walk is still
    // judged wrong.
    void everyStepOfTheWalkCounts_data()
    {
        QTest::addColumn<QPoint>("pirata");
        QTest::addColumn<QPoint>("tesouro");
        QTest::addColumn<QList<QPoint>>("passos");
        QTest::addColumn<bool>("certo");
        QTest::newRow("a shortest way with turns")
            << QPoint(0, 3) << QPoint(2, 1) << QList<QPoint>{{1, 3}, {1, 2}, {2, 2}, {2, 1}} << true;
        QTest::newRow("a step off the way and back is two too many")
            << QPoint(0, 0) << QPoint(2, 0) << QList<QPoint>{{0, 1}, {0, 0}, {1, 0}, {2, 0}} << false;
        QTest::newRow("next to the treasure, one step") << QPoint(1, 1) << QPoint(1, 2) << QList<QPoint>{{1, 2}} << true;
    }
    void everyStepOfTheWalkCounts()
    {
        QFETCH(QPoint, pirata);
        QFETCH(QPoint, tesouro);
        QFETCH(QList<QPoint>, passos);
        QFETCH(bool, certo);
        Tesouro::Caminhada c(pirata, tesouro, 4);
        for (QPoint p : passos) {
            // He must not have arrived before any step, so the treasure may appear in a row's
            // steps only as the last one.
            QVERIFY(!c.chegou());
            QVERIFY(c.movePirata(p));
        }
        QVERIFY(c.chegou());
        QCOMPARE(c.dist(), int(passos.size()));
        QCOMPARE(c.certo(), certo);
        // Once there he stays: no arrows, no more steps counted.
        QVERIFY(c.setas().isEmpty());
        // The square tried is the one he just came from, a neighbour he could otherwise step to,
        // so the refusal shows that arriving ends the walk. In a walk of one step that square is
        // his starting point.
        QVERIFY(!c.movePirata(passos.size() > 1 ? passos[passos.size() - 2] : pirata));
        QCOMPARE(c.dist(), int(passos.size()));
        Random r(1);
        const QList<int> esperada = certo ? QList<int>{Tesouro::Texto::Boa, kViva}
                                          : QList<int>{Tesouro::Texto::Errado, Tesouro::Texto::Atalho};
        QCOMPARE(comViva(Tesouro::mensagemCaminho(c.certo(), r)), esperada);
    }

    // The walk leaves out the starting square and ends on the target: (0, 3) to (2, 1) is four
    // squares, the column changing in the first two and the row in the last two.
    void thePirateWalksTheColumnsFirst_data()
    {
        QTest::addColumn<QPoint>("de");
        QTest::addColumn<QPoint>("para");
        QTest::addColumn<QList<QPoint>>("passos");
        QTest::newRow("right, then up") << QPoint(0, 3) << QPoint(2, 1) << QList<QPoint>{{1, 3}, {2, 3}, {2, 2}, {2, 1}};
        QTest::newRow("left, then down") << QPoint(3, 0) << QPoint(1, 2) << QList<QPoint>{{2, 0}, {1, 0}, {1, 1}, {1, 2}};
        QTest::newRow("up the same column") << QPoint(2, 2) << QPoint(2, 0) << QList<QPoint>{{2, 1}, {2, 0}};
    }
    void thePirateWalksTheColumnsFirst()
    {
        QFETCH(QPoint, de);
        QFETCH(QPoint, para);
        QFETCH(QList<QPoint>, passos);
        QCOMPARE(Tesouro::caminho(de, para), passos);
    }

    void theAnswersReachPastTheLongestDistance()
    {
        // The longest distance on a 4 by 4 grid is 3 + 3 = 6, and the list goes one further, so
        // the biggest number is never the right one.
        QCOMPARE(Tesouro::respostas(4), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    }

    void aCluesNumberInTheCornerLeavesTheFarCorner()
    {
        // From (0, 0) a distance of 6 takes 3 columns and 3 rows, the most this grid has, so a
        // single square remains.
        const QList<QPoint> certos = Tesouro::certos({0, 0}, 6, 4);
        QCOMPARE(certos, QList<QPoint>{QPoint(3, 3)});
        QVERIFY(Tesouro::julgaEstrelas({{3, 3}}, certos).certo());
    }

    // The clue at (1, 1) shows 1: the stars are on its four neighbours.
    void starsAreRightWrongOrMissed_data()
    {
        QTest::addColumn<QList<QPoint>>("marcadas");
        QTest::addColumn<QList<QPoint>>("erradas");
        QTest::addColumn<QList<QPoint>>("falhadas");
        QTest::addColumn<QList<int>>("mensagem");
        using namespace Tesouro::Texto;
        // The marks are in a different order from the ring, which must make no difference to the
        // verdict.
        QTest::newRow("every star, in any order")
            << QList<QPoint>{{2, 1}, {0, 1}, {1, 2}, {1, 0}} << QList<QPoint>{} << QList<QPoint>{} << QList<int>{Boa, kViva};
        QTest::newRow("every star and one square more")
            << QList<QPoint>{{0, 1}, {1, 0}, {3, 3}, {1, 2}, {2, 1}} << QList<QPoint>{{3, 3}} << QList<QPoint>{}
            << QList<int>{Erradas};
        QTest::newRow("a star missed")
            << QList<QPoint>{{2, 1}, {0, 1}, {1, 0}} << QList<QPoint>{} << QList<QPoint>{{1, 2}} << QList<int>{Faltam};
        QTest::newRow("a star missed and a square too many")
            << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}, {1, 2}} << QList<QPoint>{{0, 0}} << QList<QPoint>{{2, 1}}
            << QList<int>{ErradasEFaltam};
        // The clue's own square is at distance 0, not 1, so marking it is wrong. Wrong squares are
        // listed as they were marked, missed ones in the order of the ring.
        QTest::newRow("nothing right")
            << QList<QPoint>{{3, 3}, {1, 1}} << QList<QPoint>{{3, 3}, {1, 1}}
            << QList<QPoint>{{0, 1}, {1, 0}, {1, 2}, {2, 1}} << QList<int>{ErradasEFaltam};
    }
    void starsAreRightWrongOrMissed()
    {
        QFETCH(QList<QPoint>, marcadas);
        QFETCH(QList<QPoint>, erradas);
        QFETCH(QList<QPoint>, falhadas);
        QFETCH(QList<int>, mensagem);
        const Tesouro::Marcacao m = Tesouro::julgaEstrelas(marcadas, Tesouro::certos({1, 1}, 1, 4));
        // The right marks are worked out as the marks less the wrong ones, still in the order they
        // were made.
        QList<QPoint> certas = marcadas;
        certas.removeIf([&](QPoint q) { return erradas.contains(q); });
        QCOMPARE(m.certas, certas);
        QCOMPARE(m.erradas, erradas);
        QCOMPARE(m.falhadas, falhadas);
        QCOMPARE(m.certo(), erradas.isEmpty() && falhadas.isEmpty());
        Random r(1);
        QCOMPARE(comViva(Tesouro::mensagemEstrelas(m, r)), mensagem);
    }

    // The treasure is at (2, 2).
    void onlyOneShovelIsAnAnswer_data()
    {
        QTest::addColumn<QList<QPoint>>("comPa");
        QTest::addColumn<bool>("cronometrado");
        QTest::addColumn<bool>("fimDoNivel");
        QTest::addColumn<bool>("respondeu");
        QTest::addColumn<bool>("certo");
        QTest::addColumn<QList<int>>("mensagem");
        using namespace Tesouro::Texto;
        const QList<QPoint> noTesouro{{2, 2}};
        const QList<QPoint> aoLado{{2, 1}};
        QTest::newRow("the shovel on the treasure") << noTesouro << false << false << true << true << QList<int>{Boa, kViva};
        // Being timed and ending the level change nothing after a right answer: FimDoNivel follows
        // only a wrong answer or none.
        QTest::newRow("right on the level's last answer")
            << noTesouro << true << true << true << true << QList<int>{Boa, kViva};
        QTest::newRow("the shovel beside it") << aoLado << false << false << true << false << QList<int>{NaoEra};
        // A shovel on one square is an answer even on a timed level, so the message is NaoEra and
        // not SemResposta.
        QTest::newRow("the shovel beside it, timed") << aoLado << true << false << true << false << QList<int>{NaoEra};
        QTest::newRow("time up with no shovel") << QList<QPoint>{} << true << false << false << false << QList<int>{SemResposta};
        // Two shovels do not count as an answer, even with one of them on the treasure; otherwise
        // marking many squares would win.
        QTest::newRow("time up with two shovels, one on the treasure")
            << QList<QPoint>{{2, 2}, {0, 0}} << true << false << false << false << QList<int>{SemResposta};
        QTest::newRow("the level's fifth wrong answer")
            << aoLado << false << true << true << false << QList<int>{NaoEra, FimDoNivel};
        QTest::newRow("time up on the level's fifth wrong answer")
            << QList<QPoint>{} << true << true << false << false << QList<int>{SemResposta, FimDoNivel};
    }
    void onlyOneShovelIsAnAnswer()
    {
        QFETCH(QList<QPoint>, comPa);
        QFETCH(bool, cronometrado);
        QFETCH(bool, fimDoNivel);
        QFETCH(bool, respondeu);
        QFETCH(bool, certo);
        QFETCH(QList<int>, mensagem);
        // respondeu and certo are checked apart because the message depends on both: no answer and
        // a wrong answer are both not right, yet they are told differently.
        const Tesouro::Escavacao e = Tesouro::julgaPa(comPa, {2, 2});
        QCOMPARE(e.respondeu, respondeu);
        QCOMPARE(e.certo, certo);
        Random r(1);
        QCOMPARE(comViva(Tesouro::mensagemTesouro(e, cronometrado, fimDoNivel, r)), mensagem);
    }
};

// Runs the tests on a core application with no display, which is enough because the rules work on
// plain values. The moc file is included after it because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_GUILESS_MAIN(TestRegrasTesouro)
#include "tst_regrastesouro.moc"
