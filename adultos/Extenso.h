#pragma once

#include <QString>

namespace adultos {

// A number from 0 to 999 written out in words, in the language of the texts `idioma` selects
// ("trezentos e quarenta e dois", "trecentoquarantadue", "three hundred and forty-two"): what the
// grown-ups' gate asks for, which a child who cannot read yet does not type by chance.
QString porExtenso(int n, const QString &idioma);

} // namespace adultos
