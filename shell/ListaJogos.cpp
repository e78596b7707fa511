/*
 * Lays out the selected player's tiles, with stars worked out from the scores in the record.
 * Main::listaUsers must already hold the players, since its first entry is the model for the list
 * lengths.
 */
#include "shell/ListaJogos.h"

#include "pieces/Estrelas.h"
#include "pieces/Funcoes.h"
#include "pieces/Textos.h"
#include "shell/GameItem.h"
#include "shell/Main.h"

// dados points into Main::listaUsers, so it holds only until that vector is resized or replaced.
ListaJogos::ListaJogos(QGraphicsItem *parent)
    : Clip(parent), esteUser(Main::userSelected), dados(&Main::listaUsers.at(size_t(esteUser)))
{
    const UserDados &modelo = Main::listaUsers.front();
    const int n = qMin(int(Textos::nomesJogos.size()), UserDados::kJogos);
    for (int i = 0; i < n; ++i) {
        auto *item = new GameItem(i, Textos::nomesJogos.value(i), Main::GamesFiles.value(i).enabled, this);
        // Tile 4 falls in column 1 of row 1: x 90 + 150 = 240, y 80 + 170 = 250.
        item->setPos(x0 + (i % nColunas) * dx, y0 + (i / nColunas) * dy);
        if (acertaNiveis(*dados, modelo, i))
            item->stars->setPercent(Funcoes::getPercent(*dados->pontuacoes(i)));
        else
            item->stars->setVisible(false);
        gamesItems << item;
    }
}

bool ListaJogos::acertaNiveis(const UserDados &dados, const UserDados &modelo, int i)
{
    const ListaPtr lista = dados.pontuacoes(i);
    if (!lista)
        return false;
    const ListaPtr molde = modelo.pontuacoes(i);
    // Without a model list the player's own length is kept, and the resize changes nothing.
    const size_t n = molde ? molde->size() : lista->size();
    lista->resize(n, Valor(qint64(0)));
    return true;
}
