/*
 * Plays the shop by synthetic mouse events and takes a picture at each stage. The helpers turn
 * scene points into presses, moves and releases on the view's viewport, so the pieces go through
 * the same picking and dropping as in play. The order in fotos matters: a panel has to be opened
 * before its pieces can be dragged, and the wallet is closed before the till is opened.
 */
#include "money/Galeria.h"

#include "kit/Galeria.h"
#include "money/BrincarComDinheiro.h"
#include "money/CaixaIn.h"
#include "money/Compras.h"
#include "money/MoneySource.h"
#include "money/Nota.h"
#include "money/OpenCaixa.h"
#include "money/OpenMoney.h"
#include "platform/Button.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>

namespace money {

namespace {

// A finger on the screen, through the window as a child's touches come.
void toca(QGraphicsItem *item, QEvent::Type tipo, QPointF onde)
{
    // The item serves only to find the view, so it must be on a scene that has one; what is
    // touched depends on `onde` alone.
    QGraphicsView *vista = item->scene()->views().value(0);
    const QPointF local = vista->mapFromScene(onde);
    // Qt's convention: a move names no button but reports the left one as held, while a release
    // names the left one and reports none held.
    const Qt::MouseButton botao = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons carregados = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, local, vista->viewport()->mapToGlobal(local), botao, carregados, Qt::NoModifier);
    QApplication::sendEvent(vista->viewport(), &e);
}

QPointF centro(const QGraphicsItem *item) { return item->mapToScene(item->boundingRect().center()); }

void clica(QGraphicsItem *item)
{
    toca(item, QEvent::MouseButtonPress, centro(item));
    toca(item, QEvent::MouseButtonRelease, centro(item));
}

// Drags the top piece of pile `grupo` onto the counter at `para`.
void poeNaMesa(MoneySource *painel, int grupo, QPointF para)
{
    // The count covers only the pieces still in the pile, so count - 1 is the top one, the only
    // one of the pile that can be picked up. The pile must not be empty.
    Nota *nota = painel->moneyMovs[grupo][painel->nNotasPorGrupo[grupo] - 1];
    const QPointF de = centro(nota->but);
    toca(nota, QEvent::MouseButtonPress, de);
    // Four equal steps, the last exactly on `para`: from (100, 100) to (300, 200) they are (150,
    // 125), (200, 150), (250, 175) and (300, 200).
    for (int i = 1; i <= 4; ++i)
        toca(nota, QEvent::MouseMove, de + (para - de) * i / 4);
    toca(nota, QEvent::MouseButtonRelease, para);
}

// A kind missing from the panel gives pile 0, so another piece is dragged instead; a limited
// wallet can lack kinds.
int grupoDe(const MoneySource *painel, const QString &especie)
{
    for (int g = 0; g < painel->listaMoney.size(); ++g)
        if (painel->listaMoney[g].especie == especie)
            return g;
    return 0;
}

BrincarComDinheiro *joga(Galeria &galeria, int nivel)
{
    auto *jogo = static_cast<BrincarComDinheiro *>(galeria.abre(nivel));
    galeria.espera(1200);
    jogo->RemoveCortina();
    return jogo;
}

} // namespace

void fotos(Galeria &galeria)
{
    BrincarComDinheiro *jogo = joga(galeria, 3);
    // Sales are drawn at random, so rounds are dealt until one comes up; after 200 the picture is
    // taken with whatever article is there.
    for (int i = 0; i < 200 && !jogo->artigo->saldos; ++i)
        jogo->geraNovaJogada();
    galeria.espera(1200);
    galeria.foto(QStringLiteral("sale"));

    // Five euros and a few coins for an article of a few euros: more than enough.
    clica(jogo->carteiraAbreFecha->but);
    galeria.espera(300);
    MoneySource *carteira = jogo->movCompVend->carteira;
    poeNaMesa(carteira, grupoDe(carteira, QStringLiteral("euro5")), {230, 400});
    poeNaMesa(carteira, grupoDe(carteira, QStringLiteral("euro2")), {350, 360});
    poeNaMesa(carteira, grupoDe(carteira, QStringLiteral("cent50")), {410, 450});
    poeNaMesa(carteira, grupoDe(carteira, QStringLiteral("cent20")), {300, 460});
    galeria.espera(300);
    galeria.foto(QStringLiteral("wallet-open"));

    // A touch beside the open wallet closes it.
    toca(jogo, QEvent::MouseButtonPress, {240, 150});
    toca(jogo, QEvent::MouseButtonRelease, {240, 150});
    galeria.espera(300);
    clica(jogo->caixaAbreFecha->but);
    galeria.espera(400);
    MoneySource *caixa = jogo->movVendComp->caixa;
    poeNaMesa(caixa, grupoDe(caixa, QStringLiteral("euro1")), {200, 460});
    poeNaMesa(caixa, grupoDe(caixa, QStringLiteral("cent10")), {260, 350});
    galeria.espera(300);
    galeria.foto(QStringLiteral("till-open"));

    joga(galeria, 6);
    galeria.espera(4000);
    galeria.foto(QStringLiteral("timed"));
}

} // namespace money
