/*
 * Checks how stored progress becomes what a grown-up reads: numbers in words, one record turned
 * into scores, open levels and half stars, stars as text, and the class list. The records are
 * built in memory by two small helpers, so no test depends on a saved file or on another test.
 */
#include "adultos/Extenso.h"
#include "adultos/Progresso.h"
#include "kit/LevelChooser.h"

#include <QTest>

using namespace adultos;

namespace {

// A record with these scores in one game and nothing anywhere else.
UserDados comPontos(const QString &nome, int jogo, Lista pontos)
{
    // The picture is always "3", which the record test expects back as foto.
    UserDados u(nome, QStringLiteral("3"));
    *u.pontuacoes(jogo) = std::move(pontos);
    return u;
}

// The plainest case, one level open from the start in every game; a test raises single entries
// where it needs more.
NiveisAbertos umNivel()
{
    NiveisAbertos n;
    n.fill(1);
    return n;
}

} // namespace

class TestProgresso : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the slot of the same name without _data once for each row, and the row's name
    // marks a failure.
    void numbersAreWrittenOutInEachLanguage_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("pt");
        QTest::addColumn<QString>("it");
        // Portuguese says "cem" for 100 alone but "cento" before a remainder, hence the row for
        // 101 as well.
        QTest::newRow("100") << 100 << "one hundred" << "cem" << "cento";
        QTest::newRow("101") << 101 << "one hundred and one" << "cento e um" << "centouno";
        QTest::newRow("115") << 115 << "one hundred and fifteen" << "cento e quinze" << "centoquindici";
        QTest::newRow("216") << 216 << "two hundred and sixteen" << "duzentos e dezasseis" << "duecentosedici";
        QTest::newRow("342") << 342 << "three hundred and forty-two" << "trezentos e quarenta e dois"
                             << "trecentoquarantadue";
        QTest::newRow("500") << 500 << "five hundred" << "quinhentos" << "cinquecento";
        // Italian drops vowels where the parts meet: "cinquecento", "ottanta" and "uno" join as
        // "cinquecentottantuno".
        QTest::newRow("581") << 581 << "five hundred and eighty-one" << "quinhentos e oitenta e um"
                             << "cinquecentottantuno";
        // A closing "tre" takes an accent in an Italian compound, here and in 923.
        QTest::newRow("603") << 603 << "six hundred and three" << "seiscentos e três" << "seicentotré";
        QTest::newRow("738") << 738 << "seven hundred and thirty-eight" << "setecentos e trinta e oito"
                             << "settecentotrentotto";
        QTest::newRow("923") << 923 << "nine hundred and twenty-three" << "novecentos e vinte e três"
                             << "novecentoventitré";
        QTest::newRow("970") << 970 << "nine hundred and seventy" << "novecentos e setenta" << "novecentosettanta";
    }
    void numbersAreWrittenOutInEachLanguage()
    {
        QFETCH(int, n);
        QFETCH(QString, en);
        QFETCH(QString, pt);
        QFETCH(QString, it);
        QCOMPARE(porExtenso(n, QStringLiteral("en")), en);
        QCOMPARE(porExtenso(n, QStringLiteral("pt")), pt);
        QCOMPARE(porExtenso(n, QStringLiteral("ptaa")), pt);
        QCOMPARE(porExtenso(n, QStringLiteral("it")), it);
        QCOMPARE(porExtenso(n, QStringLiteral("fr")), en); // a language without texts reads in English
    }

    // A record is read as the level chooser and the games list show it, and left as it was: a
    // short list is padded for the reading only, a long one cut, a field without scores is no
    // medal, and a level opens when the one before has a medal.
    void aRecordIsReadAsTheScreensShowItAndLeftAsItWas()
    {
        UserDados ana = comPontos(QStringLiteral("Ana"), 0, {Valor(4), Valor(3), Valor(0), Valor(2)});
        *ana.pontuacoes(9) = Lista(20, Valor(4));
        // Scores begin at field 2, so field 10 belongs to game 8; it now holds a text where a list
        // is expected.
        const ListaPtr registo = ana.getLista();
        (*registo)[10] = Valor(QStringLiteral("estragado")); // the treasure hunt's field
        ana.setDadosFromLista(registo);
        NiveisAbertos abertos = umNivel();
        abertos[0] = 2;
        const Crianca c = le(ana, abertos);
        QCOMPARE(c.nome, QStringLiteral("Ana"));
        QCOMPARE(c.foto, QStringLiteral("3"));
        QCOMPARE(c.jogos[0].pontos, (QList<int>{4, 3, 0, 2, 0, 0, 0, 0}));
        // Levels 0 and 1 are open from the start, and the 3 in level 1 opens level 2. The 0 there
        // keeps level 3 closed, yet the 2 stored in level 3 still opens level 4, whose 0 closes
        // level 5.
        QCOMPARE(c.jogos[0].abertos, (QList<bool>{true, true, true, false, true, false, false, false}));
        QCOMPARE(c.jogos[0].abertos, LevelChooser::abertos(c.jogos[0].pontos, 2));
        // A full score is 10 half stars, so 28 % comes to 2.8 of them and the begun one does not
        // count.
        QCOMPARE(c.jogos[0].meiasEstrelas, 2); // 9 of 32 medals: 28 %
        QCOMPARE(ana.pontuacoes(0)->size(), size_t(4));
        QCOMPARE(c.jogos[9].pontos.size(), UserDados::kNiveis[9]);
        QCOMPARE(c.jogos[9].meiasEstrelas, 10);
        // The cut was made in the copy: the record keeps all 20 scores.
        QCOMPARE(ana.pontuacoes(9)->size(), size_t(20));
        QCOMPARE(c.jogos[8].pontos, QList<int>(UserDados::kNiveis[8], 0));
        // No medal can open a further level here, so the single one from umNivel is left.
        QCOMPARE(c.jogos[8].abertos.count(true), 1);
        QCOMPARE(c.jogos[8].meiasEstrelas, 0);
    }

    void starsAreWrittenAsAGrownUpReadsThem()
    {
        // The argument counts half stars: 7 is three whole and one half, and a lone half is
        // written without a 0 before it.
        QCOMPARE(estrelasEscritas(0), QStringLiteral("0"));
        QCOMPARE(estrelasEscritas(1), QStringLiteral("½"));
        QCOMPARE(estrelasEscritas(7), QStringLiteral("3½"));
        QCOMPARE(estrelasEscritas(10), QStringLiteral("5"));
    }

    void theClassIsEveryNamedPlayerInOrder()
    {
        // The guest comes first and has a full score in game 0, so its absence below is not for
        // want of play.
        std::vector<UserDados> todos{UserDados(), comPontos(QStringLiteral("Rui"), 1, {Valor(1)}),
                                     comPontos(QStringLiteral("Eva"), 2, {Valor(2)})};
        *todos[0].pontuacoes(0) = Lista(8, Valor(4)); // the guest's play of this run
        const QList<Crianca> t = turma(todos, umNivel());
        QCOMPARE(t.size(), 2);
        QCOMPARE(t[0].nome, QStringLiteral("Rui"));
        QCOMPARE(t[1].jogos[2].pontos.front(), 2);
    }
};

// Runs without a GUI application, so the code tested here must not need a window or a scene.
QTEST_GUILESS_MAIN(TestProgresso)
#include "tst_progresso.moc"
