#pragma once

#include "pieces/Janela.h"

#include <functional>

class Button;
class QGraphicsPathItem;
class TextField;

// The yes-or-no question asked before something that cannot be undone. It stands in the
// middle of the screen and grows to hold its question; cancel is the upper button, so that the
// finger meets it first.
class AlertMovie : public Janela {
    Q_OBJECT
public:
    static constexpr qreal kLargura = 360;
    static constexpr qreal dy = 50;
    static constexpr qreal kLarguraTexto = 0.8 * kLargura;

    explicit AlertMovie(QGraphicsItem *parent = nullptr);

    QGraphicsPathItem *painel;
    TextField *txt;
    Button *cancelBut;
    Button *okBut;

    // `texto` is HTML: whatever comes from the child must be escaped. With okBut hidden first,
    // the window is laid out around cancel alone.
    void setPromptOkCancel(const QString &texto, std::function<void()> okAction);

protected:
    void aberta() override;

private:
    std::function<void()> m_okAction;
    QGraphicsPathItem *m_sombra;
};
