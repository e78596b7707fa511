/*
 * Holds a player's record, whose progress is either twelve live fields or the JSON text they are
 * saved as. Reading the fields goes through campos(), which turns text into lists on first use,
 * even from const methods; compacta() goes the other way. Copies of a player share one Progresso,
 * so a score changed in place, or a change of form, shows in all of them. setDadosFromLista gives
 * the player a new Progresso instead, which separates it from its earlier copies.
 */
#include "shell/UserDados.h"

#include "platform/TextInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace {

// The twelve fields written as a record writes them, comma-separated, without its brackets.
void escreveCampos(std::string &json, const std::array<Valor, UserDados::kProgressos> &campos)
{
    for (size_t i = 0; i < campos.size(); ++i) {
        if (i > 0)
            json += ',';
        campos[i].escreveJson(json);
    }
}

// Whether a value reads back from its JSON exactly as it is: a whole number held as a real, or
// a real that is no number, would come back otherwise.
bool voltaIgual(const Valor &v)
{
    // A list passes only when each element does, at any depth: a single 3.0 fails the whole list,
    // while 2.5 passes.
    if (const ListaPtr lista = v.list())
        return std::all_of(lista->begin(), lista->end(), voltaIgual);
    if (v.isNumber() && !v.isInt()) {
        const double d = v.toDouble();
        return std::isfinite(d) && d != std::floor(d);
    }
    return true;
}

// A new player's progress, written once.
const std::string &padrao()
{
    // New players start from this text rather than from ready lists, so each one parses lists of
    // its own and no two players share scores.
    static const std::string json = [] {
        std::array<Valor, UserDados::kProgressos> campos;
        for (int i = 0; i < UserDados::kProgressos; ++i)
            campos[size_t(i)] = UserDados::campoPadrao(i + 2);
        std::string escrito;
        escreveCampos(escrito, campos);
        return escrito;
    }();
    return json;
}

} // namespace

UserDados::UserDados(const QString &nome_, const QString &foto_)
    : foto(foto_), m_progresso(std::make_shared<Progresso>(Progresso{nullptr, padrao()}))
{
    poeNome(nome_);
}

Valor UserDados::campoPadrao(int posicao)
{
    // Positions 0 and 1 are the name and avatar, so game 0 is at position 2. Position 9 is game 7,
    // with twelve zeros and an extra "buddy"; position 13 falls through to an empty list.
    const int jogo = posicao - 2;
    if (jogo == 7)
        return Valor::lista({Valor::zeros(kNiveis[7]), Valor("buddy")});
    if (jogo >= 0 && jogo < kJogos)
        return Valor::lista({Valor::zeros(kNiveis[size_t(jogo)])});
    if (posicao == 12)
        return Valor::lista({Valor("reflexao"), 4, 4, 4, 4, Valor("")});
    return Valor::lista();
}

QString UserDados::nomeMostrado(const QString &nome) { return TextInput::limpo(nome, kMaxNome); }

void UserDados::poeNome(const QString &guardado)
{
    // Both forms are set together so that nomeGuardado can tell whether nome has changed since. A
    // 25-character name shown cut to 20 is still saved with all 25, until nome is given another
    // value.
    m_nomeGuardado = guardado;
    nome = nomeMostrado(guardado);
}

// The name as found in the file until the player is given another.
QString UserDados::nomeGuardado() const { return nome == nomeMostrado(m_nomeGuardado) ? m_nomeGuardado : nome; }

// The fields, read from their JSON the first time they are asked for.
UserDados::Campos &UserDados::campos() const
{
    Progresso &p = *m_progresso;
    if (!p.campos) {
        // The text is kept without its brackets, so they are put back for parsing. Text that does
        // not parse gives an empty array, and the loop then fills each field with its default.
        const QJsonArray lidos = QJsonDocument::fromJson(QByteArray::fromStdString('[' + p.json + ']')).array();
        p.campos = std::make_unique<Campos>();
        for (int i = 0; i < kProgressos; ++i)
            (*p.campos)[size_t(i)] = i < lidos.size() ? Valor::fromJson(lidos.at(i)) : campoPadrao(i + 2);
        // Swapping with a temporary releases the text's memory, which clear() need not do.
        std::string().swap(p.json);
    }
    return *p.campos;
}

ListaPtr UserDados::getDadosAll() const
{
    const Campos &todos = campos();
    // Only the outer list is new: changes inside a field's list reach the record, but replacing an
    // element of this list does not.
    return std::make_shared<Lista>(todos.begin(), todos.end());
}

ListaPtr UserDados::pontuacoes(int jogo) const
{
    if (jogo < 0 || jogo >= kJogos)
        return nullptr;
    const Valor &campo = campos()[size_t(jogo)];
    if (!campo.isList() || campo.list()->empty() || !campo.list()->front().isList())
        return nullptr;
    return campo.list()->front().list();
}

ListaPtr UserDados::getLista() const
{
    auto lista = std::make_shared<Lista>();
    lista->reserve(size_t(kCampos));
    lista->push_back(nomeGuardado());
    lista->push_back(foto);
    const Campos &todos = campos();
    lista->insert(lista->end(), todos.begin(), todos.end());
    return lista;
}

void UserDados::setDadosFromLista(const ListaPtr &lista)
{
    // A short list is refused whole, leaving the player as it was; elements past the fourteenth
    // are ignored.
    if (!lista || lista->size() < size_t(kCampos))
        return;
    poeNome((*lista)[0].toText());
    foto = (*lista)[1].toText();
    auto campos = std::make_unique<Campos>();
    std::copy(lista->begin() + 2, lista->begin() + kCampos, campos->begin());
    m_progresso = std::make_shared<Progresso>(Progresso{std::move(campos), {}});
}

void UserDados::escreveJson(std::string &json) const
{
    json += '[';
    Valor(nomeGuardado()).escreveJson(json);
    json += ',';
    Valor(foto).escreveJson(json);
    json += ',';
    const Progresso &p = *m_progresso;
    // A compact record is copied as text, so saving does not expand it.
    if (p.campos)
        escreveCampos(json, *p.campos);
    else
        json += p.json;
    json += ']';
}

void UserDados::compacta()
{
    Progresso &p = *m_progresso;
    // One field that would read back differently keeps all twelve as lists.
    if (!p.campos || !std::all_of(p.campos->begin(), p.campos->end(), voltaIgual))
        return;
    p.json.clear();
    escreveCampos(p.json, *p.campos);
    p.campos.reset();
}

bool UserDados::compacto() const { return !m_progresso->campos; }
