/*
 * Turns the stored players into plain values for the table, the grid and the report. A child's
 * record is read game by game: the scores are first brought to the game's number of levels, and
 * the open levels and the stars are then worked out from that list, so the order matters. The
 * stored lists are only read.
 */
#include "adultos/Progresso.h"

#include "kit/LevelChooser.h"
#include "kit/Registo.h"
#include "pieces/Estrelas.h"
#include "pieces/Funcoes.h"

#include <algorithm>

namespace adultos {

QString estrelasEscritas(int meiasEstrelas)
{
    // A lone half drops the zero: 7 gives "3½", 1 gives "½" and 0 gives "0".
    const QString inteiras = meiasEstrelas / 2 || meiasEstrelas % 2 == 0 ? QString::number(meiasEstrelas / 2) : QString();
    return inteiras + (meiasEstrelas % 2 ? QStringLiteral("½") : QString());
}

NiveisAbertos niveisAbertosRegistados()
{
    NiveisAbertos n;
    n.fill(1);
    // A module whose game number lies outside the table is passed over, as it would index beyond
    // the array.
    for (const ModuloDeJogo &m : Registo::modulos())
        if (m.descritor.jogo >= 0 && m.descritor.jogo < UserDados::kJogos)
            n[size_t(m.descritor.jogo)] = m.descritor.niveisAbertos;
    return n;
}

Crianca le(const UserDados &jogador, const NiveisAbertos &niveisAbertos)
{
    Crianca c{jogador.nome, jogador.foto, {}};
    for (int j = 0; j < UserDados::kJogos; ++j) {
        Jogo &jogo = c.jogos[size_t(j)];
        const ListaPtr guardados = jogador.pontuacoes(j);
        for (int k = 0; k < UserDados::kNiveis[size_t(j)]; ++k) {
            const bool tem = guardados && k < int(guardados->size());
            // A missing list or level counts as 0, and a stored value outside 0 to 4 is brought to
            // the nearer end.
            jogo.pontos << (tem ? std::clamp(int((*guardados)[size_t(k)].toDouble()), 0, 4) : 0);
        }
        jogo.abertos = LevelChooser::abertos(jogo.pontos, niveisAbertos[size_t(j)]);
        jogo.meiasEstrelas = Estrelas::meias(Funcoes::getPercent(jogo.pontos));
    }
    return c;
}

QList<Crianca> turma(const std::vector<UserDados> &jogadores, const NiveisAbertos &niveisAbertos)
{
    QList<Crianca> out;
    // Starts after the guest's record; an empty list or the guest alone gives an empty class.
    for (size_t i = 1; i < jogadores.size(); ++i)
        out << le(jogadores[i], niveisAbertos);
    return out;
}

} // namespace adultos
