#include "fuzz/VerificaDados.h"

#include "platform/Store.h"
#include "shell/Main.h"
#include "shell/Reparacao.h"

#include <QDir>
#include <QStringList>

namespace {

const QString kJogadores = QStringLiteral("savedData");
const QString kIdioma = QStringLiteral("idioma");
const QString kSom = QStringLiteral("som");
// What the app starts with, and keeps when the file says nothing usable of them.
const QString kIdiomaInicial = QStringLiteral("pt");
constexpr bool kSomInicial = true;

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

bool notaSa(const Valor &nota) { return nota.isNumber() && nota.toDouble() >= 0 && nota.toDouble() <= 4; }

// What a child could have typed: no control character nor line or paragraph separator, and at
// most kMaxNome characters, a surrogate pair being one and any other code unit one.
bool nomeDigitavel(const QString &nome)
{
    int caracteres = 0;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const QChar c = nome.at(i);
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
        if (c.isHighSurrogate() && i + 1 < nome.size() && nome.at(i + 1).isLowSurrogate())
            ++i;
        ++caracteres;
    }
    return caracteres <= UserDados::kMaxNome;
}

// Where the games look for a game's scores, through the record's own accessor: a list of
// scores from 0 to 4.
QString verificaNotas(const UserDados &user, int jogo)
{
    const ListaPtr notas = user.pontuacoes(jogo);
    if (!notas)
        return QStringLiteral("has no score list");
    for (const Valor &nota : *notas)
        if (!notaSa(nota))
            return QStringLiteral("has a score %1").arg(nota.textForm());
    return {};
}

// A list of scores found keeps its levels: each sound score stays as it was, in its place, and
// only the others are mended.
QString verificaNotasMantidas(const Lista &achadas, const Lista &agora)
{
    if (agora.size() != achadas.size())
        return QStringLiteral("went from %1 scores to %2").arg(achadas.size()).arg(agora.size());
    for (size_t k = 0; k < achadas.size(); ++k)
        if (notaSa(achadas[k]) && !(agora[k] == achadas[k]))
            return QStringLiteral("lost its score %1 of level %2").arg(achadas[k].textForm()).arg(k + 1);
    return {};
}

// A game's field that was a list keeps every element but its scores as found (the ball game's
// "buddy" among them); one that held no list of scores gets a fresh one, of the game's levels.
QString verificaCampoDeJogo(const Lista &achado, const Lista &agora, int jogo)
{
    if (agora.size() != qMax(achado.size(), size_t(1)))
        return QStringLiteral("went from %1 elements to %2").arg(achado.size()).arg(agora.size());
    for (size_t e = 1; e < achado.size(); ++e)
        if (!(agora[e] == achado[e]))
            return QStringLiteral("lost its element %1, %2").arg(e).arg(achado[e].textForm());
    const ListaPtr notas = achado.empty() ? nullptr : achado.front().list();
    if (notas)
        return verificaNotasMantidas(*notas, *agora.front().list());
    if (!(agora.front() == Valor::zeros(UserDados::kNiveis[size_t(jogo)])))
        return QStringLiteral("lost its scores and got %1 instead of a fresh list").arg(agora.front().textForm());
    return {};
}

// Field `posicao` of a record, as found and as loaded: a field that was no list comes back as
// its default; the two fields of games not built are kept as found.
QString verificaCampo(const Valor &achado, const Valor &agora, int posicao)
{
    if (!achado.isList() || posicao - 2 >= UserDados::kJogos)
        return agora == (achado.isList() ? achado : UserDados::campoPadrao(posicao))
                   ? QString()
                   : QStringLiteral("is %1 where %2 was found").arg(agora.textForm(), achado.textForm());
    return verificaCampoDeJogo(*achado.list(), *agora.list(), posicao - 2);
}

// A named player shows its name as a typed one, saves it as found, and keeps its avatar and
// every field as the mending rules say.
QString verificaJogador(const UserDados &user, const Lista &registo)
{
    if (user.nome != UserDados::nomeMostrado(registo[0].toText()) || !nomeDigitavel(user.nome))
        return QStringLiteral("shows a name no child could type");
    const ListaPtr agora = user.getLista();
    if (!((*agora)[0] == registo[0]))
        return QStringLiteral("saves a name other than the one found");
    const Valor foto = registo.size() > 1 && registo[1].isText() ? registo[1] : Valor(QString());
    if (!((*agora)[1] == foto))
        return QStringLiteral("saves an avatar other than the one found");
    for (int i = 2; i < UserDados::kCampos; ++i) {
        if (i - 2 < UserDados::kJogos)
            if (const QString falha = verificaNotas(user, i - 2); !falha.isEmpty())
                return QStringLiteral("%1 in game %2").arg(falha, QString::number(i - 2));
        const Valor achado = size_t(i) < registo.size() ? registo[size_t(i)] : Valor();
        if (const QString falha = verificaCampo(achado, (*agora)[size_t(i)], i); !falha.isEmpty())
            return QStringLiteral("field %1 %2").arg(i).arg(falha);
    }
    return {};
}

// The guest's results last one run: whatever its record held, it starts with every default.
QString verificaConvidado(const UserDados &convidado)
{
    if (!convidado.nome.isEmpty())
        return QStringLiteral("the guest is not the first player");
    const ListaPtr agora = convidado.getLista();
    for (int i = 2; i < UserDados::kCampos; ++i)
        if (!((*agora)[size_t(i)] == UserDados::campoPadrao(i)))
            return QStringLiteral("the guest's field %1 is %2").arg(i).arg((*agora)[size_t(i)].textForm());
    return {};
}

// The named records are the players after the guest, in their order; every other record is
// the guest's or left out.
std::vector<const Lista *> registosComNome(const Valor &guardados)
{
    std::vector<const Lista *> out;
    if (const ListaPtr registos = guardados.list())
        for (const Valor &registo : *registos)
            if (temNome(registo))
                out.push_back(registo.list().get());
    return out;
}

QString verificaJogadores(const Valor &guardados)
{
    if (Main::listaUsers.empty())
        return QStringLiteral("there is not even the guest");
    if (const QString falha = verificaConvidado(Main::listaUsers.front()); !falha.isEmpty())
        return falha;
    const std::vector<const Lista *> registos = registosComNome(guardados);
    if (Main::listaUsers.size() != registos.size() + 1)
        return QStringLiteral("%1 named saved players became %2 players").arg(registos.size()).arg(Main::listaUsers.size() - 1);
    for (size_t u = 1; u < Main::listaUsers.size(); ++u)
        if (const QString falha = verificaJogador(Main::listaUsers[u], *registos[u - 1]); !falha.isEmpty())
            return QStringLiteral("player %1 %2").arg(u).arg(falha);
    return {};
}

// The language and the music are the file's when it holds them as they are saved, else what
// the app starts with.
QString verificaDefinicoes(const Store &loja)
{
    const Valor idioma = loja.value(kIdioma);
    if (Main::idioma != (idioma.isText() ? idioma.toText() : kIdiomaInicial))
        return QStringLiteral("the language %1 was loaded as %2").arg(idioma.textForm(), Main::idioma);
    const Valor som = loja.value(kSom);
    if (Main::som != (som.isBool() ? som.toBool() : kSomInicial))
        return QStringLiteral("the music %1 was loaded as %2").arg(som.textForm(), Valor(Main::som).textForm());
    return {};
}

// A record saved back as it was found; the guest's keeps its name and avatar, and its fields,
// whose results last one run, start afresh.
bool comoAchado(const UserDados &user, const Valor &achado, bool convidado)
{
    const ListaPtr agora = user.getLista();
    if (!convidado)
        return Valor(agora) == achado;
    const ListaPtr registo = achado.list();
    return registo && registo->size() == agora->size() && (*agora)[0] == (*registo)[0] && (*agora)[1] == (*registo)[1];
}

// A load that says it mended nothing has the file kept nowhere, so the next save must write
// every record back as found.
QString verificaNadaMudou(const Valor &guardados, const Store &loja)
{
    if (!guardados.isList())
        return QStringLiteral("players that are no list were taken as sound");
    const Lista &registos = *guardados.list();
    const size_t primeiro = !registos.empty() && !temNome(registos.front()) ? 0 : 1;
    if (registos.size() + primeiro != Main::listaUsers.size())
        return QStringLiteral("saved players were left out with nothing said");
    for (size_t i = 0; i < registos.size(); ++i)
        if (!comoAchado(Main::listaUsers[i + primeiro], registos[i], i + primeiro == 0))
            return QStringLiteral("saved player %1 was changed with nothing said").arg(i);
    if ((loja.contains(kIdioma) && !loja.value(kIdioma).isText()) || (loja.contains(kSom) && !loja.value(kSom).isBool()))
        return QStringLiteral("a setting was mended with nothing said");
    return {};
}

// What was loaded is saved as the app saves it, into the store it came from, and loaded again:
// the same players and settings, with nothing left to mend.
QString verificaReleitura(Store &loja)
{
    const QStringList antes = fotografia();
    Main::poeDados(loja);
    Store relida = lojaEmMemoria();
    Main::saveDataObject = &relida;
    if (relida.load(loja.toBytes()) != Store::Opened::Loaded)
        return QStringLiteral("what was saved does not parse");
    if (Main::loadData())
        return QStringLiteral("what was saved needed mending when loaded again");
    if (fotografia() != antes)
        return QStringLiteral("what was saved loads back different");
    return {};
}

QString verificaCarga(Store &loja)
{
    const Valor guardados = loja.value(kJogadores);
    const bool mudou = Main::loadData();
    QString falha = verificaJogadores(guardados);
    if (falha.isEmpty())
        falha = verificaDefinicoes(loja);
    if (falha.isEmpty() && !mudou)
        falha = verificaNadaMudou(guardados, loja);
    if (falha.isEmpty())
        falha = verificaReleitura(loja);
    return falha;
}

} // namespace

QString verificaDados(const QByteArray &ficheiro)
{
    Main::idioma = kIdiomaInicial;
    Main::som = kSomInicial;
    Store loja = lojaEmMemoria();
    Main::saveDataObject = &loja;
    loja.load(ficheiro);
    const QString falha = loja.vazia() ? QString() : verificaCarga(loja);
    Main::saveDataObject = nullptr;
    return falha;
}
