#pragma once

#include "platform/Valor.h"

#include <array>
#include <memory>
#include <string>

// One player: a name, an avatar number and one progress field per game. Each progress field
// is a list whose element 0 holds the best score (0 to 4) of every level; the games and the
// games list change those lists in place, and the next save writes them.
class UserDados {
public:
    static constexpr int kJogos = 10;
    static constexpr int kCampos = 14;
    static constexpr int kProgressos = kCampos - 2;
    // The games table: each game's module name and its number of levels, by its place in the
    // record.
    static constexpr std::array<const char *, kJogos> kModulos{
        "Soma", "Subt", "Mult", "Div", "MaiorMenorIgual", "BrincarComDinheiro", "QuantasEscolhas", "ApanhaBolas",
        "ProcurarTesouro", "FraccesChocolate"};
    static constexpr std::array<int, kJogos> kNiveis{8, 8, 8, 8, 8, 7, 8, 12, 10, 12};
    // The longest name a child may type, in characters.
    static constexpr int kMaxNome = 20;

    explicit UserDados(const QString &nome_ = {}, const QString &foto_ = {});

    // The name as every screen shows it: a name from the file is cleaned and cut as a typed
    // one is, while the saved form keeps it as it was found, so that loading alone never
    // changes the file.
    QString nome;
    QString foto;

    // The twelve progress fields, themselves: element i (0 to 9) belongs to game i.
    ListaPtr getDadosAll() const;
    // Game `jogo`'s scores, themselves (element 0 of its field), or none when the field holds
    // no list there.
    ListaPtr pontuacoes(int jogo) const;
    // The saved form: name, avatar, then the twelve progress fields, themselves.
    ListaPtr getLista() const;
    // Takes every field from a saved form, sharing its lists. Copies made before keep what they had.
    void setDadosFromLista(const ListaPtr &lista);
    // The saved form appended as JSON, as Valor writes getLista().
    void escreveJson(std::string &json) const;
    // Keeps the progress only as the JSON it is saved as, until something asks for its lists: a
    // player nobody plays then takes a few hundred bytes rather than several KiB, and a save
    // copies those bytes rather than walking the lists. Only for a record whose lists nobody
    // holds yet (as it is read from the file): a list held on would no longer be the record's.
    void compacta();
    bool compacto() const;

    // The default of field `posicao` (2 to 13), as a fresh list.
    static Valor campoPadrao(int posicao);
    // What of a name may be shown: no control characters, at most kMaxNome characters.
    static QString nomeMostrado(const QString &nome);

private:
    using Campos = std::array<Valor, kProgressos>;
    // The progress, shared by the copies of a player as its lists are: either its fields, or
    // the JSON they are saved as (the twelve, comma-separated) until they are first asked for.
    struct Progresso {
        std::unique_ptr<Campos> campos;
        std::string json;
    };

    void poeNome(const QString &guardado);
    QString nomeGuardado() const;
    Campos &campos() const;

    QString m_nomeGuardado;
    std::shared_ptr<Progresso> m_progresso;
};
