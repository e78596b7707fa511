/*
 * Runs the corner as a clip of three frames, where entering a frame discards the last one's
 * content and builds its own under one container, from the players' records as they then stand.
 * Control moves by callbacks: the gate's opens the class table, and a row's notes the child and
 * the scroll before it changes frame. The class frame also fills m_abertos, which the child's
 * frame and the report read, so it has to be entered before them.
 */
#include "adultos/Cantinho.h"

#include "adultos/GrelhaDaCrianca.h"
#include "adultos/Portao.h"
#include "adultos/Relatorio.h"
#include "adultos/Rolo.h"
#include "adultos/TabelaDaTurma.h"
#include "adultos/Textos.h"
#include "pieces/Sons.h"
#include "platform/Button.h"
#include "shell/Aviso.h"
#include "shell/Main.h"
#include "shell/TopBar.h"

#include <QDir>

namespace adultos {

Cantinho::Cantinho(QGraphicsItem *parent) : Clip(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setFrameCount(3);
    addLabel(QStringLiteral("portao"), 1);
    addLabel(QStringLiteral("turma"), 2);
    addLabel(QStringLiteral("crianca"), 3);
    onEnter(1, [this] {
        novoConteudo();
        Main::mainMovie->BarraCima->configTopBar(texto(Texto::Titulo), QString(), {true, false, false});
        portao = new Portao([this] {
            // The gate is behind the grown-up now: back from the class leads home.
            Main::caminho.back() = {this, QStringLiteral("turma")};
            Main::tocaTransicao();
            gotoAndStop(QStringLiteral("turma"));
        }, m_conteudo);
    });
    onEnter(2, [this] { entraTurma(); });
    onEnter(3, [this] { entraCrianca(); });
    gotoAndStop(1);
}

void Cantinho::instala()
{
    Main::cantoDosAdultos = [](QGraphicsObject *ecra) { new Cantinho(ecra); };
}

// The named pointers lead to children of the old container, so they are cleared with it; each
// frame then sets only its own.
void Cantinho::novoConteudo()
{
    discard(m_conteudo);
    m_conteudo = new Clip(this);
    portao = nullptr;
    tabela = nullptr;
    grelha = nullptr;
    relatorio = nullptr;
}

void Cantinho::entraTurma()
{
    novoConteudo();
    Main::mainMovie->BarraCima->configTopBar(texto(Texto::Titulo), texto(Texto::Turma), {true, false, false});
    m_abertos = niveisAbertosRegistados();
    // A child's record is read as its row comes into sight: a thousand players open at once.
    const auto crianca = [this](int i) { return le(Main::listaUsers.at(size_t(i) + 1), m_abertos); };
    // Record 0 is the guest, so row i stands for record i + 1: four records make three rows, and
    // row 0 shows record 1.
    tabela = new TabelaDaTurma(int(Main::listaUsers.size()) - 1, crianca, [this](int i) {
        m_crianca = i;
        // Read before the change of frame, which clears tabela.
        m_topoDaTabela = tabela->rolo->topo();
        Main::caminho.push_back({this, QStringLiteral("crianca")});
        Main::tocaTransicao();
        gotoAndStop(QStringLiteral("crianca"));
    }, m_conteudo);
    if (tabela->rolo)
        tabela->rolo->poeTopo(m_topoDaTabela);
    relatorio = new Button(QStringLiteral("adultos"), QStringLiteral("relatorioBut"), m_conteudo);
    relatorio->setPos(240, 752);
    relatorio->nome = texto(Texto::Relatorio);
    relatorio->accao = [this] { escreveRelatorio(); };
}

void Cantinho::entraCrianca()
{
    novoConteudo();
    const Crianca c = le(Main::listaUsers.at(size_t(m_crianca) + 1), m_abertos);
    Main::mainMovie->BarraCima->configTopBar(texto(Texto::Titulo), c.nome, {true, false, false});
    grelha = new GrelhaDaCrianca(c, m_conteudo);
}

void Cantinho::escreveRelatorio()
{
    Sons::somClique.play();
    // In a member function the bare name is the static member, so the function of that name needs
    // its namespace; the same holds for the call below.
    const QString pasta = pastaDosRelatorios.isEmpty() ? adultos::pastaDosRelatorios() : pastaDosRelatorios;
    const Relatorio r = adultos::escreveRelatorio(turma(Main::listaUsers, m_abertos), pasta, QDate::currentDate());
    if (r.escrito())
        Aviso::mostra(texto(Texto::Guardado), QDir::toNativeSeparators(r.caminho));
    else
        Aviso::mostra(texto(Texto::NaoGuardado), QDir::toNativeSeparators(pasta) + QStringLiteral("\n") + r.erro);
}

} // namespace adultos
