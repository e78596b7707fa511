/*
 * Builds the control panel and keeps it in step with the program held by ComandLines. A press on a
 * command, line or undo button goes through edita, which plays the click, makes the edit and calls
 * accaoComum to work out again the flat lists, the buttons, OK and the counter. reset does the
 * same for a new level and reads the level and its limit from the game, so both must be set before
 * it is called.
 */
#include "balls/PainelDeControlo.h"

#include "balls/ApanhaBolas.h"
#include "balls/ComandLines.h"
#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/TextField.h"

namespace balls {

namespace {
const QString kArt = QStringLiteral("bolas");
constexpr qreal kYBotoes = 32;
constexpr qreal kXBotao0 = 56;
constexpr qreal kEntreBotoes = 92;
constexpr qreal kYLegendas = 66;
const QPointF kSitioVisor(10, 116);
const QPointF kSitioLinhas(4, 7);
// The counter and the second info button sit on the forward button's upper corners: x is 56 + 28 =
// 84 for one and 56 - 28 = 28 for the other, both at y 6.
const QPointF kSitioContador(kXBotao0 + 28, kYBotoes - 26);
const QPointF kSitioInfo2(kXBotao0 - 28, kYBotoes - 26);
const QPointF kSitioInfo(44, 372); // beside OK, under the display

// These are places in Textos::txtsApanhaBolas, so the numbers must agree with that table; their
// order here means nothing.
enum Texto {
    Limite1 = 1, Limite2 = 2, Desfazer = 3, Repetir = 4, MudaLinha = 5, Frente = 7, Direita = 8, Esquerda = 9,
    ApagaLinha = 10
};
} // namespace

PainelDeControlo::PainelDeControlo(ApanhaBolas *jogo, QGraphicsItem *parent) : Clip(parent), m_jogo(jogo)
{
    // linhasDeComandos is made further down. The actions read it only when pressed, so the buttons
    // can come first.
    frontBut = botao(QStringLiteral("botao_frente"), 0, [this] {
        edita([this] { linhasDeComandos->addInstruction({Comando::Frente}); });
    });
    rotEBut = botao(QStringLiteral("botao_rodaE"), 1, [this] {
        edita([this] { linhasDeComandos->addInstruction({Comando::RodaE}); });
    });
    rotDBut = botao(QStringLiteral("botao_rodaD"), 2, [this] {
        edita([this] { linhasDeComandos->addInstruction({Comando::RodaD}); });
    });
    repeatBut = botao(QStringLiteral("botao_repetir"), 3, [this] {
        // The 2 is only a start: pressed again right after a repeat, the button raises that repeat
        // by one.
        edita([this] { linhasDeComandos->addInstruction(Item::repete(2)); });
    });
    undoBut = botao(QStringLiteral("botao_desfazer"), 4, [this] { edita([this] { linhasDeComandos->undoInstruction(); }); });
    // This list and the next are paired by position, in the order the buttons stand in, left turn
    // before right.
    const QList<int> textos{Frente, Esquerda, Direita, Repetir, Desfazer};
    const QList<Button *> botoes{frontBut, rotEBut, rotDBut, repeatBut, undoBut};
    for (int i = 0; i < textos.size(); ++i) {
        botoes[i]->nome = Textos::txtsApanhaBolas.value(textos[i]);
        auto *legenda = new TextField(18, Paleta::azulEscuro, this);
        legenda->setBold(true);
        legenda->setWrapWidth(kEntreBotoes - 2);
        legenda->setAlignment(Qt::AlignHCenter);
        legenda->setPlainText(Textos::txtsApanhaBolas.value(textos[i]));
        legenda->shrinkToHeight(48, 14);
        // Each caption is centred under its button by the same sum botao uses: the last, with i =
        // 4, is at 56 + 92 * 4 = 424.
        legenda->setAnchor(TextField::Anchor::TopCentre, {kXBotao0 + kEntreBotoes * i, kYLegendas});
        legenda->setAcceptedMouseButtons(Qt::NoButton);
        legendasBotoes << legenda;
    }

    visor = new Clip(this);
    visor->setLook(kArt, QStringLiteral("visor"));
    visor->setPos(kSitioVisor);
    linhasDeComandos = new ComandLines(visor);
    linhasDeComandos->setPos(kSitioLinhas);
    linhasDeComandos->setLegendas(Textos::txtsApanhaBolas.value(ApagaLinha), Textos::txtsApanhaBolas.value(MudaLinha));
    // Choosing a line goes through edita too, because the buttons depend on the current line:
    // change line, for one, is on only at the last.
    linhasDeComandos->accaoLinha = [this](int k) { edita([this, k] { linhasDeComandos->changeLine(k); }); };
    linhasDeComandos->enterBut->accao = [this] { edita([this] { linhasDeComandos->newLine(); }); };
    linhasDeComandos->delBut->accao = [this] { edita([this] { linhasDeComandos->deleteLine(); }); };

    contador = new Clip(this);
    contador->setLook(kArt, QStringLiteral("contador"));
    contador->setPos(kSitioContador);
    contador->setAcceptedMouseButtons(Qt::NoButton);
    clicsFrenteTexto = new TextField(20, Paleta::azulEscuro, contador);
    clicsFrenteTexto->setBold(true);
    clicsFrenteTexto->setAcceptedMouseButtons(Qt::NoButton);
    maxClicsShowInfo = new Button(kArt, QStringLiteral("infoBut"), this);
    maxClicsShowInfo->setPos(kSitioInfo);
    maxClicsShowInfo2 = new Button(kArt, QStringLiteral("infoBut"), this);
    maxClicsShowInfo2->setPos(kSitioInfo2);
    for (Button *info : {maxClicsShowInfo, maxClicsShowInfo2}) {
        info->setZValue(1);
        info->accao = [this] {
            // The info buttons change nothing in the program, so they skip edita and play the
            // click themselves.
            Sons::somClique.play();
            maxClicsShowInfoAction();
        };
    }
    contador->setZValue(1);
}

Button *PainelDeControlo::botao(const QString &id, int i, std::function<void()> accao)
{
    auto *b = new Button(kArt, id, this);
    b->setPos(kXBotao0 + kEntreBotoes * i, kYBotoes);
    b->accao = std::move(accao);
    return b;
}

void PainelDeControlo::edita(const std::function<void()> &edicao)
{
    Sons::somClique.play();
    edicao();
    // This must follow the edit, since the redraw has discarded the pictures flatMovies pointed
    // to.
    accaoComum();
}

// -1 when the level sets no limit.
int PainelDeControlo::clicsRestantes() const { return linhasDeComandos->programa().clicsRestantes(); }

void PainelDeControlo::reset()
{
    const int limite = m_jogo->maxFrenteCliques();
    linhasDeComandos->reset(limite);
    contador->setVisible(limite >= 0);
    maxClicsShowInfo->setVisible(limite >= 0);
    // Hidden before accaoComum, which shows it again at once if the limit is 0.
    maxClicsShowInfo2->setVisible(false);
    // The program is empty at this point, so the accaoComum below does not use up the flag.
    m_firsTime = true;
    accaoComum();
    const bool legendas = m_jogo->nivelEmJogo == 1;
    for (TextField *legenda : std::as_const(legendasBotoes))
        legenda->setVisible(legendas);
    linhasDeComandos->mostraLegendas(legendas);
    if (m_jogo->nivelEmJogo == 5)
        maxClicsShowInfoAction();
}

void PainelDeControlo::accaoComum()
{
    const Programa &programa = linhasDeComandos->programa();
    // The two lists run side by side: entry i of flatMovies is the picture of command i. Commands
    // done more than once share a picture, so 2 x (forward, left) gives four entries over two
    // pictures.
    flatList.clear();
    flatMovies.clear();
    for (const Passo &p : programa.flatList()) {
        flatList << p.comando;
        flatMovies << linhasDeComandos->picture(p.linha, p.item);
    }
    const Estados e = programa.estados();
    Funcoes::enableBut(frontBut, e.frente);
    Funcoes::enableBut(rotDBut, e.roda);
    Funcoes::enableBut(rotEBut, e.roda);
    Funcoes::enableBut(repeatBut, e.repetir);
    Funcoes::enableBut(linhasDeComandos->enterBut, e.mudaLinha);
    Funcoes::enableBut(linhasDeComandos->delBut, e.apagaLinha);
    // Undo follows the whole program and not the current line, because on an empty line it takes
    // the line away.
    Funcoes::enableBut(undoBut, e.apagaLinha);
    m_jogo->permiteConfirmar(e.apagaLinha);

    if (programa.maxFrente() >= 0) {
        clicsFrenteTexto->setPlainText(QString::number(programa.clicsRestantes()));
        clicsFrenteTexto->setAnchor(TextField::Anchor::Centre, {});
        // Runs after each edit, so undoing a forward hides the button again.
        maxClicsShowInfo2->setVisible(programa.clicsRestantes() == 0);
    }
    // The hint comes once per level, at the first command: level 1 points to OK and level 5 to
    // repeat. Other levels just drop the flag.
    if (m_firsTime && !flatList.isEmpty()) {
        m_firsTime = false;
        if (m_jogo->nivelEmJogo == 1)
            m_jogo->chamaAtencaoAqui(m_jogo->okButInst);
        else if (m_jogo->nivelEmJogo == 5)
            m_jogo->chamaAtencaoAqui(repeatBut);
    }
}

void PainelDeControlo::disablePainel()
{
    // accaoComum sets most of these again from the program, so calling it afterwards would switch
    // buttons back on.
    for (Button *b : {frontBut, rotEBut, rotDBut, repeatBut, undoBut, maxClicsShowInfo, maxClicsShowInfo2,
                      linhasDeComandos->enterBut, linhasDeComandos->delBut})
        Funcoes::enableBut(b, false);
    linhasDeComandos->ligaLinhas(false);
}

void PainelDeControlo::maxClicsShowInfoAction()
{
    // The number told is the level's full limit, not the presses left.
    const QString texto = Textos::txtsApanhaBolas.value(Limite1) + QLatin1Char(' ') +
                          QString::number(m_jogo->maxFrenteCliques()) + QLatin1Char(' ') +
                          Textos::txtsApanhaBolas.value(Limite2);
    // The game is captured rather than the panel, so the callback does not need the panel.
    m_jogo->showMess(texto, [jogo = m_jogo] { jogo->showHelp(2); });
}

} // namespace balls
