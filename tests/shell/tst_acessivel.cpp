#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/Foco.h"
#include "support/ShellFixture.h"

#include <QAccessible>
#include <QTest>

namespace {

QStringList nomes(QAccessibleInterface *janela)
{
    QStringList out;
    for (int i = 0; i < janela->childCount(); ++i)
        out << janela->child(i)->text(QAccessible::Name);
    return out;
}

} // namespace

class TestAcessivel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A screen reader finds the games list's buttons by name: the games by the names they show,
    // back by its own; the keyboard's ring is the focus; pressing one opens the game.
    void theButtonsAreNamedForAScreenReader()
    {
        ShellFixture f;
        f.start();
        f.toHome();
        f.rota().listaDeJogos(0);
        f.rota().espera(Rota::kAssenta);
        QAccessibleInterface *janela = QAccessible::queryAccessibleInterface(f.stage.get());
        QVERIFY(janela);
        const QStringList vistos = nomes(janela);
        QVERIFY2(vistos.contains(Textos::nomesJogos.value(0)), qPrintable(vistos.join(QStringLiteral(" | "))));
        QVERIFY(vistos.contains(Textos::nomesJogos.value(9)));
        QVERIFY(vistos.contains(Textos::txts.value(Textos::NomeAtras)));
        QVERIFY2(!vistos.contains(QString()), qPrintable(vistos.join(QStringLiteral(" | "))));
        for (int i = 0; i < janela->childCount(); ++i)
            QCOMPARE(janela->child(i)->role(), QAccessible::Button);

        QTest::keyClick(f.stage.get(), Qt::Key_Tab);
        QAccessibleInterface *foco = janela->focusChild();
        QVERIFY(foco);
        QCOMPARE(foco->object(), f.stage->foco()->focado());
        QVERIFY(foco->state().focused);

        const int jogo = int(vistos.indexOf(Textos::nomesJogos.value(0)));
        QAccessibleActionInterface *accao = janela->child(jogo)->actionInterface();
        QVERIFY(accao);
        accao->doAction(QAccessibleActionInterface::pressAction());
        f.rota().espera(Rota::kAssenta);
        QCOMPARE(Main::caminho.back().label, QStringLiteral("Jogar")); // the game, on its level chooser
    }
};

QTEST_MAIN(TestAcessivel)
#include "tst_acessivel.moc"
