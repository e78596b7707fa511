/*
 * Turns a game's own result into a level score, and checks a descriptor against the games table
 * and the player record. The check stops at the first disagreement and returns it as text.
 */
#include "kit/Descritor.h"

#include "shell/UserDados.h"

#include <algorithm>

int pontuacaoFinal(Pontuacao pontuacao, int pontos)
{
    // A run that reached 3 scores 0, not 3.
    if (pontuacao == Pontuacao::Corrida)
        return pontos >= 4 ? 4 : 0;
    return std::clamp(pontos, 0, 4);
}

QString Descritor::erro() const
{
    // Has to come first: the place indexes both tables below.
    if (jogo < 0 || jogo >= UserDados::kJogos)
        return QStringLiteral("%1: no place %2 in the games table").arg(nome).arg(jogo);
    const QString noQuadro = QString::fromLatin1(UserDados::kModulos[size_t(jogo)]);
    if (nome != noQuadro)
        return QStringLiteral("%1: place %2 of the games table is %3").arg(nome).arg(jogo).arg(noQuadro);
    const int niveis = UserDados::kNiveis[size_t(jogo)];
    if (nNiveis() != niveis)
        return QStringLiteral("%1: %2 levels, the player record keeps %3").arg(nome).arg(nNiveis()).arg(niveis);
    // The number of levels is the length of the sample, so the times are measured against that.
    if (tempos.size() != amostra.size())
        return QStringLiteral("%1: %2 times for %3 levels").arg(nome).arg(tempos.size()).arg(nNiveis());
    if (niveisAbertos < 1 || niveisAbertos > niveis)
        return QStringLiteral("%1: %2 levels open of %3").arg(nome).arg(niveisAbertos).arg(niveis);
    if (!std::all_of(amostra.begin(), amostra.end(), [](int p) { return p >= 0 && p <= 4; }))
        return QStringLiteral("%1: a sample score outside 0 to 4").arg(nome);
    return {};
}
