#pragma once

#include "platform/Clip.h"

class Arrasto;
class Button;

namespace compare {

class ComparaMovie;

// A relation sign that the child drags from its pile onto a comparison.
class Sinal2 : public Clip {
    Q_OBJECT
public:
    Sinal2(const QString &relacao, QPointF casa, QGraphicsItem *parent);

    Button *but;
    QString compStatus;
    ComparaMovie *hospede = nullptr;
    Arrasto *arrasto = nullptr;

    // Makes it draggable inside the signs' area; the sign must be on a scene.
    void tornaArrastavel(const QRectF &limites);
    void regressaABase();
    QPointF casa() const { return m_casa; }

private:
    QPointF m_casa;
};

} // namespace compare
