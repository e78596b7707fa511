#include "adultos/Relatorio.h"

#include <QStandardPaths>

namespace adultos {

Relatorio escreveRelatorio(const QList<Crianca> &, const QString &pasta, QDate)
{
    return {pasta, QStringLiteral("not written yet")};
}

QString pastaDosRelatorios() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

} // namespace adultos
