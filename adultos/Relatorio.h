#pragma once

#include "adultos/Progresso.h"

#include <QDate>
#include <QString>

namespace adultos {

// What writing the report came to: the file written, or why none was (and where it was tried).
struct Relatorio {
    QString caminho;
    QString erro;
    bool escrito() const { return erro.isEmpty(); }
};

// The report of the class: one A4 page per child, then the class summary, written as text (it
// can be searched and prints sharp) into `pasta`, made if need be, as Numbix-<day>.pdf, or
// Numbix-<day>-2.pdf and on when the day has a report already: a report is never written over,
// and a report that fails leaves no file behind. The words are the texts loaded (Textos);
// `idioma`, their language's code, writes the date.
Relatorio escreveRelatorio(const QList<Crianca> &turma, const QString &pasta, QDate dia, const QString &idioma);
// The same in the app's language.
Relatorio escreveRelatorio(const QList<Crianca> &turma, const QString &pasta, QDate dia);

// Where the corner writes its reports: the user's Documents folder.
QString pastaDosRelatorios();

} // namespace adultos
