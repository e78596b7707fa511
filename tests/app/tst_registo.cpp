/*
 * Checks the gate that games pass when they are registered. One test registers the real games and
 * compares each accepted module with the static tables of UserDados and with the game its factory
 * makes. The other spoils one fact of a valid Descritor per data row and expects Registo::regista
 * to return the reason and keep nothing.
 */
#include "app/Jogos.h"
#include "kit/JogoBase.h"
#include "kit/Registo.h"
#include "shell/Modulos.h"
#include "shell/UserDados.h"
#include "support/JogoDeTeste.h"

#include <QTest>

// Lets a Descritor travel in a QVariant, which addColumn and QFETCH need for a data column.
Q_DECLARE_METATYPE(Descritor)

// Every game's facts agree with the games table and the player record before it can be played;
// a game whose facts disagree is left out, with the disagreement said.
class TestRegisto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Registo::limpa(); }

    void everyGameAgreesWithTheGamesTable()
    {
        QCOMPARE(registaJogos(), QStringList());
        int antes = -1;
        for (const ModuloDeJogo &m : Registo::modulos()) {
            const Descritor &d = m.descritor;
            QCOMPARE(d.nome, QString::fromLatin1(UserDados::kModulos[size_t(d.jogo)]));
            QCOMPARE(d.nNiveis(), UserDados::kNiveis[size_t(d.jogo)]);
            // Places must rise strictly, so no two games can share one; starting from -1 lets the
            // first game have place 0.
            QVERIFY2(d.jogo > antes, qPrintable(d.nome));
            antes = d.jogo;
            JogoBase *jogo = m.cria();
            QCOMPARE(jogo->nNiveis(), d.nNiveis());
            QCOMPARE(jogo->tempoAll, d.tempos);
            delete jogo;
        }
        // With nothing registered the loop above would pass without checking a game.
        QVERIFY(!Registo::modulos().isEmpty());
    }

    void aGameWhoseFactsDisagreeIsLeftOut_data()
    {
        QTest::addColumn<Descritor>("descritor");
        QTest::addColumn<QString>("diz");
        Descritor d = JogoDeTeste::descritor();
        // Changes a copy, so every row starts from the same valid facts and has only its own
        // fault.
        auto com = [&](auto muda) {
            Descritor c = d;
            muda(c);
            return c;
        };
        // Both lists lose an entry: shortening the sample alone would also make the times
        // disagree, which is the fault of another row.
        QTest::newRow("a level short") << com([](Descritor &c) { c.amostra.removeLast(); c.tempos.removeLast(); }) << "7 levels, the player record keeps 8";
        QTest::newRow("another game's place") << com([](Descritor &c) { c.jogo = 7; }) << "place 7 of the games table is ApanhaBolas";
        QTest::newRow("no place") << com([](Descritor &c) { c.jogo = 10; }) << "no place 10";
        QTest::newRow("times for fewer levels") << com([](Descritor &c) { c.tempos.removeLast(); }) << "7 times for 8 levels";
        QTest::newRow("nothing open") << com([](Descritor &c) { c.niveisAbertos = 0; }) << "0 levels open of 8";
        QTest::newRow("a sample of 5") << com([](Descritor &c) { c.amostra[2] = 5; }) << "outside 0 to 4";
    }

    void aGameWhoseFactsDisagreeIsLeftOut()
    {
        QFETCH(Descritor, descritor);
        QFETCH(QString, diz);
        const QString erro = Registo::regista({descritor, [] { return new JogoDeTeste; }, {}});
        QVERIFY2(erro.contains(diz), qPrintable(erro));
        QVERIFY(Registo::modulos().isEmpty());
        // The refused game must not be reachable by its name through the shell either.
        QVERIFY(!Modulos::cria(descritor.nome));
    }
};

QTEST_MAIN(TestRegisto)
#include "tst_registo.moc"
