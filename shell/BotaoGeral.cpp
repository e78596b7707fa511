/*
 * Draws a picture button with a caption beneath it. The picture is rendered once from the SVG art
 * into a pixmap placed on the inner Button, whose action plays the click and then calls the
 * owner's, if there is one. mudaTexto sets the caption and the button's name together, in the
 * constructor as well as later.
 */
#include "shell/BotaoGeral.h"

#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "platform/Art.h"
#include "platform/Button.h"
#include "platform/TextField.h"

#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QSvgRenderer>

namespace {
constexpr int kLado = 140;

// Drawn once at twice its size and shown smoothed, so it stays crisp when the stage is scaled up.
QPixmap bitmap(const QString &art, const QString &picture)
{
    QPixmap pixmap(kLado * 2, kLado * 2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = Art::bounds(art, picture);
    // The smaller ratio fits the whole picture in the square: bounds of 100 by 50 give 2.8, so 280
    // by 140, with 70 clear pixels above and below.
    const qreal s = qMin(pixmap.width() / bounds.width(), pixmap.height() / bounds.height());
    const QSizeF size = bounds.size() * s;
    Art::renderer(art)->render(&p, picture, QRectF(QPointF((pixmap.width() - size.width()) / 2,
                                                          (pixmap.height() - size.height()) / 2), size));
    return pixmap;
}
} // namespace

BotaoGeral::BotaoGeral(const QString &art, const QString &picture, const QString &caption,
                       std::function<void()> accao_, QGraphicsItem *parent)
    : Clip(parent), texto(new TextField(26, Paleta::azulEscuro, this)), But(new Button(this)),
      accao(std::move(accao_))
{
    auto *image = new QGraphicsPixmapItem(bitmap(art, picture), But);
    image->setTransformationMode(Qt::SmoothTransformation);
    image->setScale(0.5);
    image->setPos(-kLado / 2.0, -kLado / 2.0);
    // Reaches 40 below the picture, to y 110, so that touches where the caption starts, at 72,
    // count too.
    But->setHitArea(QRectF(-kLado / 2.0, -kLado / 2.0, kLado, kLado + 40));
    texto->setBold(true);
    texto->setAlignment(Qt::AlignHCenter);
    mudaTexto(caption);
    But->accao = [this] {
        Sons::somClique.play();
        if (accao)
            accao();
    };
}

void BotaoGeral::mudaTexto(const QString &newText)
{
    texto->setPlainText(newText);
    But->nome = newText;
    texto->setAnchor(TextField::Anchor::TopCentre, QPointF(0, kLado / 2.0 + 2));
}
