/*
 * Builds one tile per level from the game's scores and turns a touch on a tile into the start of
 * that level. The constructor reads the scores once, asks `abertos` which tiles can be played, and
 * gives each button an action that calls `escolhe` with its level number, counted from 1.
 * `escolhe` then sets the level and moves the game to its "jogo" state.
 */
#include "kit/LevelChooser.h"

#include "kit/JogoBase.h"
#include "kit/NivelItem.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "shell/Main.h"
#include "shell/TopBar.h"

LevelChooser::LevelChooser(JogoBase *jogo, QGraphicsItem *parent) : Clip(parent), m_jogo(jogo)
{
    const QList<int> pontos = jogo->pontuacoes();
    const QList<bool> abertos = LevelChooser::abertos(pontos, jogo->niveisAbertos);
    for (int i = 0; i < pontos.size(); ++i) {
        auto *item = new NivelItem(abertos[i], i + 1, pontos[i], jogo->tempoAll.value(i) > 0, this);
        // Three tiles to a row: i = 4 is column 1 of row 1, at x = 240 and y = 365.
        item->setPos(d + (i % 3) * d, kPrimeiraLinha + (i / 3) * (d + 20));
        item->but->accao = [this, nivel = i + 1] { escolhe(nivel); };
        niveis << item;
    }
    if (!Main::caminho.isEmpty() && Main::caminho.back().label == QStringLiteral("Jogar"))
        Main::caminho.back() = {jogo, QStringLiteral("inicio")};
    if (jogo->hospedado())
        jogo->TopBar->setSubTitulo(QString());
}

QList<bool> LevelChooser::abertos(const QList<int> &historico, int niveisAbertos)
{
    QList<bool> out;
    bool proximo = true;
    for (int i = 0; i < historico.size(); ++i) {
        out << proximo;
        // Scores {3, 0, 0, 0} with `niveisAbertos` 1 give open, open, closed, closed; four zeros
        // with `niveisAbertos` 3 give three open and one closed.
        proximo = historico[i] != 0 || i < niveisAbertos - 1;
    }
    return out;
}

void LevelChooser::escolhe(int nivel)
{
    Main::tocaTransicao();
    Sons::somClique.play();
    // With this local copy, nothing after the state change reads a member of the chooser.
    JogoBase *jogo = m_jogo;
    jogo->setNivel(nivel);
    jogo->gotoAndStop(QStringLiteral("jogo"));
    if (jogo->hospedado())
        jogo->TopBar->setSubTitulo(Textos::txts.value(6) + QLatin1Char(' ') + QString::number(nivel));
}
