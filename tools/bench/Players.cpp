/*
 * Makes up players with random scores and saves them as a data folder, so that the benchmarks have
 * stores of any size to work on. The same count gives the same players, as the count is the seed.
 */
#include "bench/Players.h"

#include "platform/Random.h"
#include "platform/Store.h"
#include "shell/Carga.h"

#include <QLocale>

std::vector<UserDados> makePlayers(int count)
{
    // Seeded, so that every run measures the same players.
    Random random{quint64(count)};
    // The guest comes first, so the result has count + 1 entries.
    std::vector<UserDados> players{UserDados()};
    for (int i = 1; i <= count; ++i) {
        // The second argument runs from 1 to 8: player 7 gets "8" and player 8 gets "1".
        UserDados player(QStringLiteral("Jogador %1").arg(i), QString::number(1 + i % 8));
        const ListaPtr campos = player.getDadosAll();
        for (int jogo = 0; jogo < UserDados::kJogos; ++jogo) {
            Lista &pontos = *campos->at(size_t(jogo)).list()->at(0).list();
            // The + 1 lets a game be complete: with 10 levels and a draw of 0.5, 0.5 × 11 gives
            // the first 5 levels a score.
            const auto jogados = size_t(random.real() * double(pontos.size() + 1));
            for (size_t n = 0; n < jogados; ++n)
                pontos[n] = Valor(1 + int(random.real() * 4));
        }
        players.push_back(player);
    }
    return players;
}

QString playersText(int count)
{
    return count == 1 ? QStringLiteral("1 player") : QStringLiteral("%1 players").arg(QLocale(QLocale::English).toString(count));
}

void writePlayers(const QString &dir, int count, bool music)
{
    Store store(dir);
    poeDados(store, makePlayers(count), QStringLiteral("pt"), music);
    store.flush();
}
