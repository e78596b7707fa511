#include "shell/Carga.h"

#include "platform/Store.h"
#include "shell/Reparacao.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMain)

namespace {
const QString kSavedData = QStringLiteral("savedData");
const QString kIdioma = QStringLiteral("idioma");
const QString kSom = QStringLiteral("som");
const QString kIdiomaPadrao = QStringLiteral("pt");
// About what a player with every level played takes in the file.
constexpr int kBytesPorJogador = 320;
} // namespace

Dados leDados(Store &store, bool *mudou)
{
    Dados dados;
    const Valor saved = store.value(kSavedData);
    *mudou = !saved.isList();
    const Lista registos = saved.isList() ? *saved.list() : Lista();
    for (size_t i = 0; i < registos.size(); ++i) {
        // A first record with a name is a player's, not the guest's: it keeps its progress.
        const bool convidado = i == 0 && !temNome(registos[i]);
        const Reparacao r = reparaRegisto(registos[i], convidado);
        *mudou |= r.mudou || (i == 0 && !convidado);
        if (!r.lista) {
            qCDebug(lcMain).noquote() << "Saved player" << i << "skipped:" << r.motivo;
            continue;
        }
        UserDados user((*r.lista)[0].toText(), (*r.lista)[1].toText());
        if (!convidado)
            user.setDadosFromLista(r.lista);
        // Nothing holds its lists yet: until it is played, a player is the bytes it is saved as.
        user.compacta();
        dados.jogadores.push_back(std::move(user));
    }
    // The guest is always there, first, even when its record was lost.
    if (dados.jogadores.empty() || !dados.jogadores.front().nome.isEmpty())
        dados.jogadores.insert(dados.jogadores.begin(), UserDados());
    if (store.contains(kIdioma)) {
        *mudou |= !store.value(kIdioma).isText();
        dados.idioma = idiomaGuardado(store);
    }
    if (store.contains(kSom)) {
        const Valor v = store.value(kSom);
        *mudou |= !v.isBool();
        if (v.isBool())
            dados.som = v.toBool();
    }
    if (*mudou)
        store.keepOriginalBeforeNextWrite();
    return dados;
}

void poeDados(Store &store, const std::vector<UserDados> &jogadores, const QString &idioma, bool som)
{
    std::string todos = "[";
    todos.reserve(size_t(kBytesPorJogador) * jogadores.size());
    for (const UserDados &user : jogadores) {
        if (todos.size() > 1)
            todos += ',';
        user.escreveJson(todos);
    }
    todos += ']';
    store.setJson(kSavedData, std::move(todos));
    store.setValue(kIdioma, idioma);
    store.setValue(kSom, som);
}

QString idiomaGuardado(const Store &store)
{
    const Valor v = store.value(kIdioma);
    return v.isText() ? v.toText() : kIdiomaPadrao;
}

Carga carrega(Store &store)
{
    store.open();
    Carga carga;
    // Whatever was found is loaded and mended, even without players: its language and music
    // stay, and the file is kept before it is replaced.
    if (store.vazia()) {
        qCDebug(lcMain).noquote() << "No saved data yet.";
        carga.dados.jogadores = {UserDados()};
        carga.primeira = true;
        return carga;
    }
    qCDebug(lcMain).noquote() << "Save data found.";
    bool mudou = false;
    carga.dados = leDados(store, &mudou);
    // The store then holds the players in the form it writes, a few hundred bytes each, rather
    // than the parsed file, several KiB each, until the first save replaces it.
    poeDados(store, carga.dados.jogadores, carga.dados.idioma.value_or(kIdiomaPadrao), carga.dados.som.value_or(true));
    return carga;
}
