/*
 * Turns one saved record into a list of exactly kCampos fields, or skips it. reparaRegisto first
 * turns away a value that is no list and, unless it is the guest's, one in which temNome finds no
 * name. It then walks the fields, swapping wrong types for defaults and passing each game's scores
 * to reparaNotas. mudou gathers every mend on the way.
 */
#include "shell/Reparacao.h"

#include "shell/UserDados.h"

#include <cmath>

namespace {

// Scores run from 0 to 4. A number is pulled back into that range and a number written as a
// text read as one; anything else counts as a level not passed.
Valor notaReparada(const Valor &nota)
{
    double d = 0;
    if (nota.isNumber()) {
        d = nota.toDouble();
        if (d >= 0 && d <= 4)
            return nota;
    } else if (nota.isText()) {
        bool ok = false;
        // The text "3" becomes 3 and "9" ends as 4; a text that is no finite number falls to 0.
        d = nota.toText().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d))
            d = 0;
    }
    if (d <= 0)
        return Valor(0);
    if (d >= 4)
        return Valor(4);
    return d == std::floor(d) ? Valor(int(d)) : Valor(d);
}

// Each score is mended on its own, so that one bad value costs only its own level.
bool reparaNotas(Lista &notas)
{
    bool mudou = false;
    for (Valor &nota : notas) {
        const Valor boa = notaReparada(nota);
        if (boa == nota)
            continue;
        nota = boa;
        mudou = true;
    }
    return mudou;
}

} // namespace

bool temNome(const Valor &registo)
{
    const ListaPtr lista = registo.list();
    return lista && !lista->empty() && (*lista)[0].isText() && !UserDados::nomeMostrado((*lista)[0].toText()).isEmpty();
}

Reparacao reparaRegisto(const Valor &registo, bool convidado)
{
    Reparacao r;
    if (!registo.isList()) {
        r.mudou = true;
        r.motivo = QStringLiteral("a saved player is not a list");
        return r;
    }
    const Lista &in = *registo.list();
    if (!convidado && !temNome(registo)) {
        r.mudou = true;
        r.motivo = QStringLiteral("a saved player has no name");
        return r;
    }
    auto out = std::make_shared<Lista>();
    // A wrong length counts as a change: the loop drops extra fields, and a missing one becomes an
    // empty text or its default list.
    r.mudou = in.size() != size_t(UserDados::kCampos);
    for (int i = 0; i < UserDados::kCampos; ++i) {
        const Valor v = size_t(i) < in.size() ? in[size_t(i)] : Valor();
        if (i < 2) {
            r.mudou |= !v.isText();
            out->push_back(v.isText() ? v : Valor(QString()));
            continue;
        }
        if (!v.isList()) {
            r.mudou = true;
            out->push_back(UserDados::campoPadrao(i));
            continue;
        }
        const int jogo = i - 2;
        // Positions 2 to 11 are the games with scores; 12 and 13 need only be lists.
        if (jogo < UserDados::kJogos) {
            Lista &campo = *v.list();
            if (campo.empty() || !campo[0].isList()) {
                // Only element 0 is replaced, so whatever else the field holds is kept.
                r.mudou = true;
                const Valor zeros = Valor::zeros(UserDados::kNiveis[size_t(jogo)]);
                if (campo.empty())
                    campo.push_back(zeros);
                else
                    campo[0] = zeros;
            } else {
                r.mudou |= reparaNotas(*campo[0].list());
            }
        }
        out->push_back(v);
    }
    r.lista = out;
    return r;
}
