#include "fractions/Galeria.h"

#include "fractions/FraccesChocolate.h"
#include "kit/Galeria.h"
#include "pieces/MessWindow.h"
#include "platform/Button.h"
#include "platform/Procura.h"

namespace fractions {

namespace {
FraccesChocolate *joga(Galeria &galeria, int nivel)
{
    auto *jogo = static_cast<FraccesChocolate *>(galeria.abre(nivel));
    galeria.espera(1200);
    if (auto *m = procura<MessWindow>(jogo))
        m->closeBut->click();
    galeria.espera(1200);
    return jogo;
}
} // namespace

void fotos(Galeria &galeria)
{
    for (int nivel : {1, 2, 3, 5, 6, 7, 8, 9, 10, 12}) {
        joga(galeria, nivel);
        galeria.foto(QStringLiteral("level-%1").arg(nivel));
    }
}

} // namespace fractions
