#include "shell/UserDados.h"

#include "platform/TextInput.h"

UserDados::UserDados(const QString &nome_, const QString &foto_) : foto(foto_)
{
    poeNome(nome_);
    auto fields = campos();
    for (int i = 0; i < 12; ++i)
        *fields[size_t(i)] = campoPadrao(i + 2);
}

Valor UserDados::campoPadrao(int posicao)
{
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
    m_nomeGuardado = guardado;
    nome = nomeMostrado(guardado);
}

// The name as found in the file until the player is given another.
QString UserDados::nomeGuardado() const { return nome == nomeMostrado(m_nomeGuardado) ? m_nomeGuardado : nome; }

std::array<Valor *, 12> UserDados::campos()
{
    return {&soma, &subt, &mult, &div, &maiorMenorIgual, &dinheiro, &quantasEscolhas, &apanhaBolas,
            &tesouro, &fracoes, &simetrias, &comutMult};
}

std::array<const Valor *, 12> UserDados::campos() const
{
    return {&soma, &subt, &mult, &div, &maiorMenorIgual, &dinheiro, &quantasEscolhas, &apanhaBolas,
            &tesouro, &fracoes, &simetrias, &comutMult};
}

ListaPtr UserDados::getDadosAll() const
{
    auto all = std::make_shared<Lista>();
    for (const Valor *field : campos())
        all->push_back(*field);
    return all;
}

ListaPtr UserDados::pontuacoes(int jogo) const
{
    if (jogo < 0 || jogo >= kJogos)
        return nullptr;
    const Valor &campo = *campos()[size_t(jogo)];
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
    for (const Valor *field : campos())
        lista->push_back(*field);
    return lista;
}

void UserDados::escreveJson(std::string &json) const
{
    json += '[';
    Valor(nomeGuardado()).escreveJson(json);
    json += ',';
    Valor(foto).escreveJson(json);
    for (const Valor *field : campos()) {
        json += ',';
        field->escreveJson(json);
    }
    json += ']';
}

void UserDados::setDadosFromLista(const ListaPtr &lista)
{
    if (!lista || lista->size() < size_t(kCampos))
        return;
    poeNome((*lista)[0].toText());
    foto = (*lista)[1].toText();
    auto fields = campos();
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = (*lista)[i + 2];
}
