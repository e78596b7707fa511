/*
 * Checks a game in which a written program of forward steps, turns and repeats sends a character
 * over a field to collect balls. The program tests press keys through prime(), then compare the
 * lines, the expanded commands and the button states with the same rules worked out a second time
 * here from the lines alone. The run tests build a Layout, start a Corrida on it and tick it until
 * it stops. The tests on random input seed their generator from a loop counter and put that seed
 * in the failure message. The test class holds no data, so no slot depends on another having run
 * first.
 */
#include "Planeador.h"

#include "balls/Campo.h"
#include "balls/Corrida.h"
#include "balls/Programa.h"
#include "platform/Random.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

namespace balls {
// So that QCOMPARE names the way a run ended.
char *toString(Corrida::Fim fim)
{
    // Indexed by the value of the enum, so the order here has to follow that of Corrida::Fim. The
    // copy made by qstrdup is needed because QTest frees the returned string with delete[].
    static const char *nomes[]{"Correndo", "Apanhou", "SaiuFora", "Faltam"};
    return qstrdup(nomes[int(fim)]);
}
} // namespace balls

using namespace balls;

namespace {

using Plano = QList<QList<Item>>;

// A program as text: F, D and E for the commands, a number for a repeat, " | " between lines.
QString texto(const Plano &plano)
{
    // Joining twice keeps an empty line visible: "F" followed by an empty line prints as "F | ",
    // so a failure message shows where the child was writing.
    QStringList linhas;
    for (const QList<Item> &linha : plano) {
        QStringList itens;
        for (const Item &item : linha)
            itens << (item.repeticao() ? QString::number(item.vezes)
                                       : QString(QLatin1Char("FDE"[int(item.comando)])));
        linhas << itens.join(QLatin1Char(' '));
    }
    return linhas.join(QStringLiteral(" | "));
}

// Expanded commands run together without spaces, so the length of the text is the number of
// commands; eachLineExpandsByItself counts on that.
QString texto(const QList<Comando> &comandos)
{
    QString s;
    for (Comando c : comandos)
        s += QLatin1Char("FDE"[int(c)]);
    return s;
}

// The inverse of the function above. The position in "FDE" is used as the enum value, so the text
// may hold no other letter: indexOf would give -1, which is not a command.
QList<Comando> comandos(const QString &s)
{
    QList<Comando> out;
    for (QChar c : s)
        out << Comando(QStringLiteral("FDE").indexOf(c));
    return out;
}

// Drops the line and item that a step carries and keeps the command, for tests that look at the
// order of execution alone. falha() checks where the steps point.
QList<Comando> plana(const Programa &p)
{
    QList<Comando> out;
    for (const Passo &passo : p.flatList())
        out << passo.comando;
    return out;
}

// The panel's presses, by key: F forward, D and E the turns, r repeat, | change line. Every
// press is expected to be taken.
void prime(Programa &p, const QString &teclas)
{
    // Keys are parted by spaces, so "F | E" is three presses. Empty parts are skipped, and an
    // empty text presses nothing.
    for (const QString &tecla : teclas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The r key passes a repeat of 2 each time. On a line that already ends in a repeat the
        // program raises that count by one instead of adding an item, so "F r r" gives "F 3" and
        // not "F 2 2".
        const bool aceite = tecla == QLatin1String("|") ? p.newLine()
                            : tecla == QLatin1String("r")
                                ? p.addInstruction(Item::repete(2))
                                : p.addInstruction(Item{Comando(QStringLiteral("FDE").indexOf(tecla))});
        // QVERIFY2 returns from this helper alone: the presses after a refused one are not made,
        // and the calling test runs on, already marked as failed.
        QVERIFY2(aceite, qPrintable(tecla + QStringLiteral(" refused on ") + texto(p.linhas())));
    }
}

// What an edit can change, copied out so that it can be compared before and after. A refused edit
// has to leave an equal Quadro, which covers the current line and the presses left as well as the
// text.
struct Quadro {
    Plano linhas;
    int actual;
    int clics;
    bool operator==(const Quadro &) const = default;
};
Quadro quadro(const Programa &p) { return {p.linhas(), p.linhaActual(), p.clicsRestantes()}; }

// The rules again, from the lines alone: how many commands a line makes, how wide it is drawn
// (a command and its gap 50, a repeat's label and bracket 65, after a margin of 20; nothing when
// empty), and which buttons that leaves on.
int comandosDe(const QList<Item> &linha)
{
    // A repeat multiplies what its line has made so far, earlier repeats included. F E 3 F 2
    // counts 1, 2, 6, 7, 14.
    int n = 0;
    for (const Item &item : linha)
        n = item.repeticao() ? n * item.vezes : n + 1;
    return n;
}

int larguraDe(const QList<Item> &linha)
{
    // Repeats are counted apart because they are wider than commands. F E 3 F has three commands
    // and one repeat: 20 + 150 + 65 = 235.
    const auto repeticoes = int(std::count_if(linha.cbegin(), linha.cend(), [](const Item &i) { return i.repeticao(); }));
    return linha.isEmpty() ? 0 : 20 + 50 * int(linha.size() - repeticoes) + 65 * repeticoes;
}

// Works out the five buttons without asking the program for its own counts, apart from the presses
// left, which falha() has compared with the written lines before it calls this.
Estados esperados(const Programa &p)
{
    const QList<Item> &linha = p.linha(p.linhaActual());
    int total = 0;
    for (const QList<Item> &l : p.linhas())
        total += comandosDe(l);
    // Full means past 800, not at it. Fifteen commands are 20 + 750 = 770 and leave room for one
    // more item, even a repeat; sixteen are 820 and full.
    const bool cheia = larguraDe(linha) > 800;
    const bool acabaEmRepeticao = !linha.isEmpty() && linha.last().repeticao();
    // The size of the line after one more press of repeat. Ending in a repeat, the count goes up
    // by one: F F 3 makes 6, and 6 / 3 * 4 = 8. The division is exact because multiplying by that
    // count was the last thing done. Otherwise a new repeat of 2 doubles the line.
    const int repetida = acabaEmRepeticao ? comandosDe(linha) / linha.last().vezes * (linha.last().vezes + 1)
                                          : 2 * comandosDe(linha);
    Estados e;
    e.roda = !cheia && total < Programa::kMaxComandos;
    // Not zero rather than above zero, because -1 stands for no limit and has to leave the button
    // on.
    e.frente = e.roda && p.clicsRestantes() != 0;
    // A full line refuses a new repeat but may raise the one it ends in, which adds no width. The
    // cap is tested on the whole program, with this line's old count taken out and its new one put
    // in.
    e.repetir = !linha.isEmpty() && (!cheia || acabaEmRepeticao) &&
                total - comandosDe(linha) + repetida <= Programa::kMaxComandos;
    // A new line opens only below the last one, and only once that one has something on it, so two
    // empty lines cannot follow each other. Five lines are the most.
    e.mudaLinha = !linha.isEmpty() && p.linhaActual() == p.linhas().size() - 1 && p.linhas().size() < 5;
    // Judged on the whole program, not on the current line: with F above, an empty second line can
    // still be deleted.
    e.apagaLinha = total > 0;
    return e;
}

QString texto(const Estados &e)
{
    return QStringLiteral("frente %1 roda %2 repetir %3 mudaLinha %4 apagaLinha %5")
        .arg(e.frente)
        .arg(e.roda)
        .arg(e.repetir)
        .arg(e.mudaLinha)
        .arg(e.apagaLinha);
}

// What is wrong with the program after an edit, or nothing.
QString falha(const Programa &p)
{
    // The checks go from the outline to the details and stop at the first that fails. The line
    // count and the current line have to be valid before esperados() may index the lines.
    const Plano &linhas = p.linhas();
    if (linhas.isEmpty() || linhas.size() > Programa::kMaxLinhas)
        return QStringLiteral("%1 lines").arg(linhas.size());
    if (p.linhaActual() < 0 || p.linhaActual() >= linhas.size())
        return QStringLiteral("current line %1").arg(p.linhaActual());
    // The limit is on forwards as written, not as run: F 3 uses one press, although the character
    // steps three times. A negative limit gives -1, whatever is written.
    const int clics = p.maxFrente() < 0 ? -1 : p.maxFrente() - frentes(linhas);
    if (p.clicsRestantes() != clics)
        return QStringLiteral("%1 presses left, not %2").arg(p.clicsRestantes()).arg(clics);
    int total = 0;
    for (int k = 0; k < linhas.size(); ++k) {
        total += comandosDe(linhas[k]);
        // An empty line is left only where the child is writing.
        if (linhas[k].isEmpty() && k != p.linhaActual())
            return QStringLiteral("line %1 left empty").arg(k + 1);
        // Compares the layout's width with the sum worked out here, and the program's own idea of
        // a full line with the 800 limit, so that drawing and editing cannot drift apart.
        if (Linhas::desenho(linhas[k]).largura != larguraDe(linhas[k]) || p.cheia(k) != (larguraDe(linhas[k]) > 800))
            return QStringLiteral("line %1 drawn %2 wide").arg(k + 1).arg(Linhas::desenho(linhas[k]).largura);
    }
    // Three counts have to agree: the one the program keeps, the length of its expansion and the
    // product worked out from the lines.
    const QList<Passo> plana = p.flatList();
    if (p.nComandos() != total || plana.size() != total || total > Programa::kMaxComandos)
        return QStringLiteral("%1 commands counted, %2 expanded, %3 by the rule").arg(p.nComandos()).arg(plana.size()).arg(total);
    for (const Passo &passo : plana) {
        // Tested before the indexing below, which would otherwise read outside the lists when a
        // step carries a wrong position.
        const bool existe = passo.linha >= 0 && passo.linha < linhas.size() && passo.item >= 0 &&
                            passo.item < linhas[passo.linha].size();
        // A step has to point at the command it came from, not at the repeat that copied it.
        // Comparing with a plain Item also rejects a step that points at a repeat.
        if (!existe || linhas[passo.linha][passo.item] != Item{passo.comando})
            return QStringLiteral("a step points at line %1 item %2").arg(passo.linha + 1).arg(passo.item + 1);
    }
    if (p.estados() != esperados(p))
        return QStringLiteral("buttons %1, expected %2").arg(texto(p.estados()), texto(esperados(p)));
    return {};
}

// Leaves the forward limit of the Layout as it is by default; the runs below are given their
// commands directly and go through no Programa.
Layout campo(QPoint inicio, int rot, const QList<QPoint> &bolas)
{
    Layout l;
    l.posInicio = inicio;
    l.rotInicio = rot;
    l.listaPts = bolas;
    return l;
}

// Plays a run to its end and returns it for inspection. arranca() comes before the first tick, and
// the loop relies on the run ending by itself.
Corrida acabada(const Layout &l, const QString &programa)
{
    Corrida c(l, comandos(programa));
    c.arranca();
    while (c.correndo())
        c.tick();
    return c;
}

} // namespace

// QTest calls a slot whose name ends in _data first, then runs the slot of the same name once for
// each row, where QFETCH reads the columns by name.
class TestRegrasBolas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachLineExpandsByItself_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<QString>("expansao");
        // F E 3 gives FEFEFE, the next F makes it seven commands, and the last repeat doubles them
        // to fourteen. The two literals are one string, split to show the two rounds.
        QTest::newRow("a repeat copies its line so far, earlier repeats too")
            << "F E r r F r" << "F E 3 F 2" << "FEFEFEF" "FEFEFEF";
        QTest::newRow("a second press raises the count") << "F F r r" << "F F 3" << "FFFFFF";
        QTest::newRow("two repeats on a line") << "F r E r" << "F 2 E 2" << "FFEFFE";
        QTest::newRow("what follows a repeat is not repeated") << "F r D" << "F 2 D" << "FFD";
        // The 2 doubles the F beside it and leaves F E above alone: FE and then FF, not FEFFEF.
        QTest::newRow("a repeat never reaches into the line above") << "F E | F r" << "F E | F 2" << "FEFF";
        QTest::newRow("each line repeats its own") << "F r | E r r | D" << "F 2 | E 3 | D" << "FFEEED";
    }
    void eachLineExpandsByItself()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, linhas);
        QFETCH(QString, expansao);
        Programa p;
        prime(p, teclas);
        // Text first, then expansion, then count: a failure on the first means the keys were taken
        // wrongly, one on the others that the right lines were expanded or counted wrongly.
        QCOMPARE(texto(p.linhas()), linhas);
        QCOMPARE(texto(plana(p)), expansao);
        QCOMPARE(p.nComandos(), int(expansao.size()));
    }

    void aLineIsDrawnPictureByPicture_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QList<qreal>>("esquerda");
        QTest::addColumn<QList<qreal>>("fecho");
        QTest::addColumn<qreal>("largura");
        // esquerda holds the left edge of each item and fecho the place of a repeat's closing
        // bracket, 0 for a command. Both have one entry per item, in the order of the line.
        QTest::newRow("one command") << "F" << QList<qreal>{25} << QList<qreal>{0} << qreal(70);
        QTest::newRow("commands side by side") << "F E D" << QList<qreal>{25, 75, 125} << QList<qreal>{0, 0, 0} << qreal(170);
        QTest::newRow("a repeat's label moves the commands over")
            << "F r" << QList<qreal>{70, 5} << QList<qreal>{0, 115} << qreal(135);
        QTest::newRow("a command after the bracket")
            << "F E r r F" << QList<qreal>{70, 120, 5, 190} << QList<qreal>{0, 0, 165, 0} << qreal(235);
        // A label pushes what is already there 45 to the right. After the first repeat F is at 70,
        // its label at 5 and its bracket at 115; the second repeat moves them to 115, 50 and 160
        // and takes the 5 for its own label. The remaining 20 of a repeat's 65 lie at its bracket.
        QTest::newRow("a second repeat moves the first one's label and bracket too")
            << "F r E r" << QList<qreal>{115, 50, 185, 5} << QList<qreal>{0, 160, 0, 230} << qreal(250);
    }
    void aLineIsDrawnPictureByPicture()
    {
        QFETCH(QString, teclas);
        QFETCH(QList<qreal>, esquerda);
        QFETCH(QList<qreal>, fecho);
        QFETCH(qreal, largura);
        Programa p;
        prime(p, teclas);
        const Desenho d = Linhas::desenho(p.linha(0));
        QCOMPARE(d.esquerda, esquerda);
        QCOMPARE(d.fecho, fecho);
        QCOMPARE(d.largura, largura);
    }

    // Pressing repeat until it is refused stops at the most commands the cap allows, counted
    // over the whole program.
    void noProgramPassesAThousandCommands_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<int>("maximo");
        QTest::newRow("one forward") << "F" << 1000;
        // Rounds of fifteen: 66 make 990, and one more would make 1005.
        QTest::newRow("fifteen forwards") << "F F F F F F F F F F F F F F F" << 990;
        // F 2 E makes three commands a round, so 333 rounds give 999 and the next would give 1002.
        QTest::newRow("three to a round, not rounded") << "F r E" << 999;
        // Seven presses of r turn F into F 8, which takes 8 of the thousand. Of the 992 left, 66
        // rounds of fifteen use 990, so the whole comes to 998.
        QTest::newRow("with the line above") << "F r r r r r r r | F F F F F F F F F F F F F F F" << 998;
    }
    void noProgramPassesAThousandCommands()
    {
        QFETCH(QString, teclas);
        QFETCH(int, maximo);
        Programa p;
        prime(p, teclas);
        // Stops when the button goes off, and on the way checks that a repeat is taken whenever
        // the button is on. The refusal after the loop checks the other half.
        while (p.estados().repetir)
            QVERIFY(p.addInstruction(Item::repete(2)));
        QCOMPARE(p.nComandos(), maximo);
        const Quadro antes = quadro(p);
        QVERIFY(!p.addInstruction(Item::repete(2)));
        QCOMPARE(quadro(p), antes);
        QCOMPARE(int(p.flatList().size()), maximo);
        // At the cap not one command more: the turns and forward go off as well.
        if (maximo == Programa::kMaxComandos) {
            // Only the row that lands on exactly 1000 gets here. At 990, 998 or 999 a single
            // command still counts within the cap.
            QVERIFY(!p.estados().frente && !p.estados().roda);
            QVERIFY(!p.addInstruction(Item{Comando::Frente}));
            QVERIFY(!p.addInstruction(Item{Comando::RodaE}));
            QCOMPARE(quadro(p), antes);
        }
    }

    // Random presses of the buttons that are on, and now and then of one that is off, keep every
    // rule of the panel after every edit.
    void anEditMonkeyKeepsTheRules()
    {
        // -1 is no limit. The small limits make forward run out soon, so its button is seen both
        // on and off.
        const int limites[]{-1, 1, 2, 4};
        for (int seed = 1; seed <= 60; ++seed) {
            Random r{quint64(seed)};
            // Gives a whole number from 0 up to, but not including, n. It draws from the same
            // generator for everything, so an added or moved call changes the whole sequence that
            // follows for a seed.
            const auto sorteia = [&](int n) { return int(r.real() * n); };
            // One program is kept for the whole seed and edited up to 2000 times, so rules are
            // also tested on states that a short list of keys would hardly reach.
            Programa p(limites[sorteia(4)]);
            // Every other seed seldom undoes, so that repeats pile up to the cap.
            const int desfaz = seed % 2 ? 12 : 2;
            // Of a hundred draws, 45 add a command, 10 open a line, 4 delete one, 8 change line
            // and 1 resets. The 32 in between are shared by repeat and undo: 20 and 12 for odd
            // seeds, 30 and 2 for even ones.
            for (int passo = 0; passo < 2000; ++passo) {
                // The state and the buttons are read before the edit, because the edit is judged
                // by what the panel showed when it was pressed.
                const Quadro antes = quadro(p);
                const Estados e = p.estados();
                const int qual = sorteia(100);
                // Two times in three a plain forward, otherwise one of the three commands, so
                // about 7 in 9 are forwards.
                const Item comando{Comando(sorteia(3) == 0 ? sorteia(3) : 0)};
                // Runs from -1 to the number of lines, so it falls one short of the first line and
                // one past the last as well as on the real ones.
                const int k = sorteia(int(p.linhas().size()) + 2) - 1;
                // Whether the edit's button is on, the edit, and whether it was taken.
                bool ligado = true;
                // The edit is chosen here and carried out further down, after it is known whether
                // the button is on. The lambdas hold references to locals of this round and are
                // called within it.
                QString edicao;
                std::function<bool()> edita;
                if (qual < 45) {
                    ligado = comando.comando == Comando::Frente ? e.frente : e.roda;
                    edicao = QStringLiteral("add ") + texto(Plano{{comando}});
                    edita = [&] { return p.addInstruction(comando); };
                } else if (qual < 77 - desfaz) {
                    ligado = e.repetir;
                    edicao = QStringLiteral("repeat");
                    edita = [&] { return p.addInstruction(Item::repete(2)); };
                } else if (qual < 77) {
                    ligado = e.apagaLinha;
                    edicao = QStringLiteral("undo");
                    edita = [&] { return p.undoInstruction(); };
                } else if (qual < 87) {
                    ligado = e.mudaLinha;
                    edicao = QStringLiteral("new line");
                    edita = [&] { return p.newLine(); };
                } else if (qual < 91) {
                    ligado = e.apagaLinha;
                    edicao = QStringLiteral("delete line");
                    // deleteLine() reports nothing, so a change in the program counts as having
                    // been taken.
                    edita = [&] {
                        p.deleteLine();
                        return quadro(p) != antes;
                    };
                } else if (qual < 99) {
                    // Lines are chosen by touch, with no button: one that is not there does nothing.
                    ligado = k >= 0 && k < p.linhas().size();
                    edicao = QStringLiteral("change line to %1").arg(k + 1);
                    edita = [&] {
                        p.changeLine(k);
                        return ligado;
                    };
                } else {
                    edicao = QStringLiteral("reset");
                    edita = [&] {
                        p.reset(limites[sorteia(4)]);
                        return true;
                    };
                }
                // Three in four presses of a button that is off are skipped, which keeps most of
                // the steps for edits that do something while refusals still get tested.
                if (!ligado && sorteia(4) != 0)
                    continue;
                const bool aceite = edita();
                const QString onde = QStringLiteral("seed %1 step %2, %3 on %4 (line %5): ")
                                         .arg(seed)
                                         .arg(passo)
                                         .arg(edicao, texto(antes.linhas))
                                         .arg(antes.actual + 1);
                // Taken and on have to go together, both ways. A refused edit must also leave
                // nothing changed, since a refusal that had already moved the current line would
                // pass the first test.
                if (aceite != ligado || (!ligado && quadro(p) != antes))
                    QFAIL(qPrintable(onde + QStringLiteral("taken %1 with its button %2, now %3")
                                                .arg(aceite)
                                                .arg(ligado)
                                                .arg(texto(p.linhas()))));
                // falha() would accept a command put on the wrong line, because that program is
                // valid too. This ties the new item to the end of the current line.
                if (aceite && qual < 45 && p.linha(p.linhaActual()).last() != comando)
                    QFAIL(qPrintable(onde + QStringLiteral("added elsewhere: ") + texto(p.linhas())));
                const QString erro = falha(p);
                if (!erro.isEmpty())
                    QFAIL(qPrintable(onde + erro + QStringLiteral(", now ") + texto(p.linhas())));
            }
        }
    }

    void undoLowersARepeatBeforeItGoes()
    {
        Programa p;
        // The line is now F F 3. The first undo lowers the repeat to 2, and the second takes it
        // off, since a repeat of 1 would do nothing.
        prime(p, QStringLiteral("F F r r"));
        QCOMPARE(p.linha(0).last(), Item::repete(3));
        QCOMPARE(Linhas::desenho(p.linha(0)).esquerda.last(), Linhas::kXRotulo);
        QVERIFY(p.undoInstruction());
        QCOMPARE(texto(p.linhas()), QStringLiteral("F F 2"));
        QCOMPARE(p.nComandos(), 4);
        QVERIFY(p.undoInstruction());
        QCOMPARE(texto(p.linhas()), QStringLiteral("F F"));
        QVERIFY(p.estados().repetir);
    }

    // Sixteen commands make a line full: no command fits on it, nor a repeat after its last
    // command; a line that ends in a repeat may still raise it.
    void aFullLineTakesNoMore()
    {
        Programa p;
        // Fifteen turns come to 770, the longest line of commands with room left.
        for (int i = 0; i < 15; ++i)
            QVERIFY(p.addInstruction(Item{Comando::RodaD}));
        QVERIFY(!p.cheia(0));
        QVERIFY(p.estados().frente);
        QVERIFY(p.addInstruction(Item{}));
        QVERIFY(p.cheia(0));
        // With the line full of commands, forward, turns and repeat are off; changing line and
        // deleting stay on.
        QCOMPARE(p.estados(), (Estados{false, false, false, true, true}));
        const Quadro cheia = quadro(p);
        for (const Item &item : {Item{}, Item{Comando::RodaE}, Item{Comando::RodaD}, Item::repete(2)})
            QVERIFY(!p.addInstruction(item));
        QCOMPARE(quadro(p), cheia);

        // Back to fifteen, the repeat still fits and brings the width to 835. The line is full
        // again, but this time repeat stays on.
        QVERIFY(p.undoInstruction());
        QVERIFY(!p.cheia(0));
        QVERIFY(p.addInstruction(Item::repete(2)));
        QVERIFY(p.cheia(0));
        QCOMPARE(p.estados(), (Estados{false, false, true, true, true}));
        QVERIFY(!p.addInstruction(Item{}));
        QVERIFY(p.addInstruction(Item::repete(2)));
        QCOMPARE(p.linha(0).last(), Item::repete(3));
        // A full line does not wrap: the refused items have not opened a second line.
        QCOMPARE(int(p.linhas().size()), 1);
    }

    void aNewLineOnlyAfterTheLastWrittenLine()
    {
        Programa p;
        // An empty program already has one line, and it has nothing on it.
        QVERIFY(!p.newLine());
        prime(p, QStringLiteral("F |"));
        QVERIFY(!p.estados().mudaLinha);
        QVERIFY(!p.newLine());
        QCOMPARE(int(p.linhas().size()), 2);
        prime(p, QStringLiteral("E | D"));
        // Going back to a line with text tests the other reason for a refusal: this line is
        // written, but it is not the last.
        p.changeLine(0);
        QCOMPARE(p.linhaActual(), 0);
        QVERIFY(!p.estados().mudaLinha);
        QVERIFY(!p.newLine());
        QCOMPARE(texto(p.linhas()), QStringLiteral("F | E | D"));
        p.changeLine(2);
        prime(p, QStringLiteral("| F | F"));
        QCOMPARE(int(p.linhas().size()), 5);
        QVERIFY(!p.estados().mudaLinha);
        QVERIFY(!p.newLine());
        QCOMPARE(int(p.linhas().size()), 5);
    }

    void leavingAnEmptyLineDeletesIt()
    {
        Programa p;
        prime(p, QStringLiteral("F | E | D"));
        // Undoing the E-less first line empties it, and the program lets it stay while it is the
        // current one.
        p.changeLine(0);
        QVERIFY(p.undoInstruction());
        p.changeLine(2); // the line below moves up into its place
        QCOMPARE(texto(p.linhas()), QStringLiteral("E | D"));
        QCOMPARE(p.linhaActual(), 1);
        prime(p, QStringLiteral("|"));
        p.changeLine(0);
        QCOMPARE(texto(p.linhas()), QStringLiteral("E | D"));
        QCOMPARE(p.linhaActual(), 0);
        // One before the first line and one past the last of two: both leave the current line
        // where it was.
        for (int k : {-1, 2}) {
            p.changeLine(k);
            QCOMPARE(p.linhaActual(), 0);
        }
        p.changeLine(1);
        prime(p, QStringLiteral("|"));
        QVERIFY(p.undoInstruction()); // undo on an empty line deletes it
        QCOMPARE(texto(p.linhas()), QStringLiteral("E | D"));
        QCOMPARE(p.linhaActual(), 1);
    }

    void deletingALineMovesTheNextUp()
    {
        Programa p;
        prime(p, QStringLiteral("F | E |"));
        // Sixteen turns fill the third line, so that the line moving up brings its full state with
        // it.
        for (int i = 0; i < 16; ++i)
            QVERIFY(p.addInstruction(Item{Comando::RodaD}));
        p.changeLine(1);
        p.deleteLine();
        QCOMPARE(int(p.linhas().size()), 2);
        QCOMPARE(texto(p.linhas().mid(0, 1)), QStringLiteral("F"));
        QCOMPARE(p.linhaActual(), 1);
        QVERIFY(p.cheia(1)); // the full line came up whole
        QVERIFY(!p.estados().roda);
        // Now the last line is deleted. Nothing is left to move up, so the current line goes back
        // to the one above.
        p.deleteLine();
        QCOMPARE(texto(p.linhas()), QStringLiteral("F"));
        QCOMPARE(p.linhaActual(), 0);
        p.deleteLine();
        // The program keeps one empty line, so there is always a line to write on. With nothing
        // written, delete and undo are off.
        QCOMPARE(p.linhas(), (Plano{{}}));
        QVERIFY(!p.estados().apagaLinha);
        QVERIFY(!p.undoInstruction());
    }

    // The presses of forward come back with the item, however often a repeat doubled it.
    void aForwardLimitGivesPressesBack()
    {
        // With a limit of 1, the single F uses up the presses, and the repeat doubles the steps
        // without asking for another.
        Programa p(1);
        prime(p, QStringLiteral("F r"));
        QCOMPARE(p.clicsRestantes(), 0);
        QVERIFY(!p.estados().frente);
        QVERIFY(!p.addInstruction(Item{}));
        // This undo takes off the repeat, which cost no press, so none comes back. The next one
        // takes off the F and returns it.
        QVERIFY(p.undoInstruction());
        QCOMPARE(p.clicsRestantes(), 0);
        QVERIFY(p.undoInstruction());
        QCOMPARE(p.clicsRestantes(), 1);
        QVERIFY(p.estados().frente);
        // Deleting a line gives back the presses written on it: F 3 returns one, not three, and E
        // returns none.
        prime(p, QStringLiteral("F r r | E"));
        QCOMPARE(p.clicsRestantes(), 0);
        p.changeLine(0);
        p.deleteLine();
        QCOMPARE(p.clicsRestantes(), 1);
        QCOMPARE(texto(p.linhas()), QStringLiteral("E"));
        QVERIFY(p.estados().frente);
        p.reset(-1);
        QCOMPARE(p.clicsRestantes(), -1);
        prime(p, QStringLiteral("F F F"));
        QCOMPARE(p.clicsRestantes(), -1);
    }

    void aLeftTurnGoesFromDownToRight()
    {
        using Campo::Facing;
        QCOMPARE(Campo::roda(Facing::Tras, Comando::RodaE), Facing::Dir);
        QCOMPARE(Campo::roda(Facing::Dir, Comando::RodaE), Facing::Frente);
        QCOMPARE(Campo::roda(Facing::Tras, Comando::RodaD), Facing::Esq);
        // From each of the four facings, a turn followed by its opposite has to come back to the
        // start. Together with the three fixed cases above, this ties the directions down.
        for (int f = 0; f < 4; ++f)
            for (Comando volta : {Comando::RodaE, Comando::RodaD})
                QCOMPARE(Campo::roda(Campo::roda(Facing(f), volta), volta == Comando::RodaE ? Comando::RodaD : Comando::RodaE),
                         Facing(f));
    }

    void levelsLayOutTheirBalls_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QList<int>>("limites");
        // Indexed by level minus one: the forward limits a layout may come with, -1 for none.
        // Level 11 may have 3 or 4, so membership is tested and not equality.
        const QList<QList<int>> limites{{-1}, {-1}, {-1}, {-1}, {1}, {2}, {1}, {1}, {1}, {2}, {3, 4}, {4}};
        for (int k = 1; k <= Niveis::kNiveis; ++k)
            QTest::newRow(qPrintable(QStringLiteral("level %1").arg(k))) << k << limites[k - 1];
    }
    void levelsLayOutTheirBalls()
    {
        QFETCH(int, nivel);
        QFETCH(QList<int>, limites);
        // The layouts are drawn at random, so the rules are tested over many seeds for each level.
        for (int seed = 1; seed <= 500; ++seed) {
            Random r{quint64(seed)};
            const Layout l = Niveis::getLevel(nivel, r);
            const QString onde = QStringLiteral("seed %1").arg(seed);
            QVERIFY2(!l.listaPts.isEmpty(), qPrintable(onde));
            QVERIFY2(Campo::dentro(l.posInicio), qPrintable(onde));
            QVERIFY2(std::all_of(l.listaPts.cbegin(), l.listaPts.cend(), Campo::dentro), qPrintable(onde));
            QVERIFY2(QList<int>({0, 90, 180, -90}).contains(l.rotInicio), qPrintable(onde));
            QVERIFY2(limites.contains(l.maxFrenteCliques), qPrintable(onde));
            if (nivel == 4)
                QVERIFY2(!l.listaPts.contains(l.posInicio), qPrintable(onde));
            if (nivel == 8) {
                // The start and the balls together have to fill a square of two by two: four
                // different cells on two columns and two rows.
                QSet<int> xs, ys;
                QSet<QPair<int, int>> celulas;
                for (QPoint p : l.listaPts + QList<QPoint>{l.posInicio}) {
                    xs << p.x();
                    ys << p.y();
                    celulas << qMakePair(p.x(), p.y());
                }
                // Comes before the next two tests, which read a second element from the sets and
                // need it to be there.
                QVERIFY2(celulas.size() == 4 && xs.size() == 2 && ys.size() == 2, qPrintable(onde));
                QVERIFY2(std::abs(*xs.begin() - *std::next(xs.begin())) == 1, qPrintable(onde));
                QVERIFY2(std::abs(*ys.begin() - *std::next(ys.begin())) == 1, qPrintable(onde));
            }
            if (nivel == 11) {
                // The limit is two more than the side steps of the zigzag, which with its two
                // steps along makes a quarter of the balls past the start's column.
                const auto coluna = std::count_if(l.listaPts.cbegin(), l.listaPts.cend(),
                                                  [&](QPoint p) { return p.x() == l.posInicio.x(); });
                // With a limit of 3, twelve balls have to lie outside the start's column; with 4,
                // sixteen.
                QCOMPARE(int(l.listaPts.size() - coluna), 4 * l.maxFrenteCliques);
            }
        }
    }

    void everyLevelCanBeWon_data()
    {
        QTest::addColumn<int>("nivel");
        for (int k = 1; k <= Niveis::kNiveis; ++k)
            QTest::newRow(qPrintable(QStringLiteral("level %1").arg(k))) << k;
    }
    void everyLevelCanBeWon()
    {
        QFETCH(int, nivel);
        for (int seed = 1; seed <= 200; ++seed) {
            Random r{quint64(seed)};
            const Layout l = Niveis::getLevel(nivel, r);
            // A plan is made for the layout just drawn, then held to what a child could write: at
            // most the allowed lines, none empty or too wide, and no more forwards than the limit.
            const Plano plano = planeia(nivel, l);
            const QString onde = QStringLiteral("seed %1: %2").arg(seed).arg(texto(plano));
            QVERIFY2(!plano.isEmpty() && plano.size() <= Programa::kMaxLinhas, qPrintable(onde));
            for (const QList<Item> &linha : plano)
                QVERIFY2(!linha.isEmpty() && Linhas::desenho(linha).largura <= Linhas::linhaMaxW, qPrintable(onde));
            if (l.maxFrenteCliques >= 0)
                QVERIFY2(frentes(plano) <= l.maxFrenteCliques, qPrintable(onde));
            // Level 12 has to need its whole limit, so the plan must use exactly four forwards,
            // not merely at most four.
            if (nivel == 12)
                QVERIFY2(frentes(plano) == 4, qPrintable(onde));
            const Corrida::Fim fim = corre(l, plano);
            // A failed check inside corre() marks the test without leaving this loop, so it is
            // looked for here and reported with the seed and plan.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(onde));
            QVERIFY2(fim == Corrida::Fim::Apanhou, qPrintable(onde));
        }
    }

    // A step moves 15 % of a cell a tick until it is near, snaps onto the cell and takes the
    // ball there, rests four ticks and ends on the next; a turn ends on its third tick.
    void aCommandTakesItsTicks_data()
    {
        QTest::addColumn<int>("rot");
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QPoint>("celula");
        QTest::addColumn<int>("chegada");
        QTest::addColumn<int>("tiques");
        QTest::addColumn<int>("facing");
        // The columns are the tick of arrival and the tick on which the command ends. A step
        // across arrives on 7 and ends on 12, after four ticks of rest and one to finish; a step
        // down or up arrives one tick sooner. A turn has 0 for arrival.
        QTest::newRow("a step right") << 90 << "F" << QPoint(1, 0) << 7 << 12 << int(Campo::Facing::Dir);
        QTest::newRow("a step left") << -90 << "F" << QPoint(-1, 0) << 7 << 12 << int(Campo::Facing::Esq);
        QTest::newRow("a step down") << 0 << "F" << QPoint(0, 1) << 6 << 11 << int(Campo::Facing::Tras);
        QTest::newRow("a step up") << 180 << "F" << QPoint(0, -1) << 6 << 11 << int(Campo::Facing::Frente);
        QTest::newRow("a left turn") << 0 << "E" << QPoint(0, 0) << 0 << 3 << int(Campo::Facing::Dir);
        QTest::newRow("a right turn") << 0 << "D" << QPoint(0, 0) << 0 << 3 << int(Campo::Facing::Esq);
    }
    void aCommandTakesItsTicks()
    {
        QFETCH(int, rot);
        QFETCH(QString, programa);
        QFETCH(QPoint, celula);
        QFETCH(int, chegada);
        QFETCH(int, tiques);
        QFETCH(int, facing);
        // The ball on the cell reached, or on another one that keeps the turn's run going.
        Corrida c(campo({}, rot, {celula == QPoint() ? QPoint(4, 4) : celula}), comandos(programa));
        c.arranca();
        const QPointF alvo = Campo::posicao(celula);
        QPointF antes = c.posicao();
        int t = 0;
        while (c.correndo()) {
            ++t;
            const Corrida::Tique tique = c.tick();
            // The flag has to be set on the last tick and on no earlier one, so the comparison is
            // made on each tick.
            QCOMPARE(tique.comandoAcabou, t == tiques);
            // The tick reports the index of the ball taken, 0 here as there is one ball, and -1
            // otherwise.
            QCOMPARE(tique.bola, chegada > 0 && t == chegada ? 0 : -1);
            if (chegada > 0) {
                QCOMPARE(c.posicao() == alvo, t >= chegada);
                // The position changes up to the tick of arrival, then stands still during the
                // rest.
                QCOMPARE(c.posicao() != antes, t <= chegada);
            } else {
                // The turn's counter goes 1, 2 and back to 0 as it ends. The facing holds its old
                // value until that last tick.
                QCOMPARE(c.tiqueDaVolta(), t % 3);
                QCOMPARE(int(c.facing()), t == tiques ? facing : int(Campo::facingDoAngulo(rot)));
            }
            antes = c.posicao();
        }
        QCOMPARE(t, tiques);
        QCOMPARE(int(c.facing()), facing);
        QCOMPARE(c.fim(), chegada > 0 ? Corrida::Fim::Apanhou : Corrida::Fim::Faltam);
    }

    void aRunEndsWhenACommandEnds_data()
    {
        QTest::addColumn<QPoint>("inicio");
        QTest::addColumn<QList<QPoint>>("bolas");
        QTest::addColumn<QString>("programa");
        QTest::addColumn<int>("fim");
        QTest::addColumn<int>("comando");
        QTest::addColumn<QPoint>("celula");
        QTest::addColumn<int>("restantes");
        const int apanhou = int(Corrida::Fim::Apanhou);
        const int saiu = int(Corrida::Fim::SaiuFora);
        const int faltam = int(Corrida::Fim::Faltam);
        const QPoint o;
        // The character faces right in every case.
        QTest::newRow("the last command takes the last ball") << o << QList<QPoint>{{1, 0}, {2, 0}} << "FF" << apanhou << 2 << QPoint(2, 0) << 0;
        QTest::newRow("the last ball ends it with commands left") << o << QList<QPoint>{{1, 0}} << "FFDF" << apanhou << 1 << QPoint(1, 0) << 0;
        QTest::newRow("too short") << o << QList<QPoint>{{1, 0}, {2, 0}} << "F" << faltam << 1 << QPoint(1, 0) << 1;
        QTest::newRow("no commands") << o << QList<QPoint>{{1, 0}} << "" << faltam << 0 << o << 1;
        // The first F goes from column 4 to column 5, outside the field. The run stops there with
        // one command done, and the ball behind is not reached.
        QTest::newRow("the step off the field ends it") << QPoint(4, 0) << QList<QPoint>{{3, 0}} << "FEEF" << saiu << 1 << QPoint(5, 0) << 1;
        QTest::newRow("turning takes no ball") << o << QList<QPoint>{o} << "EEEED" << faltam << 5 << o << 1;
        // An arrival takes one ball. The character steps to (1, 0), turns round and comes back to
        // the start, so the second ball stays.
        QTest::newRow("two balls on a cell, one arrival") << o << QList<QPoint>{{1, 0}, {1, 0}} << "FEEF" << faltam << 4 << o << 1;
        QTest::newRow("two balls on a cell, two arrivals") << o << QList<QPoint>{{1, 0}, {1, 0}} << "FEEFEEF" << apanhou << 7 << QPoint(1, 0) << 0;
    }
    void aRunEndsWhenACommandEnds()
    {
        QFETCH(QPoint, inicio);
        QFETCH(QList<QPoint>, bolas);
        QFETCH(QString, programa);
        QFETCH(int, fim);
        QFETCH(int, comando);
        QFETCH(QPoint, celula);
        QFETCH(int, restantes);
        const Corrida c = acabada(campo(inicio, 90, bolas), programa);
        QCOMPARE(c.fim(), Corrida::Fim(fim));
        QCOMPARE(c.comando(), comando);
        QCOMPARE(c.celula(), celula);
        QCOMPARE(c.posicao(), Campo::posicao(celula)); // even off the field, the step is whole
        QCOMPARE(int(c.bolas().size()), restantes);
        QCOMPARE(Campo::dentro(c.celula()), fim != int(Corrida::Fim::SaiuFora));
    }

    void eachStepLeavesAMarkOnTheCellItLeft()
    {
        // The ball at (4, 4) is out of reach, so the whole program is run. The path goes right
        // one, down two and right one; the two turns leave no mark.
        const Corrida c = acabada(campo({}, 90, {{4, 4}}), QStringLiteral("FDFFEF"));
        QCOMPARE(c.rastos(), (QList<QPoint>{{0, 0}, {1, 0}, {1, 1}, {1, 2}}));
        QCOMPARE(c.celula(), QPoint(2, 2));
    }
};

// Runs the slots without a GUI application, so no display is needed. The include below brings in
// the moc code for the class, which is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestRegrasBolas)
#include "tst_regrasbolas.moc"
