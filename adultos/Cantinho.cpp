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
    m_turma = turma(Main::listaUsers, niveisAbertosRegistados());
    tabela = new TabelaDaTurma(m_turma, [this](int i) {
        m_crianca = i;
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
    const Crianca &c = m_turma.at(m_crianca);
    Main::mainMovie->BarraCima->configTopBar(texto(Texto::Titulo), c.nome, {true, false, false});
    grelha = new GrelhaDaCrianca(c, m_conteudo);
}

void Cantinho::escreveRelatorio()
{
    Sons::somClique.play();
    const QString pasta = pastaDosRelatorios.isEmpty() ? adultos::pastaDosRelatorios() : pastaDosRelatorios;
    const Relatorio r = adultos::escreveRelatorio(m_turma, pasta, QDate::currentDate());
    if (r.escrito())
        Aviso::mostra(texto(Texto::Guardado), QDir::toNativeSeparators(r.caminho));
    else
        Aviso::mostra(texto(Texto::NaoGuardado), QDir::toNativeSeparators(pasta) + QStringLiteral("\n") + r.erro);
}

} // namespace adultos
