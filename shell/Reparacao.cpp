#include "Reparacao.h"

#include "UserDados.h"

namespace {

bool isListaDeNumeros(const Valor &v)
{
    if (!v.isList())
        return false;
    for (const Valor &e : *v.list())
        if (!e.isNumber())
            return false;
    return true;
}

// Scores run from 0 to 4; anything else is pulled back into that range.
bool limitaNotas(const ListaPtr &notas)
{
    bool mudou = false;
    for (Valor &nota : *notas) {
        const double d = nota.toDouble();
        if (d < 0 || d > 4) {
            nota = Valor(d < 0 ? 0 : 4);
            mudou = true;
        }
    }
    return mudou;
}

} // namespace

bool temNome(const Valor &registo)
{
    const ListaPtr lista = registo.list();
    return lista && !lista->empty() && (*lista)[0].isText() && !(*lista)[0].toText().isEmpty();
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
        if (jogo < UserDados::kJogos) {
            Lista &campo = *v.list();
            if (campo.empty() || !isListaDeNumeros(campo[0])) {
                r.mudou = true;
                const Valor zeros = Valor::zeros(UserDados::kNiveis[size_t(jogo)]);
                if (campo.empty())
                    campo.push_back(zeros);
                else
                    campo[0] = zeros;
            } else {
                r.mudou |= limitaNotas(campo[0].list());
            }
        }
        out->push_back(v);
    }
    r.lista = out;
    return r;
}
