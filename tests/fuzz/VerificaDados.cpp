/*
 * Loads bytes as the app's store, checks the players they give, then saves those players and loads
 * the result again to see that nothing changes. verificaDados drives the checks and returns the
 * first message it gets, so a later check can rely on what an earlier one proved. The state under
 * test is static in Main (listaUsers, idioma, som, saveDataObject), so two calls must not overlap.
 */
#include "fuzz/VerificaDados.h"

#include "platform/Store.h"
#include "shell/Main.h"
#include "shell/Reparacao.h"

#include <QDir>
#include <QStringList>

namespace {

// Nothing is ever written: the store is only parsed from memory.
Store lojaEmMemoria() { return Store(QDir::tempPath()); }

// Flattens the loaded state to text, players in list order and then language and sound, so two
// loads compare with a single inequality.
QStringList fotografia()
{
    QStringList out;
    for (const UserDados &u : Main::listaUsers)
        out << Valor(u.getLista()).textForm();
    out << Main::idioma << (Main::som ? QStringLiteral("som") : QStringLiteral("mudo"));
    return out;
}

QString verificaJogadores()
{
    if (Main::listaUsers.empty() || !Main::listaUsers.front().nome.isEmpty())
        return QStringLiteral("the guest is not the first player");
    for (size_t u = 0; u < Main::listaUsers.size(); ++u) {
        const UserDados &user = Main::listaUsers[u];
        if (u > 0 && user.nome.isEmpty())
            return QStringLiteral("player %1 has no name").arg(u);
        // A sound name is one that nomeMostrado leaves unchanged.
        if (user.nome != UserDados::nomeMostrado(user.nome))
            return QStringLiteral("player %1 shows a name no child could type").arg(u);
        const ListaPtr campos = user.getDadosAll();
        for (int j = 0; j < UserDados::kJogos; ++j) {
            const Valor &campo = (*campos)[size_t(j)];
            if (!campo.isList() || campo.list()->empty() || !campo.list()->front().isList())
                return QStringLiteral("player %1 has no score list for game %2").arg(u).arg(j);
            for (const Valor &nota : *campo.list()->front().list())
                if (!nota.isNumber() || nota.toDouble() < 0 || nota.toDouble() > 4)
                    return QStringLiteral("player %1 has a score %2 in game %3").arg(u).arg(nota.textForm()).arg(j);
        }
    }
    return {};
}

// Mending a record keeps every score that was already sound: a bad value beside it costs
// only its own level. Named records become the players after the guest, in their order.
QString verificaNotasMantidas(const Valor &guardados)
{
    const ListaPtr registos = guardados.list();
    if (!registos)
        return {};
    size_t u = 0;
    for (const Valor &registo : *registos) {
        if (!temNome(registo))
            continue;
        // Counting up before the comparison pairs the first named record with player 1, since the
        // guest holds place 0.
        if (++u >= Main::listaUsers.size())
            return QStringLiteral("a named saved player was not loaded");
        const Lista &campos = *registo.list();
        const ListaPtr carregados = Main::listaUsers[u].getDadosAll();
        // A saved record has two fields before its games, while getDadosAll starts at game 0; a
        // short record is checked only for the games it has.
        for (size_t j = 0; j < size_t(UserDados::kJogos) && j + 2 < campos.size(); ++j) {
            const ListaPtr campo = campos[j + 2].list();
            if (!campo || campo->empty() || !campo->front().isList())
                continue;
            const Lista &notas = *campo->front().list();
            // Dereferenced without checks because verificaJogadores has already passed for these
            // lists.
            const Lista &agora = *(*carregados)[j].list()->front().list();
            for (size_t k = 0; k < notas.size(); ++k) {
                const Valor &nota = notas[k];
                // Of saved scores 3, 9, 2 the first and third must survive in place, while 9 is
                // out of range and may become anything.
                if (nota.isNumber() && nota.toDouble() >= 0 && nota.toDouble() <= 4
                    && (k >= agora.size() || !(agora[k] == nota)))
                    return QStringLiteral("player %1 lost its score %2 of level %3 in game %4")
                        .arg(u).arg(nota.textForm()).arg(k + 1).arg(j);
            }
        }
    }
    return {};
}

} // namespace

QString verificaDados(const QByteArray &ficheiro)
{
    Main::idioma = QStringLiteral("pt");
    Main::som = true;
    Store loja = lojaEmMemoria();
    // Main keeps a pointer to a local store, so each way out of this function clears it.
    Main::saveDataObject = &loja;
    loja.load(ficheiro);
    if (loja.vazia()) {
        Main::saveDataObject = nullptr;
        return {};
    }
    // Taken before loadData, so the comparison uses the scores as the file held them.
    const Valor guardados = loja.value(QStringLiteral("savedData"));
    Main::loadData();
    QString falha = verificaJogadores();
    if (falha.isEmpty())
        falha = verificaNotasMantidas(guardados);
    if (falha.isEmpty()) {
        const QStringList antes = fotografia();
        Store outra = lojaEmMemoria();
        Main::poeDados(outra);
        Store relida = lojaEmMemoria();
        Main::saveDataObject = &relida;
        // The order of the chain matters: loadData runs only on bytes that parsed, and the second
        // snapshot is taken only after that load.
        if (relida.load(outra.toBytes()) != Store::Opened::Loaded)
            falha = QStringLiteral("what was saved does not parse");
        else if (Main::loadData())
            falha = QStringLiteral("what was saved needed mending when loaded again");
        else if (fotografia() != antes)
            falha = QStringLiteral("what was saved loads back different");
    }
    Main::saveDataObject = nullptr;
    return falha;
}
