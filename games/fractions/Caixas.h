#pragma once

#include "pieces/Paleta.h"
#include "platform/Clip.h"

#include <QColor>
#include <QList>
#include <functional>

class Button;
class QGraphicsPathItem;
class TextField;

namespace fractions {

inline const QString kArte = QStringLiteral("fraccoes");

// Whole values offered in a box, which takes any value.
inline QList<double> reais(const QList<int> &l) { return {l.begin(), l.end()}; }

// A box that shows a value, "?" while there is none. An editable box lights up when tapped and
// opens the game's window of offered values; the value tapped there is taken and its `accao`
// runs. The border takes the colour `cor`.
class NumChooser : public Clip {
    Q_OBJECT
public:
    explicit NumChooser(QGraphicsItem *parent = nullptr);

    double X = -1;
    QColor cor = Paleta::azul;
    bool editavel = true;
    QList<double> lista;
    std::function<void()> accao;
    bool opcoesOn = false;

    TextField *Xbox;
    Clip *fundo;             // state 1 waiting, 2 lit while its window is open, 3 a value given
    QGraphicsPathItem *bordo; // in `cor`
    Button *interior;         // the whole box takes the tap

    // Takes the fields as they stand: the value, the border's colour, whether a tap chooses.
    void inicia();
    // Taps no longer choose (the answer is judged); the value stays as it is, plainly readable.
    void desliga();
    qreal largura() const { return m_largura; }

protected:
    // How the value is written, and what the window writes after each offered value.
    virtual QString escrito(double v) const;
    virtual QString depoisDoValor() const { return {}; }
    void setLargura(qreal largura);

    TextField *m_sinal = nullptr; // a sign written beside the value, never taking input

private:
    void abre();
    void escolhe(double v);
    void mostraValor();
    qreal larguraPara(qreal wTexto) const;

    qreal m_largura = 0;
    qreal m_larguraMinima = 0;
};

// A box of decimal numbers, written with a comma as the boxes of the app write them.
class NumDecChooser : public NumChooser {
    Q_OBJECT
public:
    explicit NumDecChooser(QGraphicsItem *parent = nullptr);

protected:
    QString escrito(double v) const override;
};

// A box of whole percents, with its "%" beside the value.
class PercentChooser : public NumChooser {
    Q_OBJECT
public:
    explicit PercentChooser(QGraphicsItem *parent = nullptr);

    TextField *Pbox;

protected:
    QString depoisDoValor() const override { return QStringLiteral("%"); }
};

// A box alone as an answer: a decimal number (`NumDecBox`) or a percent (`PercentBox`). `Num` is
// the value chosen, −1 for none.
class CaixaDeValor : public Clip {
    Q_OBJECT
public:
    double Num = -1;
    QColor cor = Paleta::azul;
    bool editFlag = false;
    QList<double> listaNum;
    std::function<void()> accao;
    NumChooser *NumBox;

    void inicia();
    void desliga() { NumBox->desliga(); }

protected:
    CaixaDeValor(NumChooser *caixa, QGraphicsItem *parent);
};

class NumDecBox : public CaixaDeValor {
    Q_OBJECT
public:
    explicit NumDecBox(QGraphicsItem *parent = nullptr);
    double valor() const { return Num; }
};

class PercentBox : public CaixaDeValor {
    Q_OBJECT
public:
    explicit PercentBox(QGraphicsItem *parent = nullptr);
    // The whole percent chosen, as the child reads it: 50 is 50, never 50 × 0.01 × 100.
    int percentagem() const { return int(Num); }
    double valor() const { return Num * 0.01; }
};

} // namespace fractions
