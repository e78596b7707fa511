#pragma once

#include "platform/Clip.h"

class Button;
class QGraphicsRectItem;
class TextField;

namespace money {

// The till: a button over its body, the drawer that slides out under it, and the display that
// counts what was paid. "abrir" slides the drawer out and ends open; "fechar" slides it back in
// and ends closed, in state 1.
class OpenCaixa : public Clip {
    Q_OBJECT
public:
    explicit OpenCaixa(QGraphicsItem *parent);

    Button *but;
    bool aberta = false;
    Clip *gaveta;
    // Only what has come out from under the body shows of the drawer.
    QGraphicsRectItem *maskGaveta;
    Clip *showSoma;
    TextField *texto;

    // Writes an amount on the display, as large as fits it.
    void mostra(const QString &valor);
};

} // namespace money
