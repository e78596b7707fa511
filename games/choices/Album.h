#pragma once

#include "platform/Clip.h"

class QGraphicsPixmapItem;
class TextField;

namespace choices {

// One frame of the album, numbered, tilted a little as if stuck in by hand: empty, then holding
// its photo.
class FotoAll : public Clip {
    Q_OBJECT
public:
    // The photo's size in the frame, and the frame's.
    static constexpr qreal kEscalaFoto = 0.85;
    static constexpr QSizeF kTamanho{250, 171};

    FotoAll(int numero, qreal escala, QGraphicsItem *parent);

    const int numero;
    Clip *margem;
    QGraphicsPixmapItem *foto;
    Clip *etiqueta; // the sticker that holds the number
    TextField *N;
    Clip *iluminaFoto;

    bool cheia() const { return currentFrame() == 2; }
    // Holds the photo, drawn for the frame's size on the screen.
    void poeFoto(const QPixmap &pixmap);
    // Lights up, as the same photo is taken again.
    void ilumina();

private:
    void brilha(int frame);
    qreal m_escala;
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
