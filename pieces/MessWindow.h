#pragma once

#include "pieces/Janela.h"

#include <functional>

class Button;
class TextField;

// A message in simple HTML, with an optional picture, closed by its button.
class MessWindow : public Janela {
    Q_OBJECT
public:
    MessWindow(const QString &text, std::function<void()> accao = {}, QGraphicsItem *picture = nullptr,
               QGraphicsItem *parent = nullptr);

    TextField *texto;
    Button *closeBut;
    std::function<void()> accao;

protected:
    void aberta() override;
};
