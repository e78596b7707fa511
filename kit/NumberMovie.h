#pragma once

#include "platform/Clip.h"

#include <functional>

class Button;
class TextField;

// A number box: "?" until a value is set. An editable box runs its action when touched; a fixed
// one shows its value on a faded background. State 2 adds a label before the number and a
// caption under it.
class NumberMovie : public Clip {
    Q_OBJECT
public:
    static constexpr qreal kLado = 60; // the button's side as drawn

    NumberMovie(double valor = -1, bool editavel = false, const QString &prefixo = {}, const QString &sufixo = {},
                QGraphicsItem *parent = nullptr);

    TextField *texto;
    Button *but;
    TextField *texto2 = nullptr;
    TextField *texto3 = nullptr;
    double valor = -1;
    bool editFlag = false;
    std::function<void()> accao;
    int ordem = 0;

    void configNum(double v, bool editavel);
    void setNewValor(double v);
    void setTexto2(const QString &text);
    void setTexto3(const QString &text);
    // Makes the button a square of this side (never smaller than it is).
    void setLado(qreal lado);
    qreal lado() const;

private:
    QString textoDe(double v) const;
    void mostraTexto();

    QString m_prefixo;
    QString m_sufixo;
};
