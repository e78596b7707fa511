#pragma once

#include "platform/Clip.h"
#include "platform/Scheduler.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <cmath>

class TextField;

namespace fractions {

class Tapador;

// A round cake of `Den` equal slices of which the first `Num` have chocolate, on its plate. It
// cuts itself slice by slice (one slice every 10 ms), sets the slices a little apart, and then
// spreads the chocolate over 600 ms, from three o'clock clockwise. Finer cuts can divide every
// slice into k parts. It paints itself in one go into its cached picture, so a still cake costs
// nothing and its shadow is drawn once, not at every frame.
class Bolo : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kRaioPrato = 110;
    static constexpr qreal kRaio = 90;
    static constexpr int kTiqueMs = 10;
    static constexpr int kChocolateMs = 600;
    static inline const QColor kCorDoBolo{0xFE, 0xFD, 0xA3};

    Bolo(int num, int den, QColor corInterior = QColor(0xBB, 0x73, 0x09), QGraphicsItem *parent = nullptr);
    ~Bolo() override;

    int Num;
    int Den;
    QColor corInterior;
    bool showNFatias = false;
    // Whether the cake is to stand under its lid until destapaBolos.
    bool tapado = false;
    TextField *texto;
    Tapador *tapador;

    // Starts cutting; the cake is drawn once.
    void desenha();
    void cortaFatias(int k);
    // Takes the finer cuts away: the cake shows its own slices again.
    void apagaCortes();
    void destapaBolos();
    int fatiasCortadas() const { return m_cortadas; }
    int divisoes() const { return m_k; }
    bool pronto() const { return m_cortadas == Den && m_chocolate == Num; }
    // How far each slice stands out from the middle once the cake is cut.
    qreal afastamento() const { return qMin(12.0, 1.0 + std::floor(0.8 * Den + 0.5)); }
    bool aTrabalhar() const { return m_tique != 0; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QPainterPath fatia(int i) const;
    void pintaFatia(QPainter &p, int i, bool comChocolate) const;
    const QImage &camada(qreal escala);
    void corta();
    void espalha();
    void mostraContagem();
    void para();

    int m_cortadas = 0;
    int m_chocolate = 0;
    int m_k = 0;
    bool m_afastadas = false;
    Scheduler::Id m_tique = 0;
    Art::Picture m_prato;
    struct Camada {
        QImage imagem;
        qreal escala = 0;
        int fatias = 0;
        int chocolate = 0;
        bool afastadas = false;
        int k = 0;
    };
    Camada m_camada;
};

} // namespace fractions
