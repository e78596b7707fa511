#pragma once

#include "platform/Clip.h"

#include <QPixmap>

namespace choices {

// One frame of the album, numbered, tilted a little as if stuck in by hand: empty, then holding
// its photo. It keeps a picture of itself as it stands on the screen, turned: a turned piece is
// otherwise drawn afresh every frame, and an album holds two dozen.
class FotoAll : public Clip {
    Q_OBJECT
public:
    // The photo's size in the frame, and the frame's.
    static constexpr qreal kEscalaFoto = 0.85;
    static constexpr QSizeF kTamanho{250, 171};
    // The number's size on the screen, whatever the frame's.
    static constexpr qreal kLetraNoEcra = 20;

    FotoAll(int numero, qreal escala, QGraphicsItem *parent);

    const int numero;
    QPixmap foto;
    Clip *iluminaFoto;

    bool cheia() const { return currentFrame() == 2; }
    // Holds the photo, drawn for the frame's size on the screen.
    void poeFoto(const QPixmap &pixmap);
    // Lights up, as the same photo is taken again.
    void ilumina();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void brilha(int frame);
    // The frame drawn through `paraOEcra`, into a picture of `area` in device pixels.
    QPixmap desenha(const QTransform &paraOEcra, const QRect &area) const;
    // Where the number's sticker stands and how large, in the frame.
    QTransform etiqueta() const;

    qreal m_escala;
    QPixmap m_retrato;
    QPoint m_retratoCanto;
    QTransform m_retratoPara;
    int m_retratoDoEstado = 0;
};

// The photo album: one numbered empty frame for every photo of the level, filled in the order the
// photos are taken.
class Album : public Clip {
    Q_OBJECT
public:
    explicit Album(QGraphicsItem *parent);

    QList<FotoAll *> fotosVazias;
    QList<FotoAll *> fotos;

    void criaFotosVazias(int total);
    // Fills the next empty frame.
    void newFoto(const QPixmap &foto);
    // Pixels to a unit of the screen for a photo of the next frame, as it shows there.
    qreal pixelsPorUnidade() const;
};

} // namespace choices
