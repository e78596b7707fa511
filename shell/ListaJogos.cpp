/*
 * Builds the grid of tiles for the selected player and sets the stars on each from the saved
 * scores. Each score list is first brought to the length of the model's, and only then turned into
 * a percentage, so that missing levels count as zeros. A game without a score list gets a tile
 * with its stars hidden.
 */
#include "shell/ListaJogos.h"

#include "pieces/Estrelas.h"
#include "pieces/Funcoes.h"
#include "pieces/Textos.h"
#include "shell/GameItem.h"
#include "shell/Main.h"

namespace {

// Element 0 of a progress field, when it is the list of scores.
ListaPtr pontuacoes(const ListaPtr &campos, int i)
{
    if (!campos || i >= int(campos->size()) || !(*campos)[size_t(i)].isList())
        return nullptr;
    const ListaPtr campo = (*campos)[size_t(i)].list();
    if (campo->empty() || !campo->front().isList())
        return nullptr;
    return campo->front().list();
}

} // namespace

ListaJogos::ListaJogos(QGraphicsItem *parent)
    : Clip(parent), esteUser(Main::userSelected), dados(&Main::listaUsers.at(size_t(esteUser)))
{
    const UserDados &modelo = Main::listaUsers.front();
    const int n = qMin(int(Textos::nomesJogos.size()), UserDados::kJogos);
    for (int i = 0; i < n; ++i) {
        auto *item = new GameItem(i, Textos::nomesJogos.value(i), Main::GamesFiles.value(i).enabled, this);
        // Game 4 falls in column 1 of row 1: x = 90 + 150 = 240 and y = 80 + 170 = 250.
        item->setPos(x0 + (i % nColunas) * dx, y0 + (i / nColunas) * dy);
        if (acertaNiveis(*dados, modelo, i))
            item->stars->setPercent(Funcoes::getPercent(*pontuacoes(dados->getDadosAll(), i)));
        else
            item->stars->setVisible(false);
        gamesItems << item;
    }
}

bool ListaJogos::acertaNiveis(const UserDados &dados, const UserDados &modelo, int i)
{
    const ListaPtr lista = pontuacoes(dados.getDadosAll(), i);
    if (!lista)
        return false;
    const ListaPtr molde = pontuacoes(modelo.getDadosAll(), i);
    // Without a model list to measure against, the player's list keeps its own length.
    const size_t n = molde ? molde->size() : lista->size();
    lista->resize(n, Valor(qint64(0)));
    return true;
}
