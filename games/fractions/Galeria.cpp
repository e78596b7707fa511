/*
 * Plays the game by itself and takes pictures at chosen moments. Levels are opened through the
 * gallery, windows and boxes are worked by clicking their buttons, and cards are moved by calling
 * the panel's pega and larga directly. The answers are read from the problem the panel has drawn,
 * so the pictures don't depend on which one came up. Waits stand between the steps for windows and
 * animations, and each opened level gives a new game pointer to work with.
 */
#include "fractions/Galeria.h"

#include "fractions/Bolo.h"
#include "fractions/Caixas.h"
#include "fractions/Cartoes.h"
#include "fractions/FraccaoMovie.h"
#include "fractions/FraccesChocolate.h"
#include "fractions/PainelDeFraccoes.h"
#include "kit/Galeria.h"
#include "kit/NumbOpWind.h"
#include "kit/NumberMovie.h"
#include "pieces/MessWindow.h"
#include "platform/Button.h"
#include "platform/Procura.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>

namespace fractions {

namespace {
// Long enough for any cake to be cut and its chocolate spread.
constexpr int kBoloPronto = 1700;

// With no message open it only waits, so it can be called whether or not the check gave an
// explanation.
void fechaMensagem(Galeria &galeria, FraccesChocolate *jogo)
{
    if (auto *m = procura<MessWindow>(jogo))
        m->closeBut->click();
    galeria.espera(500);
}

// Opens a level and leaves it ready to play, 3100 ms later: 900 for the level, 500 after its
// message and 1700 for the cakes. The cast is unchecked, so the gallery must be showing this game.
FraccesChocolate *joga(Galeria &galeria, int nivel)
{
    auto *jogo = static_cast<FraccesChocolate *>(galeria.abre(nivel));
    galeria.espera(900);
    fechaMensagem(galeria, jogo);
    galeria.espera(kBoloPronto);
    return jogo;
}

// Taps the box (or button), then the value in the window it opened.
void escolhe(Galeria &galeria, FraccesChocolate *jogo, Button *abre, double v, bool foto = false,
             const QString &nome = {})
{
    // The window exists only after this click and the wait, so it is looked for afterwards. If
    // there is none, or it doesn't offer the value, nothing is chosen and the script goes on.
    abre->click();
    galeria.espera(400);
    if (foto)
        galeria.foto(nome);
    if (auto *janela = procura<NumbOpWind>(jogo))
        for (NumberMovie *n : std::as_const(janela->numeros))
            if (mesmoValor(n->valor, v)) {
                n->but->click();
                break;
            }
    galeria.espera(400);
}

// Cards are matched by value and not by how they are written. Those already on a place are passed
// over, so two cakes of equal value get different cards. Without a match the first card is
// returned, or null if there are none.
FrMovel *cartaoPara(const PainelDeFraccoes *conta, Fraccao f)
{
    for (FrMovel *c : conta->listaObjs)
        if (mesmoValor(c->valor, f.valor()) && !c->lugar)
            return c;
    return conta->listaObjs.value(0);
}
} // namespace

void fotos(Galeria &galeria)
{
    auto *jogo = static_cast<FraccesChocolate *>(galeria.abre(1));
    galeria.espera(900);
    galeria.foto(QStringLiteral("instruction"));
    fechaMensagem(galeria, jogo);
    galeria.espera(kBoloPronto);
    const Fraccao a = jogo->conta->definicao->bolo;
    // The denominator has to come first: the numerator box stays closed until one is chosen, and a
    // new denominator drops the numerator.
    escolhe(galeria, jogo, jogo->conta->frA->DenBox->interior, a.den, true, QStringLiteral("slices-window"));
    escolhe(galeria, jogo, jogo->conta->frA->NumBox->interior, a.num);
    galeria.foto(QStringLiteral("named-by-slices"));

    // A cake of 100 slices as its chocolate spreads, on the problem after one judged with nothing
    // chosen: cut in a second, then covered in 600 ms.
    jogo = joga(galeria, 4);
    // Called directly, without the OK button, because nothing has been chosen. Closing the
    // explanation then lets the judging finish, which turns on the next button clicked below.
    jogo->validarAccao();
    galeria.espera(400);
    fechaMensagem(galeria, jogo);
    jogo->avancarBut->click();
    // 1300 ms is past the one second of cutting and about 300 into the 600 of spreading, so the
    // chocolate is caught halfway.
    galeria.espera(1300);
    galeria.foto(QStringLiteral("cake-spreading"));

    jogo = joga(galeria, 2);
    const ProblemaEquivalencia e = *jogo->conta->equivalencia;
    escolhe(galeria, jogo, jogo->conta->frA->aux->but, e.k, true, QStringLiteral("multiplier-window"));
    galeria.foto(QStringLiteral("cut-to-match"));

    jogo = joga(galeria, 5);
    galeria.foto(QStringLiteral("covered-cakes"));
    const ProblemaEquivalencia c = *jogo->conta->equivalencia;
    // Both choices are the right ones, taken from the problem itself.
    escolhe(galeria, jogo, jogo->conta->frA->aux->but, c.k);
    escolhe(galeria, jogo, jogo->conta->frB->NumBox->interior, c.direita.num);
    jogo->okButInst->click();
    galeria.espera(800);
    galeria.foto(QStringLiteral("covers-lifted"));

    // Level 6 with a wrong decimal, judged.
    jogo = joga(galeria, 6);
    const ProblemaTudo t = *jogo->conta->tudo;
    escolhe(galeria, jogo, jogo->conta->frA->NumBox->interior, t.bolo.num);
    escolhe(galeria, jogo, jogo->conta->frB->NumBox->interior, t.p);
    // Ends up as the last option that doesn't match the percent. For 25 and the options 0.25, 2.5
    // and 0.4, the first is passed over, 2.5 is taken and then 0.4 replaces it.
    double errado = t.opcoesDecimal.value(0);
    for (double d : t.opcoesDecimal)
        if (!mesmoValor(d * 100, t.p))
            errado = d;
    escolhe(galeria, jogo, jogo->conta->NumDec->NumBox->interior, errado, true, QStringLiteral("decimal-window"));
    escolhe(galeria, jogo, jogo->conta->Perc->NumBox->interior, t.p);
    jogo->okButInst->click();
    galeria.espera(600);
    galeria.foto(QStringLiteral("all-four-judged"));

    for (int nivel : {7, 8}) {
        joga(galeria, nivel);
        galeria.foto(QStringLiteral("level-%1").arg(nivel));
    }

    // A child with a keyboard: Tab has brought the ring to the percent box.
    jogo = joga(galeria, 8);
    if (QGraphicsView *vista = jogo->scene()->views().value(0))
        for (int i = 0; i < 3; ++i) { // past back and help
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // sendEvent delivers at once and doesn't take ownership, so the event can live on the
            // stack.
            QCoreApplication::sendEvent(vista, &tab);
        }
    galeria.espera(100);
    galeria.foto(QStringLiteral("keyboard-ring"));

    // Opened without joga, which would close the instruction before it could be photographed.
    jogo = static_cast<FraccesChocolate *>(galeria.abre(9));
    galeria.espera(900);
    galeria.foto(QStringLiteral("matching-instruction"));

    // Two cards laid, a third on its way to its cake.
    jogo = joga(galeria, 10);
    PainelDeFraccoes *conta = jogo->conta;
    const QList<Fraccao> bolos = conta->correspondencia->bolos;
    for (int i = 0; i < 2; ++i) {
        FrMovel *cartao = cartaoPara(conta, bolos[i]);
        // The same order as a real drag: pega frees the card, then larga gets a scene point on the
        // place, with false for a drag that was not interrupted.
        conta->pega(cartao);
        conta->larga(cartao, conta->listaPlaces[i]->scenePos(), false);
    }
    FrMovel *noAr = cartaoPara(conta, bolos[2]);
    conta->pega(noAr);
    // The midpoint of the card's position and the place's origin, both in the cards' layer. larga
    // is not called, so the card stays in the air for the picture.
    noAr->setPos((noAr->pos() + conta->frMoveis->mapFromItem(conta->listaPlaces[2], QPointF())) / 2);
    galeria.espera(300);
    galeria.foto(QStringLiteral("cards-being-matched"));

    // Level 12's clock run out with one place empty.
    jogo = joga(galeria, 12);
    // The level was opened again, so the panel is read from the new game; the earlier pointer
    // belongs to the one before.
    conta = jogo->conta;
    for (int i = 0; i < 2; ++i) {
        FrMovel *cartao = cartaoPara(conta, conta->correspondencia->bolos[i]);
        conta->pega(cartao);
        conta->larga(cartao, conta->listaPlaces[i]->scenePos(), false);
    }
    // Has to last longer than the level's clock, so that the answer is judged with the third place
    // still empty.
    galeria.espera(22000);
    galeria.foto(QStringLiteral("time-out"));
}

} // namespace fractions
