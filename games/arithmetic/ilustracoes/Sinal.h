#pragma once

#include "platform/Clip.h"

namespace arithmetic {

// An operation's sign: states "mais", "menos", "vezes", "dividir" and "igual".
class Sinal : public Clip {
    Q_OBJECT
public:
    explicit Sinal(const QString &tipo = QStringLiteral("mais"), QGraphicsItem *parent = nullptr);

    static const QStringList tipos;
};

} // namespace arithmetic
