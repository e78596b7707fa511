#include "gallery/Shots.h"

#include "app/Jogos.h"
#include "kit/Galeria.h"
#include "kit/Registo.h"
#include "shell/Main.h"

#include <cstdio>

namespace {

// A game's shots, taken as the player well on the way plays it; named after its module.
class FotosDoJogo : public Galeria {
public:
    FotosDoJogo(const Sessao &s, const Descritor &jogo) : m_s(s), m_jogo(jogo) { abreOsNiveis(); }

    JogoBase *abre(int nivel) override { return m_s.rota.abre(kAdiantado, m_jogo.jogo, nivel); }
    void espera(int ms) override { m_s.rota.espera(ms); }
    void foto(const QString &nome) override { m_s.fotos.foto(m_jogo.nome + QLatin1Char('-') + nome); }

private:
    // A medal on every level still without one: each level is open to the player.
    void abreOsNiveis() const
    {
        for (Valor &pontos : *(*Main::listaUsers[kAdiantado].getDadosAll())[size_t(m_jogo.jogo)].list()->at(0).list())
            if (pontos.toDouble() == 0)
                pontos = Valor(1);
    }

    const Sessao &m_s;
    const Descritor &m_jogo;
};

} // namespace

void jogos(const Sessao &s)
{
    for (const QString &erro : registaJogos())
        std::fprintf(stderr, "game module left out: %s\n", qPrintable(erro));
    for (const ModuloDeJogo &modulo : Registo::modulos())
        if (modulo.galeria) {
            FotosDoJogo fotos(s, modulo.descritor);
            modulo.galeria(fotos);
        }
    s.rota.listaDeJogos(kAdiantado);
}
