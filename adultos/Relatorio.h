#pragma once

#include "adultos/Progresso.h"

#include <QDate>
#include <QString>

namespace adultos {

// What writing the report came to: the file written, or why none was.
struct Relatorio {
    QString caminho;
    QString erro;
    bool escrito() const { return erro.isEmpty(); }
};

// The report of the class: one A4 page per child, then the class summary, written as text (it
// can be searched and prints sharp) into `pasta`, in a file named with the day.
Relatorio escreveRelatorio(const QList<Crianca> &turma, const QString &pasta, QDate dia);

// Where the corner writes its reports: the user's Documents folder.
QString pastaDosRelatorios();

} // namespace adultos
