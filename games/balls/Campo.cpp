/*
 * Holds the geometry of the field and makes the random layout of each level. Facings are used as
 * numbers: the order of the enum is the order of left turns and also indexes the tables of angles
 * and names, so it cannot change alone. getLevel lays balls in straight segments, each starting
 * where the last one ended, and random signs mirror most of the shapes. Sizes are chosen so that
 * the balls stay within -4 to 4.
 */
#include "balls/Campo.h"

#include "platform/Random.h"

#include <cstdlib>

namespace balls {

namespace Campo {

QPointF posicao(QPoint celula) { return {kPassoX * celula.x(), kPassoY * celula.y()}; }

bool dentro(QPoint celula) { return std::abs(celula.x()) <= kMeio && std::abs(celula.y()) <= kMeio; }

QPoint passo(Facing f)
{
    switch (f) {
    case Facing::Tras:
        return {0, 1};
    case Facing::Dir:
        return {1, 0};
    case Facing::Frente:
        return {0, -1};
    case Facing::Esq:
        return {-1, 0};
    }
    return {};
}

Facing roda(Facing f, Comando volta)
{
    if (volta == Comando::Frente)
        return f;
    // Seen on the screen, a left turn goes from down to right, to up, to left.
    const int esquerda = volta == Comando::RodaE ? 1 : 3;
    // A right turn is three left turns, which avoids a negative remainder: from Tras, (0 + 3) % 4
    // gives Esq.
    return Facing((int(f) + esquerda) % 4);
}

int angulo(Facing f)
{
    static constexpr int angulos[]{0, 90, 180, -90};
    return angulos[int(f)];
}

// The inverse of angulo() for its four values. Any other angle gives Tras, even 270, which is not
// read as -90.
Facing facingDoAngulo(int angulo)
{
    switch (angulo) {
    case 90:
        return Facing::Dir;
    case 180:
        return Facing::Frente;
    case -90:
        return Facing::Esq;
    default:
        return Facing::Tras;
    }
}

// x decides first, so (1, 5) gives 90; the zero vector falls through to 180.
int getAngD(QPoint d)
{
    if (d.x() > 0)
        return 90;
    if (d.x() < 0)
        return -90;
    return d.y() > 0 ? 0 : 180;
}

QString nome(Facing f)
{
    static const QString nomes[]{QStringLiteral("tras"), QStringLiteral("dir"), QStringLiteral("frente"),
                                 QStringLiteral("esq")};
    return nomes[int(f)];
}

} // namespace Campo

namespace Niveis {

namespace {

struct Sorte {
    Random &random;

    // Gives 0 to k - 1, as long as real() stays below 1.
    int sorteiaN(int k) { return int(random.real() * k); }
    // A whole number from `de` to `ate`, each as likely.
    int entre(int de, int ate) { return de + sorteiaN(ate - de + 1); }
    int sortSinal() { return random.real() < 0.5 ? -1 : 1; }
    int sortRot()
    {
        static constexpr int rots[]{0, 90, -90, 180};
        return rots[sorteiaN(4)];
    }
    // Draws again until the cell differs from `evita`. With n = 8 the coordinates run from -4 to
    // 3, with n = 4 from -2 to 1. n must be above 1, or the only cell could be the one to avoid
    // and the loop would not end.
    QPoint sortPar(int n, QPointF evita)
    {
        for (;;) {
            const QPoint p(sorteiaN(n) - n / 2, sorteiaN(n) - n / 2);
            if (QPointF(p) != evita)
                return p;
        }
    }
};

// Balls on n cells from `de` along `d`; the next segment starts from the last of them.
QPoint segmento(Layout &l, QPoint de, QPoint d, int n)
{
    // Counting from 1 leaves `de` without a ball, as it is the start or already has one: from (0,
    // 0) to the right with n = 3, balls go on x = 1, 2 and 3.
    for (int i = 1; i <= n; ++i)
        l.listaPts << de + i * d;
    return de + n * d;
}

void comeca(Layout &l, QPoint inicio, QPoint facing)
{
    l.posInicio = inicio;
    l.rotInicio = Campo::getAngD(facing);
}

} // namespace

QList<int> amostra() { return {4, 4, 2, 2, 3, 1, 2, 1, 1, 0, 0, 0}; }

// A k outside 1 to 12 gives an empty layout, with no balls.
Layout getLevel(int k, Random &random)
{
    Sorte s{random};
    Layout l;
    const QPoint dir(1, 0);
    switch (k) {
    case 1: {
        comeca(l, {}, dir);
        segmento(l, {}, dir, s.entre(1, 3));
        break;
    }
    case 2:
    case 3: {
        // In level 3 the row lies behind the robot, which still faces right, so it has to turn
        // before its first ball.
        const QPoint ao = k == 2 ? dir : -dir;
        comeca(l, {}, dir);
        const QPoint fim = segmento(l, {}, ao, s.entre(1, 3));
        segmento(l, fim, {0, s.sortSinal()}, s.entre(1, 4));
        break;
    }
    case 4: {
        // No whole cell equals (0.1, 0.1), so the start may be anywhere in the range; the balls
        // below then avoid the start.
        l.posInicio = s.sortPar(8, {0.1, 0.1});
        l.rotInicio = s.sortRot();
        for (int i = 0; i < 3; ++i)
            l.listaPts << s.sortPar(8, l.posInicio);
        break;
    }
    case 5: {
        const int sinal = s.sortSinal();
        const QPoint f(-sinal, 0);
        comeca(l, {4 * sinal, 0}, f);
        segmento(l, l.posInicio, f, s.entre(4, 6));
        l.maxFrenteCliques = 1;
        break;
    }
    case 6:
    case 7:
    case 9:
    case 10:
    case 12: {
        const int s1 = s.sortSinal();
        const int s2 = s.sortSinal();
        const QPoint f(-s1, 0);
        const QPoint lado(0, -s2);
        // The robot starts at a corner, with f and lado pointing inwards. From 3, level 9's
        // longest side of 5 ends at -2.
        const int canto = k == 9 ? 3 : 4;
        comeca(l, {canto * s1, canto * s2}, f);
        QPoint p = l.posInicio;
        if (k == 6 || k == 7) {
            const int a = s.entre(3, 5);
            p = segmento(l, p, f, a);
            // Level 6 makes the second leg longer than the first, but at most 7: a = 3 gives 4 to
            // 7, a = 5 gives 6 or 7. Level 7 has equal legs, so one forward, repeated, can serve
            // both.
            segmento(l, p, lado, k == 6 ? a + 1 + s.sorteiaN(7 - a) : a);
            l.maxFrenteCliques = k == 6 ? 2 : 1;
        } else if (k == 9) {
            const int n = s.entre(3, 5);
            p = segmento(l, p, f, n);
            p = segmento(l, p, lado, n);
            p = segmento(l, p, -f, n);
            // The square's last side is one short, as its end would be the start cell.
            segmento(l, p, -lado, n - 1);
            l.maxFrenteCliques = 1;
        } else if (k == 10) {
            const int d = s.entre(4, 7);
            for (int i = 0; i < d; ++i) {
                p = segmento(l, p, f, 1);
                p = segmento(l, p, lado, 1);
            }
            l.maxFrenteCliques = 2;
        } else {
            p = segmento(l, p, f, 8);
            // The diagonal goes from the end of the first row to the corner opposite it, one ball
            // for each cell across and down. The last side then stops one short of the start.
            p = segmento(l, p, lado - f, 8);
            segmento(l, p, -lado, 7);
            l.maxFrenteCliques = 4;
        }
        break;
    }
    case 8: {
        const QPoint f(s.sortSinal(), 0);
        const QPoint lado(0, s.sortSinal());
        comeca(l, s.sortPar(4, {0, 0}), f);
        // The three balls and the start cell form a square of two by two.
        l.listaPts << l.posInicio + f << l.posInicio + f + lado << l.posInicio + lado;
        l.maxFrenteCliques = 1;
        break;
    }
    case 11: {
        const int s1 = s.sortSinal();
        const int s2 = s.sortSinal();
        const QPoint canto(4 * s1, 4 * s2);
        const QPoint f(-s1, 0);
        const QPoint lado(0, -s2);
        const int m = s.entre(2, 6);
        // The start is m cells from the corner, facing across, with balls from the corner back to
        // the cell beside it: corner (4, 4) and m = 3 give start (4, 1) and balls at (4, 4), (4,
        // 3) and (4, 2).
        comeca(l, canto + m * lado, f);
        for (int i = 0; i < m; ++i)
            l.listaPts << canto + i * lado;
        const int b = s.entre(1, 2);
        QPoint p = canto;
        // Four stairs two cells wide cross from 4 to -4; with b = 2 they also go down the full 8,
        // ending in the opposite corner.
        for (int i = 0; i < 4; ++i) {
            p = segmento(l, p, f, 2);
            p = segmento(l, p, lado, b);
        }
        l.maxFrenteCliques = b + 2;
        break;
    }
    default:
        break;
    }
    return l;
}

} // namespace Niveis

} // namespace balls
