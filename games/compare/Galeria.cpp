#include "compare/Galeria.h"

#include "compare/ComparaMovie.h"
#include "compare/MaiorMenorIgual.h"
#include "compare/Sinal2.h"
#include "kit/Galeria.h"

namespace compare {

namespace {

// The level as it plays once its opening message is closed.
MaiorMenorIgual *joga(Galeria &galeria, int nivel)
{
    auto *jogo = static_cast<MaiorMenorIgual *>(galeria.abre(nivel));
    galeria.espera(1200);
    jogo->RemoveCortina();
    return jogo;
}

// Docks a sign, the right one or a wrong one, on the first `quantos` comparisons, as the
// child's drags do.
void docka(MaiorMenorIgual *jogo, int quantos, bool certo)
{
    for (int i = 0; i < quantos && i < jogo->compMcs.size(); ++i) {
        ComparaMovie *c = jogo->compMcs[i];
        for (Sinal2 *sinal : std::as_const(jogo->sinaisMcs))
            if (!sinal->hospede && (sinal->compStatus == c->compStatus) == certo) {
                sinal->setPos(jogo->sinais->mapFromItem(c, QPointF(0, 0)));
                sinal->hospede = c;
                c->hospede = sinal;
                break;
            }
    }
}

} // namespace

void fotos(Galeria &galeria)
{
    joga(galeria, 1);
    galeria.foto(QStringLiteral("level-1"));
    MaiorMenorIgual *jogo = joga(galeria, 2);
    docka(jogo, 2, true);
    galeria.foto(QStringLiteral("signs"));
    docka(jogo, 4, false);
    jogo->validarAccao();
    galeria.espera(300);
    galeria.foto(QStringLiteral("wrong"));
    joga(galeria, 7);
    galeria.foto(QStringLiteral("measures"));
}

} // namespace compare
