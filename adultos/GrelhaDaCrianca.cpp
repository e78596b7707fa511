/*
 * Builds one child's sheet in a single pass of the constructor: photo and name on top, the level
 * numbers, then a row per game with its icon, title, star gauge and medals. The medals of a row
 * are one item that keeps its own copy of the game and paints them all, instead of an item per
 * level. The numbers above and the medals below work out their columns separately from the same
 * constants, so the two must change together.
 */
#include "adultos/GrelhaDaCrianca.h"

#include "adultos/Textos.h"
#include "pieces/Estrelas.h"
#include "pieces/Paleta.h"
#include "platform/Art.h"
#include "platform/TextField.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>

namespace adultos {

namespace {
constexpr qreal kEsquerda = 10;
constexpr qreal kLargura = 460;
constexpr qreal kTopo = 196;
constexpr qreal kXDosNiveis = 193; // the first level's cell, from the row's left edge
// Twelve cells centred from 193 on end at 193 - 11.25 + 12 * 22.5 = 451.75, within the row's width
// of 460.
constexpr qreal kCelula = 22.5;
constexpr qreal kMedalha = 21;
// Sets both the numbers written on top and the width of a row's bounding rectangle; medals beyond
// it would be painted outside the item's bounds.
constexpr int kMaisNiveis = 12;
constexpr qreal kOpacidadeFechado = 0.3; // as the level chooser draws a closed level

} // namespace

MedalhasDoJogo::MedalhasDoJogo(const Jogo &jogo, QGraphicsItem *parent) : QGraphicsItem(parent), m_jogo(jogo)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

QList<int> MedalhasDoJogo::estados() const
{
    QList<int> out;
    // A level with no entry in abertos reads as false, hence closed. An open level with score 4
    // gives state 5, a closed one gives 1 whatever its score.
    for (int k = 0; k < m_jogo.pontos.size(); ++k)
        out << (m_jogo.abertos.value(k) ? m_jogo.pontos[k] + 1 : 1);
    return out;
}

QRectF MedalhasDoJogo::boundingRect() const
{
    // Starts half a cell early because kXDosNiveis is the middle of the first cell, not its edge.
    return {kXDosNiveis - kCelula / 2, 0, kCelula * kMaisNiveis, GrelhaDaCrianca::kAlturaDaLinha};
}

void MedalhasDoJogo::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    QSvgRenderer *arte = Art::renderer(QStringLiteral("niveis"));
    const QList<int> cada = estados();
    for (int k = 0; k < cada.size(); ++k) {
        const QString id = QStringLiteral("medalha_%1").arg(cada[k]);
        const QRectF r = arte->boundsOnElement(id);
        // Scaled by the longer side, so no medal outgrows its cell: a 30 by 42 drawing becomes 15
        // by 21.
        const QSizeF tamanho = r.size() * (kMedalha / std::max(r.width(), r.height()));
        const QPointF centro(kXDosNiveis + k * kCelula, GrelhaDaCrianca::kAlturaDaLinha / 2);
        p->setOpacity(m_jogo.abertos.value(k) ? 1.0 : kOpacidadeFechado);
        arte->render(p, id, QRectF(centro - QPointF(tamanho.width(), tamanho.height()) / 2, tamanho));
    }
}

GrelhaDaCrianca::GrelhaDaCrianca(const Crianca &crianca, QGraphicsItem *parent) : Clip(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    auto *foto = new Clip(this);
    // A photo field that is empty or not a number converts to 0 and so shows avatar 1; anything
    // above 8 shows avatar 8.
    foto->setLook(QStringLiteral("jogadores"), QStringLiteral("avatar_%1").arg(std::clamp(crianca.foto.toInt(), 1, 8)));
    foto->setScale(48 / std::max(1.0, foto->boundingRect().width()));
    // Puts the middle of the drawing, wherever its origin lies, on the point (42, 140); the game
    // icons below are placed the same way.
    foto->setPos(QPointF(42, 140) - foto->boundingRect().center() * foto->scale());
    auto *nome = new TextField(26, Paleta::azulEscuro, this);
    nome->setBold(true);
    nome->setPlainText(crianca.nome);
    QPainterPath lugarDoNome;
    lugarDoNome.addRect(QRectF(74, 116, 396, 48));
    nome->fitInside(lugarDoNome, 16, 16);
    // Set after the fit so that it has the last word on where the name starts.
    nome->setX(74);

    for (int k = 0; k < kMaisNiveis; ++k) {
        auto *numero = new TextField(14, Paleta::azulEscuro, this);
        numero->setBold(true);
        numero->setPlainText(QString::number(k + 1));
        // The numbers are children of the grid, so they add kEsquerda themselves; the medals get
        // it from their row's position.
        numero->setAnchor(TextField::Anchor::Centre, {kEsquerda + kXDosNiveis + k * kCelula, kTopo - 10});
    }
    for (int j = 0; j < UserDados::kJogos; ++j) {
        const Jogo &jogo = crianca.jogos[size_t(j)];
        auto *linha = new Clip(this);
        linha->setAcceptedMouseButtons(Qt::NoButton);
        linha->setPos(kEsquerda, kTopo + j * kAlturaDaLinha);
        auto *fundo = new Clip(linha);
        fundo->setLook(QStringLiteral("adultos"), j % 2 ? QStringLiteral("linhaImpar") : QStringLiteral("linhaPar"));
        fundo->setPos(kLargura / 2, kAlturaDaLinha / 2);
        auto *icone = new Clip(linha);
        icone->setLook(QStringLiteral("jogos"), QStringLiteral("GameIcons_%1").arg(j + 1));
        const QRectF r = icone->boundingRect();
        icone->setScale(34 / std::max(r.width(), r.height()));
        icone->setPos(QPointF(22, kAlturaDaLinha / 2) - r.center() * icone->scale());
        auto *titulo = new TextField(14, Paleta::azulEscuro, linha);
        titulo->setBold(true);
        titulo->setPlainText(Textos::nomesJogos.value(j));
        QPainterPath lugar;
        // Runs from 42 to 179.75, two units short of the first cell's left edge at 181.75.
        lugar.addRect(QRectF(42, 1, kXDosNiveis - kCelula / 2 - 44, 30));
        titulo->fitInside(lugar, 11, 10);
        auto *gauge = new Estrelas(linha);
        // Ten half stars make the full gauge, so 7 of them are 70 percent.
        gauge->setPercent(jogo.meiasEstrelas * 10);
        gauge->setScale(0.55);
        gauge->setPos((42 + kXDosNiveis - kCelula / 2) / 2, 42);
        estrelas << gauge;
        medalhas << new MedalhasDoJogo(jogo, linha);
    }
}

} // namespace adultos
