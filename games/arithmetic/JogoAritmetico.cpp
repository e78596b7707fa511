#include "arithmetic/JogoAritmetico.h"

#include "arithmetic/Conta.h"
#include "arithmetic/ilustracoes/IlustracaoDiv.h"
#include "arithmetic/ilustracoes/IlustracaoMult.h"
#include "arithmetic/ilustracoes/IlustracaoSoma.h"
#include "arithmetic/ilustracoes/IlustracaoSubt.h"
#include "arithmetic/Registo.h"
#include "arithmetic/Tabuas.h"
#include "kit/NumberMovie.h"
#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "platform/Button.h"
#include "platform/Stage.h"

namespace arithmetic {

using namespace Aritmetica;

namespace {
// From the top bar down: the picture (covered by its boards), the sentence, OK and continue
// with the clock beside them, the score strip; none over another.
const QPointF kSitioIlustracao(240, 223);
// The picture's height: multiplication's is the tallest drawing. Without the division's remainder
// row under the sentence, the picture grows up under the top bar's wave and down into the room
// above the buttons, and the sentence moves down with it, no further than leaves the number
// window room to open under it: nine baskets of oranges need every unit to stay countable.
constexpr qreal kAlturaIlustracao = 248;
struct Crescimento {
    qreal ilustracao; // taller by
    qreal subida;     // of which this much upwards
    qreal conta;      // the sentence lower by
};
constexpr Crescimento kSemResto{40, 12, 30};
constexpr Crescimento kComResto{3, 0, 0};
// A little larger than the picture, so that they cover its panels, corners and all.
constexpr qreal kMargemTabuas = 8;
const QPointF kSitioConta(240, 409);
constexpr qreal kYBotoes = 664;
constexpr qreal kXRelogio = 440;
constexpr int kPausaCerta = 1200;
}

JogoAritmetico::JogoAritmetico(Operacao op, QGraphicsItem *parent)
    : JogoBase(arithmetic::descritor(op), parent), operacao(op)
{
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
    const Crescimento cresce = operacao == Operacao::Div ? kComResto : kSemResto;
    const qreal altura = kAlturaIlustracao + cresce.ilustracao;
    const QPointF sitio = kSitioIlustracao + QPointF(0, cresce.ilustracao / 2 - cresce.subida);
    ilustracao = novaIlustracao(ecra);
    QRectF paineis;
    for (const QString &nome : {QStringLiteral("painel1"), QStringLiteral("painel2")})
        if (QGraphicsItem *p = ilustracao->child(nome))
            paineis |= p->mapRectToParent(p->boundingRect());
    const qreal escala = altura / paineis.height();
    ilustracao->setPos(sitio);
    ilustracao->setScale(escala);
    tabuas = new Tabuas(jogo(operacao).golpes, paineis.width() * escala + kMargemTabuas, altura + kMargemTabuas, ecra);
    tabuas->setPos(sitio);
    hospedeDaConta = new Clip(ecra);
    hospedeDaConta->setPos(kSitioConta + QPointF(0, cresce.conta));
    poeBotoes({150, kYBotoes}, {330, kYBotoes});

    addConta(hospedeDaConta);
    if (!ajuda) {
        tabuas->setVisible(true);
        tabuas->gotoAndPlay(QStringLiteral("poeTabuasINI"));
        const int nivelAtencao = primeiroNivelComTabuas(jogo(operacao));
        tabuas->accaoFim = [this, nivelAtencao] {
            Funcoes::enableBut(avancarBut, true);
            if (primeiroProblemaDoNivel(nivelAtencao))
                chamaAtencaoAqui(avancarBut);
        };
    } else {
        tabuas->gotoAndStop(1);
        tabuas->setVisible(false);
        avancarBut->setVisible(false);
        okButInst->setX(Stage::kWidth * 0.5);
    }
}

// The sentence is judged with the same click as OK gives it.
void JogoAritmetico::tempoEsgotado()
{
    if (conta && !problemaJulgado())
        Sons::somClique.play();
    validarAccao();
}

void JogoAritmetico::validarAccao()
{
    if (conta)
        confirma(conta->getValorLogico());
}

// A wrong sentence is tried again as it stands: its boxes stay open, without a flicker.
void JogoAritmetico::confirmaCerto()
{
    for (Button *b : std::as_const(conta->butEditaveis))
        Funcoes::enableBut(b, false);
    // With help there are no boards to take off: the finished sentence stays a moment, so that
    // the child sees it whole before the next one.
    if (ajuda)
        depois(kPausaCerta, [this] { avanca(); });
    else
        tabuas->gotoAndPlay(QStringLiteral("tiraTabuas"));
}

void JogoAritmetico::proximoProblema()
{
    transicao();
    sorteiaAB();
    conta->mudaConta(numA, numB, editFlags);
    if (!ajuda)
        tabuas->gotoAndPlay(QStringLiteral("poeTabuas"));
}

} // namespace arithmetic
