#pragma once

#include "platform/Clip.h"

#include <QPixmap>
#include <array>
#include <functional>

// The maker's animated logo that opens the app: the mascot pops up, the name slides in,
// sparkles twinkle, and after 70 frames it hands over. A touch skips to the end.
// Each of its pieces is a picture rendered once, the first time it is drawn, at the device's
// resolution, and moved, scaled, turned and faded by its item's transform: a frame costs copies
// of pictures, not renders of the art.
class LumeraMovie : public Clip {
    Q_OBJECT
public:
    static constexpr int kFrames = 70;

    explicit LumeraMovie(std::function<void()> accaoFim, QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // A look of the logo's art, as a picture of the size it is shown at its largest.
    class Desenho {
    public:
        // A look that fills its bounds (the sky) takes an opaque picture of just them, which
        // is copied faster than one to be blended.
        enum class Fundo { Transparente, Opaco };
        Desenho(const QString &id, qreal maiorEscala, Fundo fundo = Fundo::Transparente);
        void pinta(QPainter *painter, const QGraphicsItem *peca);

    private:
        void desenha(qreal pixelsPorUnidade, qreal dpr);
        QString m_id;
        qreal m_maiorEscala;
        bool m_opaco;
        QRectF m_area;
        QPixmap m_pixmap;
        qreal m_pixelsPorUnidade = 0;
    };
    class Figura;

    void poeFrame(int frame);

    std::function<void()> m_accaoFim;
    Desenho m_fundo;
    Figura *m_mascote;
    Figura *m_nome;
    std::array<Figura *, 4> m_estrelas;
};
