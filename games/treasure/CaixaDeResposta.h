#pragma once

#include "platform/Clip.h"

class Button;
class TextField;

namespace treasure {

// The answer box of the distance problems: "?" or the distance chosen, an invitation to tap
// it, and the answered look once OK has judged it.
class CaixaDeResposta : public Clip {
    Q_OBJECT
public:
    explicit CaixaDeResposta(QGraphicsItem *parent = nullptr);

    TextField *texto;
    TextField *texto2;
    Button *but;

    void espera(const QString &convite);
    void mostra(int v);
    void respondida();
};

} // namespace treasure
