/*
 * Checks how a player's record is kept, shared, saved and mended. A UserDados hands out its name,
 * avatar and twelve fields as a list whose inner lists stay the record's own, so a write through
 * one handle shows through the others. It can also fold itself into its JSON bytes, and opens
 * again when its lists are asked for. reparaRegisto takes the same list form as read from JSON and
 * returns a usable list, or a null one when the record is dropped, with a flag telling whether it
 * had to step in.
 */
#include "shell/Reparacao.h"
#include "shell/UserDados.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <string>

class TestUserDados : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Index 0 is the name, 1 the avatar, and the fields follow from 2, so game 7 sits at index 9.
    // Its field carries a second element after the scores, which is why the loop expects two there
    // and one in the other games.
    void listFormHasNameAvatarAndTwelveDefaultFields()
    {
        const UserDados user(QStringLiteral("Rita"), QStringLiteral("3"));
        const ListaPtr l = user.getLista();
        QCOMPARE(int(l->size()), 14);
        QCOMPARE((*l)[0].toText(), QStringLiteral("Rita"));
        QCOMPARE((*l)[1].toText(), QStringLiteral("3"));
        for (int jogo = 0; jogo < UserDados::kJogos; ++jogo) {
            const Lista &campo = *(*l)[size_t(jogo + 2)].list();
            QVERIFY(campo[0] == Valor::zeros(UserDados::kNiveis[size_t(jogo)]));
            QCOMPARE(int(campo.size()), jogo == 7 ? 2 : 1);
        }
        QCOMPARE((*l)[9].list()->at(1).toText(), QStringLiteral("buddy"));
        // textForm joins the elements with commas; the trailing comma comes from the empty text
        // that ends this field.
        QCOMPARE((*l)[12].textForm(), QStringLiteral("reflexao,4,4,4,4,"));
        QVERIFY((*l)[13].isList() && (*l)[13].list()->empty());
        QVERIFY(UserDados().getLista()->at(0).toText().isEmpty());
    }

    void listsHandedOutAreTheRecordsOwn()
    {
        UserDados user(QStringLiteral("Rui"), QStringLiteral("1"));
        const ListaPtr dados = user.getDadosAll();
        // getDadosAll leaves out the name and avatar, so its entry 3 is entry 5 of getLista. The 4
        // written through the first must read back through the second.
        QCOMPARE(int(dados->size()), 12);
        (*(*dados)[3].list()->at(0).list())[2] = Valor(4);
        QCOMPARE(user.getLista()->at(5).list()->at(0).list()->at(2).toInt(), 4);

        UserDados other;
        // The other record takes over the same inner lists, not copies of them, so the 3 written
        // through it below is seen in user.
        other.setDadosFromLista(user.getLista());
        QCOMPARE(other.nome, QStringLiteral("Rui"));
        (*other.pontuacoes(0))[0] = Valor(3);
        QCOMPARE(user.pontuacoes(0)->at(0).toInt(), 3);
    }

    // A record read from the file is kept as the bytes it is saved as until it is played: it
    // saves and reads back the same, and only a value its JSON would not bring back keeps it open.
    void aRecordIsKeptAsItsBytesUntilPlayed_data()
    {
        QTest::addColumn<Valor>("nota");
        QTest::addColumn<bool>("compacto");
        QTest::newRow("a whole number") << Valor(3) << true;
        QTest::newRow("a real with a fraction") << Valor(2.5) << true;
        QTest::newRow("a text") << Valor("3") << true;
        // A real 3.0 would not come back from JSON as a real, so folding it would change the
        // record; 2.5 keeps its type and may be folded.
        QTest::newRow("a whole number held as a real") << Valor(3.0) << false;
        QTest::newRow("a large whole number held as a real") << Valor(1e20) << false;
    }

    void aRecordIsKeptAsItsBytesUntilPlayed()
    {
        QFETCH(Valor, nota);
        QFETCH(bool, compacto);
        UserDados ana(QStringLiteral("Ana"), QStringLiteral("2"));
        (*ana.pontuacoes(4))[1] = nota;
        (*ana.getDadosAll()->at(7).list())[1] = Valor("amigo");
        const ListaPtr antes = ana.getLista();
        std::string escrito;
        ana.escreveJson(escrito);

        // lida starts on ana's own lists, and compacta swaps them for bytes where it can. Folded
        // or still open, it must write exactly what ana wrote.
        UserDados lida;
        lida.setDadosFromLista(ana.getLista());
        lida.compacta();
        QCOMPARE(lida.compacto(), compacto);
        std::string deNovo;
        lida.escreveJson(deNovo);
        QCOMPARE(deNovo, escrito);
        // The copy is taken before getLista opens the record, so the checks below also cover
        // copies made while it was folded. Asking for the list is what opens it, hence compacto()
        // is false afterwards.
        UserDados copia = lida;
        QVERIFY(Valor(lida.getLista()) == Valor(antes));
        QVERIFY(!lida.compacto());

        // Played: the lists handed out are the record's, in every copy, and saved as they are now.
        (*lida.pontuacoes(0))[0] = Valor(4);
        QCOMPARE(copia.pontuacoes(0)->at(0).toInt(), 4);
        std::string jogado;
        copia.escreveJson(jogado);
        QVERIFY(jogado.find("[[4,0,0") != std::string::npos);
    }

    // Default lists must be built anew per record: were they shared, the 2 and the 0 written into
    // a would turn up in b, which must still read its defaults, 0 and 4.
    void newRecordsNeverShareLists()
    {
        UserDados a, b;
        (*a.pontuacoes(9))[0] = Valor(2);
        (*a.getDadosAll()->at(10).list())[1] = Valor(0);
        QCOMPARE(b.pontuacoes(9)->at(0).toInt(), 0);
        QCOMPARE(b.getDadosAll()->at(10).list()->at(1).toInt(), 4);
    }

    // A name from the file shows only what a child could type, whatever its code units.
    void aNameFromTheFileShowsAsTyped_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("mostrado");
        const QChar alto(0xD800), baixo(0xDC00), troca(QChar::ReplacementCharacter);
        QTest::newRow("a lone high surrogate before a control") << QStringLiteral("Ana") + alto + QChar(0x0001)
                                                                << QStringLiteral("Ana") + troca;
        QTest::newRow("a lone high surrogate before a line break") << QString(alto) + QStringLiteral("\nRui")
                                                                   << QString(troca) + QStringLiteral("Rui");
        QTest::newRow("a lone low surrogate") << QStringLiteral("a") + baixo + QStringLiteral("b")
                                              << QStringLiteral("a") + troca + QStringLiteral("b");
        // The limit is 20 characters: 30 go in and ten repeats of two come out. In the next row a
        // proper pair counts as one, so 19 letters and an emoji fit although they take 21 code
        // units.
        QTest::newRow("lone surrogates count one each") << (QString(alto) + QLatin1Char('x')).repeated(15)
                                                        << (QString(troca) + QLatin1Char('x')).repeated(10);
        QTest::newRow("a pair stays whole") << QString(19, QLatin1Char('a')) + QStringLiteral("\U0001F600")
                                            << QString(19, QLatin1Char('a')) + QStringLiteral("\U0001F600");
    }
    void aNameFromTheFileShowsAsTyped()
    {
        QFETCH(QString, guardado);
        QFETCH(QString, mostrado);
        QCOMPARE(UserDados::nomeMostrado(guardado), mostrado);
        // Cleaning touches nome alone; the list form still returns the stored text.
        const UserDados user(guardado, QStringLiteral("1"));
        QCOMPARE(user.nome, mostrado);
        QCOMPARE(user.getLista()->at(0).toText(), guardado);
    }

    void repairMendsFieldByField_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("guest");
        QTest::addColumn<QString>("expected"); // "name|avatar" of a default record, or "skip" when dropped
        QTest::addColumn<bool>("mended");
        QTest::newRow("whole") << QByteArray(R"(["Ana","2",[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0,0,0,0,0],"buddy"],[[0,0,0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0,0,0,0,0]],["reflexao",4,4,4,4,""],[]])")
                               << false << QStringLiteral("Ana|2") << false;
        // Missing fields and a wrong avatar are filled with defaults and extra entries are cut,
        // but a record without a usable name is dropped, unless it is the guest's, where an empty
        // name is accepted.
        QTest::newRow("short: defaults") << QByteArray(R"(["Ana","2"])") << false << QStringLiteral("Ana|2") << true;
        QTest::newRow("avatar a number") << QByteArray(R"(["Ana",2])") << false << QStringLiteral("Ana|") << true;
        QTest::newRow("longer: cut") << QByteArray(R"(["Ana","2",[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0,0,0,0,0],"buddy"],[[0,0,0,0,0,0,0,0,0,0]],[[0,0,0,0,0,0,0,0,0,0,0,0]],["reflexao",4,4,4,4,""],[],"extra"])")
                                     << false << QStringLiteral("Ana|2") << true;
        QTest::newRow("not a list") << QByteArray(R"("Ana")") << false << QStringLiteral("skip") << true;
        QTest::newRow("no name") << QByteArray(R"(["","2"])") << false << QStringLiteral("skip") << true;
        QTest::newRow("name a number") << QByteArray(R"([7,"2"])") << false << QStringLiteral("skip") << true;
        QTest::newRow("guest without name") << QByteArray(R"(["",""])") << true << QStringLiteral("|") << true;
    }
    void repairMendsFieldByField()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, guest);
        QFETCH(QString, expected);
        QFETCH(bool, mended);
        // QJsonDocument takes an array or object at the top level, and one row is a bare string,
        // so the record is wrapped in an array and taken out again.
        const Valor v = Valor::fromJson(QJsonDocument::fromJson("[" + record + "]").array().at(0));
        const Reparacao r = reparaRegisto(v, guest);
        QCOMPARE(r.mudou, mended);
        if (expected == QStringLiteral("skip")) {
            QVERIFY(!r.lista);
            return;
        }
        // split keeps empty parts, so "Ana|" gives a name and an empty avatar, and index 1 exists
        // in the rows that get here.
        const QStringList nomeFoto = expected.split(QLatin1Char('|'));
        QVERIFY(r.lista);
        QCOMPARE(Valor(r.lista).textForm(), Valor(UserDados(nomeFoto[0], nomeFoto[1]).getLista()).textForm());
    }

    void repairFixesScoresAndProgressFields()
    {
        UserDados user(QStringLiteral("Eva"), QStringLiteral("5"));
        const ListaPtr l = user.getLista();
        (*l)[2] = Valor::lista({Valor::lista({-1, 5, 3, 9.5, 2})});        // scores outside 0 to 4
        (*l)[3] = Valor("lost");                                            // not a list
        (*l)[4] = Valor::lista({Valor::lista({1, Valor("x")}), Valor("keep")}); // one score not a number
        (*l)[5] = Valor::lista();                                           // no element 0
        (*l)[13] = Valor(3);
        const Reparacao r = reparaRegisto(Valor(l), false);
        QVERIFY(r.mudou);
        // Scores are clamped, so -1 gives 0 while 5 and 9.5 give 4. The list keeps its five
        // entries: a short one is not padded to the eight of a new record.
        QCOMPARE((*r.lista)[2].textForm(), QStringLiteral("0,4,3,4,2"));
        QCOMPARE((*r.lista)[3].textForm(), QStringLiteral("0,0,0,0,0,0,0,0"));
        // Repair goes score by score: the text becomes 0 while the 1 beside it and the second
        // element stay.
        QCOMPARE((*r.lista)[4].textForm(), QStringLiteral("1,0,keep"));
        QCOMPARE((*r.lista)[5].textForm(), QStringLiteral("0,0,0,0,0,0,0,0"));
        QVERIFY((*r.lista)[13].isList());
    }
};

QTEST_GUILESS_MAIN(TestUserDados)
#include "tst_userdados.moc"
