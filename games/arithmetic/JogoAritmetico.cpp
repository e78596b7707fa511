#include "JogoAritmetico.h"

#include "Button.h"
#include "Conta.h"
#include "Funcoes.h"
#include "IlustracaoDiv.h"
#include "IlustracaoMult.h"
#include "IlustracaoSoma.h"
#include "IlustracaoSubt.h"
#include "Main.h"
#include "NumberMovie.h"
#include "Sons.h"
#include "Tabuas.h"

using namespace Aritmetica;

namespace {
// From the top bar down: the picture (covered by its boards), the sentence, OK and continue
// with the clock beside them, the score strip; none over another.
const QPointF kSitioIlustracao(240, 223);
// The picture's height: multiplication's is the tallest drawing.
constexpr qreal kAlturaIlustracao = 248;
// A little taller than the picture, so that they cover its panels, corners and all.
constexpr qreal kAlturaTabuas = kAlturaIlustracao + 8;
const QPointF kSitioConta(240, 409);
constexpr qreal kYBotoes = 664;
constexpr qreal kXRelogio = 440;
}

JogoAritmetico::JogoAritmetico(Operacao op, QGraphicsItem *parent)
    : JogoBase(jogo(op).indice, jogo(op).amostra, parent), operacao(op)
{
    const Jogo &j = jogo(op);
    niveisAbertos = j.niveisAbertos;
    tempoAll.clear();
    for (const Nivel &n : j.niveis)
        tempoAll << n.tempo;
}

void JogoAritmetico::setNivel(int k)
{
    JogoBase::setNivel(k);
    const Nivel &n = jogo(operacao).niveis.value(k - 1);
    ajuda = n.ajuda;
    dificuldade = n.dificuldade;
    restoZero = n.restoZero;
    jogadasPossiveis = Aritmetica::jogadasPossiveis(operacao, dificuldade, restoZero);
}

void JogoAritmetico::sorteiaAB()
{
    const Sentenca s = Aritmetica::sorteiaAB(operacao, jogo(operacao).niveis.value(nivelEmJogo - 1), jogadasPossiveis, jogadas);
    numA = s.numA;
    numB = s.numB;
    editFlags = s.editFlags;
}

void JogoAritmetico::addConta(Clip *container)
{
    sorteiaAB();
    conta = new Conta(jogo(operacao).sinal, editFlags, this, container);
    conta->mudaConta(numA, numB, editFlags);
}

Ilustracao *JogoAritmetico::novaIlustracao(QGraphicsItem *parent) const
{
    switch (operacao) {
    case Operacao::Soma:
        return new IlustracaoSoma(parent);
    case Operacao::Subt:
        return new IlustracaoSubt(parent);
    case Operacao::Mult:
        return new IlustracaoMult(parent);
    case Operacao::Div:
        return new IlustracaoDiv(parent);
    }
    return nullptr;
}

QPointF JogoAritmetico::posicaoRelogio() const { return {kXRelogio, kYBotoes}; }

bool JogoAritmetico::primeiroProblemaDoNivel(int nivel) const
{
    const int vezes = operacao == Operacao::Soma || operacao == Operacao::Mult ? 2 : 1;
    return nivelEmJogo == nivel && int(jogadas.size()) <= vezes;
}

void JogoAritmetico::preparaNivel()
{
    Clip *ecra = this->ecra();
    ilustracao = novaIlustracao(ecra);
    ilustracao->setPos(kSitioIlustracao);
    ilustracao->setScale(kAlturaIlustracao / (operacao == Operacao::Mult ? 395.0 : 340.0));
    tabuas = new Tabuas(jogo(operacao).golpes, 400, kAlturaTabuas, ecra);
    tabuas->setPos(kSitioIlustracao);
    hospedeDaConta = new Clip(ecra);
    hospedeDaConta->setPos(kSitioConta);
    okButInst = new Button(QStringLiteral("jogadores"), QStringLiteral("avancarBut"), ecra);
    avancarBut = new Button(QStringLiteral("resultado"), QStringLiteral("ResultadoMovie_avancarBut"), ecra);
    okButInst->setPos(150, kYBotoes);
    avancarBut->setPos(330, kYBotoes);

    addConta(hospedeDaConta);
    if (!ajuda) {
        tabuas->setVisible(true);
        tabuas->gotoAndPlay(QStringLiteral("poeTabuasINI"));
        const int nivelAtencao = jogo(operacao).nivelAtencaoSeguir;
        tabuas->accaoFim = [this, nivelAtencao] {
            Funcoes::enableBut(avancarBut, true);
            if (primeiroProblemaDoNivel(nivelAtencao))
                chamaAtencaoAqui(avancarBut);
        };
    } else {
        tabuas->gotoAndStop(1);
        tabuas->setVisible(false);
        avancarBut->setVisible(false);
        okButInst->setX(Main::largura * 0.5);
    }
    Funcoes::enableBut(okButInst, false);
    Funcoes::enableBut(avancarBut, false);
    okButInst->accao = [this] { validarAccao(); };
    avancarBut->accao = [this] { avancarAccao(); };
}

void JogoAritmetico::validarAccao()
{
    if (!conta || !scoreMovie || EndFlag)
        return;
    Sons::somClique.play();
    Funcoes::enableBut(okButInst, false);
    for (Button *b : std::as_const(conta->butEditaveis))
        Funcoes::enableBut(b, false);
    const bool certo = conta->getValorLogico();
    julga(certo);
    if (certo) {
        if (ajuda)
            avancarAccao();
        else
            tabuas->gotoAndPlay(QStringLiteral("tiraTabuas"));
        return;
    }
    for (Button *b : std::as_const(conta->butEditaveis))
        Funcoes::enableBut(b, true);
    reiniciaRelogio();
    if (EndFlag)
        fimAction();
}

void JogoAritmetico::avancarAccao()
{
    if (EndFlag) {
        fimAction();
        return;
    }
    Funcoes::enableBut(avancarBut, false);
    Main::tocaTransicao();
    sorteiaAB();
    conta->mudaConta(numA, numB, editFlags);
    reiniciaRelogio();
    if (!ajuda)
        tabuas->gotoAndPlay(QStringLiteral("poeTabuas"));
}
