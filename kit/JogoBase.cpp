#include "JogoBase.h"

#include "CelebracaoMovie.h"
#include "ChamarAtencao.h"
#include "Cortina.h"
#include "Estrelas.h"
#include "Funcoes.h"
#include "LevelChooser.h"
#include "Main.h"
#include "MessWindow.h"
#include "Relogio.h"
#include "ResultadoMovie.h"
#include "ScoreMovie.h"
#include "Stage.h"
#include "TextField.h"
#include "TopBar.h"

#include <QGraphicsScene>

namespace {
constexpr qreal kZPecas = 5;
constexpr qreal kZCortina = 50;
const QPointF kCentroResultado(240, 440);
const QPointF kPosEstrelas(240, 130);
constexpr qreal kEscalaEstrelas = 1.8;
}

JogoBase::JogoBase(int jogo, QList<int> amostra, QGraphicsItem *parent)
    : Clip(parent), stars(new Estrelas(this)), m_jogo(jogo), m_amostra(std::move(amostra))
{
    Lista lista;
    for (int p : std::as_const(m_amostra))
        lista.push_back(Valor(p));
    m_amostraLista = std::make_shared<Lista>(std::move(lista));
    tempoAll = QList<int>(m_amostra.size(), 0);
    stars->setPos(kPosEstrelas);
    stars->setScale(kEscalaEstrelas);
    stars->setVisible(false);

    setFrameCount(kEstadosBase);
    addLabel(QStringLiteral("inicio"), 2);
    addLabel(QStringLiteral("jogo"), 3);
    addLabel(QStringLiteral("Final"), 4);
    onEnter(QStringLiteral("inicio"), [this] { entraInicio(); });
    onEnter(QStringLiteral("jogo"), [this] { entraJogo(); });
    onEnter(QStringLiteral("Final"), [this] { entraFinal(); });
    init();
}

void JogoBase::init()
{
    const int n = nNiveis();
    historico = m_amostraLista;
    const size_t k = size_t(Main::userSelected);
    if (k < Main::listaUsers.size()) {
        const ListaPtr campos = Main::listaUsers[k].getDadosAll();
        const Valor campo = campos->at(size_t(m_jogo));
        if (campo.isList()) {
            Lista &elementos = *campo.list();
            if (elementos.empty() || !elementos.front().isList()) {
                // A record that lost its scores gets a fresh list that the results go into.
                const Valor zeros = Valor::zeros(n);
                elementos.empty() ? elementos.push_back(zeros) : void(elementos.front() = zeros);
            }
            historico = elementos.front().list();
            historico->resize(size_t(n), Valor(0));
        }
    }
    gotoAndPlay(1);
}

bool JogoBase::hospedado() const { return Main::mainMovie && parentItem() == Main::mainMovie->GameParent; }

QList<int> JogoBase::pontuacoes() const
{
    QList<int> out;
    for (const Valor &v : *historico)
        out << int(v.toDouble());
    return out;
}

int JogoBase::pontuacao(int nivel) const
{
    return nivel >= 1 && nivel <= int(historico->size()) ? int((*historico)[size_t(nivel - 1)].toDouble()) : 0;
}

void JogoBase::guardaPontuacao(int nivel, int pontos)
{
    if (nivel >= 1 && nivel <= int(historico->size()))
        (*historico)[size_t(nivel - 1)] = Valor(pontos);
}

void JogoBase::showMess(const QString &text, std::function<void()> accao)
{
    auto *cortina = new Cortina(accao, this);
    setName(cortina, QStringLiteral("cortina"));
    cortina->setZValue(kZCortina);
    auto *janela = new MessWindow(text, accao, nullptr, cortina);
    janela->setPos(Stage::kWidth * 0.5, Stage::kHeight * 0.5);
}

void JogoBase::RemoveCortina() { discard(child(QStringLiteral("cortina"))); }

void JogoBase::chamaAtencaoAqui(QGraphicsItem *control)
{
    if (!control)
        return;
    // A sibling added later at the same depth is drawn above the control.
    auto *marker = new ChamarAtencao(control->parentItem());
    if (!control->parentItem() && control->scene())
        control->scene()->addItem(marker);
    marker->setZValue(control->zValue());
    marker->setPos(control->pos());
}

bool JogoBase::passoAtras()
{
    if (Main::caminho.size() > 1) {
        Main::backStep();
        return true;
    }
    // Run alone, the game's own path holds at most its level: back leads to its choice screen.
    if (currentLabel() == QStringLiteral("inicio"))
        return false;
    Main::caminho.clear();
    gotoAndStop(QStringLiteral("inicio"));
    return true;
}

void JogoBase::setAjuda(std::function<void()> mostra)
{
    FuncaoAjuda = [this, mostra = std::move(mostra)] {
        RemoveCortina();
        mostra();
    };
}

void JogoBase::julga(bool certo)
{
    if (relogio)
        relogio->stopCrono();
    if (scoreMovie)
        scoreMovie->score(certo);
}

void JogoBase::reiniciaRelogio()
{
    if (relogio && tempo() > 0)
        relogio->iniciarCronometro(tempo(), [this] { tempoEsgotado(); });
}

void JogoBase::fimAction()
{
    Main::tocaTransicao();
    if (relogio) {
        relogio->stopCrono();
        relogio->setVisible(false);
    }
    if (scoreMovie)
        scoreMovie->setVisible(false);
    m_ecra->setVisible(false);
    if (FuncaoAjuda)
        mostraSoAtras();
    gotoAndStop(QStringLiteral("Final"));
}

void JogoBase::novoEcra()
{
    discard(m_ecra);
    m_ecra = new Clip(this);
}

void JogoBase::mostraSoAtras()
{
    if (hospedado())
        TopBar->configTopBar(TopBar->titulo->plain(), TopBar->subTitulo->plain(), {true, false, false});
}

void JogoBase::entraInicio()
{
    stop();
    if (hospedado()) {
        mainMovie = Main::mainMovie;
        TopBar = mainMovie->BarraCima;
        ::TopBar::JogoActual = this;
        mostraSoAtras();
    }
    stars->setPercent(Funcoes::getPercent(*historico));
    stars->setVisible(true);
    jogadas.clear();
    RemoveCortina();
    discard(std::exchange(scoreMovie, nullptr));
    discard(std::exchange(relogio, nullptr));
    novoEcra();
    new LevelChooser(this, m_ecra);
}

void JogoBase::entraJogo()
{
    Main::caminho.push_back({this, QStringLiteral("jogo")});
    EndFlag = false;
    stars->setVisible(false);
    novoEcra();
    discard(std::exchange(scoreMovie, new ScoreMovie(this)));
    discard(std::exchange(relogio, new Relogio(this)));
    scoreMovie->setPos(posicaoScore());
    scoreMovie->setZValue(kZPecas);
    relogio->setPos(posicaoRelogio());
    relogio->setZValue(kZPecas);
    scoreMovie->accaoCerto = [this] { respostaCerta(); };
    scoreMovie->accaoErrado = [this] { respostaErrada(); };
    scoreMovie->accaoFinal = [this] { nivelAcabou(); };
    if (FuncaoAjuda && hospedado())
        TopBar->configTopBar(TopBar->titulo->plain(), TopBar->subTitulo->plain(), {true, true, false});
    preparaNivel();
    relogio->setVisible(tempo() > 0);
    reiniciaRelogio();
}

void JogoBase::entraFinal()
{
    novoEcra();
    auto *resultado = new ResultadoMovie(this, m_ecra);
    resultado->setPos(kCentroResultado);
    festejos = new CelebracaoMovie(nivelEmJogo, m_ecra);
    discard(std::exchange(scoreMovie, nullptr));
    discard(std::exchange(relogio, nullptr));
}
