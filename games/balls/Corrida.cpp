/*
 * Plays a list of commands over the cells of a layout and keeps the state a view can read. arranca
 * must come before the first tick; after that each tick advances the phase, and acabaComando
 * either starts the next command or sets m_fim, after which tick does nothing.
 */
#include "balls/Corrida.h"

#include <QLineF>

namespace balls {

namespace {
// Dropping the fraction does not alter the tests against whole limits: 3.9 becomes 3, still under
// 4.
int distancia(QPointF a, QPointF b) { return int(QLineF(a, b).length()); }
} // namespace

Corrida::Corrida(const Layout &layout, QList<Comando> programa)
    : m_pontos(layout.listaPts), m_programa(std::move(programa)), m_celula(layout.posInicio),
      m_pos(Campo::posicao(layout.posInicio)), m_facing(Campo::facingDoAngulo(layout.rotInicio))
{
    for (int i = 0; i < m_pontos.size(); ++i)
        m_bolas << i;
}

void Corrida::arranca()
{
    if (m_programa.isEmpty()) {
        m_fim = m_bolas.isEmpty() ? Fim::Apanhou : Fim::Faltam;
        return;
    }
    comecaComando();
}

void Corrida::comecaComando()
{
    m_tiques = 0;
    if (m_programa[m_comando] != Comando::Frente) {
        m_fase = Fase::Roda;
        return;
    }
    m_fase = Fase::Anda;
    // The cell is noted before it changes. From the next line on m_celula is the target, while
    // m_pos still has to walk there.
    m_rastos << m_celula;
    m_celula += Campo::passo(m_facing);
    m_alvo = Campo::posicao(m_celula);
}

Corrida::Tique Corrida::tick()
{
    Tique t;
    if (!correndo())
        return t;
    ++m_tiques;
    switch (m_fase) {
    case Fase::Anda: {
        m_pos += kAvanco * Campo::posicao(Campo::passo(m_facing)); // a cell's step across the field
        if (distancia(m_pos, m_alvo) < kPerto) {
            m_pos = m_alvo;
            t.bola = apanhaBola();
            m_fase = Fase::Descansa;
            m_tiques = 0;
        }
        return t;
    }
    case Fase::Descansa:
        if (m_tiques <= kDescanso)
            return t;
        break;
    case Fase::Roda:
        if (m_tiques < kTiquesDaVolta)
            return t;
        m_facing = Campo::roda(m_facing, m_programa[m_comando]);
        break;
    }
    acabaComando();
    // comando() has already moved on by now, and equals the program's size after the last command.
    t.comandoAcabou = true;
    return t;
}

int Corrida::apanhaBola()
{
    for (int i = 0; i < m_bolas.size(); ++i) {
        const int bola = m_bolas[i];
        if (distancia(Campo::posicao(m_pontos[bola]), m_pos) < kApanha) {
            m_bolas.removeAt(i);
            return bola;
        }
    }
    return -1;
}

void Corrida::acabaComando()
{
    ++m_comando;
    // The win is tested first, so taking the last ball wins even with commands left over.
    if (m_bolas.isEmpty())
        m_fim = Fim::Apanhou;
    else if (!Campo::dentro(m_celula))
        m_fim = Fim::SaiuFora;
    else if (m_comando >= m_programa.size())
        m_fim = Fim::Faltam;
    else
        comecaComando();
}

} // namespace balls
