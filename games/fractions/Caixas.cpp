/*
 * Lets the child fill in a number by tapping a box and picking from a window of offered values.
 * The owner sets the public fields and then calls `inicia`, which fixes the least width and shows
 * the value. A tap runs `abre`, and the window hands its choice to `escolhe`, which stores it,
 * redraws the box and runs `accao` last. The derived boxes change only how a value is written or
 * the sign beside it, while the answer boxes copy their fields in and the chosen value back out.
 */
#include "fractions/Caixas.h"

#include "fractions/Opcoes.h"
#include "pieces/Cortina.h"
#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/TextField.h"

#include <QGraphicsPathItem>
#include <QPen>

namespace fractions {

namespace {
constexpr qreal kLado = 64;
constexpr qreal kFolgaTexto = 18;
constexpr qreal kTamanhoLetra = 32;
constexpr qreal kGrossuraBordo = 3;
constexpr qreal kRaioCantos = 12;
// The box's looks: as it waits, lit while its window is open, and showing a value it was given.
const QStringList kFundos{QStringLiteral("caixa"), QStringLiteral("caixa_luz"), QStringLiteral("caixa_fixa")};
// Frames count from 1 in the order of `kFundos`, so the two must change together.
constexpr int kNormal = 1;
constexpr int kRealcado = 2;
constexpr int kFixo = 3;
} // namespace

NumChooser::NumChooser(QGraphicsItem *parent)
    : Clip(parent), Xbox(new TextField(kTamanhoLetra, Paleta::azulEscuro)), fundo(new Clip(this)),
      bordo(new QGraphicsPathItem(this)), interior(new Button(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    fundo->setFrameCount(int(kFundos.size()));
    fundo->setLook(kArte, kFundos);
    fundo->setAcceptedMouseButtons(Qt::NoButton);
    bordo->setAcceptedMouseButtons(Qt::NoButton);
    Xbox->setParentItem(this);
    Xbox->setBold(true);
    Xbox->setAcceptedMouseButtons(Qt::NoButton);
    interior->accao = [this] { abre(); };
    // The width starts at 0, so this call gets past the equality test and gives the border and the
    // tap target their first shape.
    setLargura(kLado);
}

void NumChooser::setLargura(qreal largura)
{
    if (qFuzzyCompare(largura, m_largura))
        return;
    m_largura = largura;
    // The background stretches; the border and the target keep their true shape at any width.
    fundo->setTransform(QTransform::fromScale(largura / kLado, 1));
    const QRectF caixa(-largura / 2, -kLado / 2, largura, kLado);
    QPainterPath contorno;
    contorno.addRoundedRect(caixa, kRaioCantos, kRaioCantos);
    bordo->setPath(contorno);
    interior->setHitArea(caixa);
}

void NumChooser::inicia()
{
    opcoesOn = false;
    bordo->setPen(QPen(cor, kGrossuraBordo));
    fundo->gotoAndStop(editavel ? kNormal : kFixo);
    Funcoes::enableBut(interior, editavel);
    interior->setOpacity(1);
    // As wide as the widest value it may show, so that choosing one leaves the row as laid out.
    m_larguraMinima = kLado;
    for (double v : std::as_const(lista)) {
        Xbox->setPlainText(escrito(v));
        m_larguraMinima = std::max(m_larguraMinima, larguraPara(Xbox->boundingRect().width()));
    }
    // Measuring left the last offered value in the text field; this puts the real value, or "?",
    // back.
    mostraValor();
}

void NumChooser::desliga()
{
    opcoesOn = false;
    // Only a lit box goes back to waiting; one that shows a given value keeps its own look.
    if (fundo->currentFrame() == kRealcado)
        fundo->gotoAndStop(kNormal);
    interior->setInputEnabled(false);
}

qreal NumChooser::larguraPara(qreal wTexto) const
{
    // Text 50 wide with a sign 20 wide needs 50 + 20 + 18 = 88; without the sign, 68.
    return wTexto + (m_sinal ? m_sinal->boundingRect().width() : 0) + kFolgaTexto;
}

QString NumChooser::escrito(double v) const { return QString::number(int(v)); }

void NumChooser::mostraValor()
{
    // Any negative value means none chosen, so 0 is a real answer.
    Xbox->setPlainText(X < 0 ? QStringLiteral("?") : escrito(X));
    interior->nome = X < 0 ? Textos::txts.value(Textos::NomeResposta) : Xbox->plain() + depoisDoValor();
    const qreal wTexto = Xbox->boundingRect().width();
    const qreal wSinal = m_sinal ? m_sinal->boundingRect().width() : 0;
    setLargura(std::max(m_larguraMinima, larguraPara(wTexto)));
    // The value and its sign stand together in the middle of the box.
    const qreal esquerda = -(wTexto + wSinal) / 2;
    // With text 50 wide and a sign 20 wide, the pair starts at −35: the text is centred at −10 and
    // the sign at 25.
    Xbox->setAnchor(TextField::Anchor::Centre, QPointF(esquerda + wTexto / 2, 0));
    if (m_sinal)
        m_sinal->setAnchor(TextField::Anchor::Centre, QPointF(esquerda + wTexto + wSinal / 2, 2));
}

void NumChooser::abre()
{
    if (!editavel || opcoesOn)
        return;
    Sons::somClique.play();
    opcoesOn = true;
    fundo->gotoAndStop(kRealcado);
    Cortina *janela = showOptWind(this, lista, [this](double v) { escolhe(v); }, {}, depoisDoValor());
    if (!janela) {
        // Without a window nothing would ever reset `opcoesOn`, so the box is put out and stays so
        // until `inicia`.
        desliga();
        return;
    }
    // However the window goes (a value, a tap beside it, help or the judgement taking it away),
    // the box is ready for the next tap.
    connect(janela, &QObject::destroyed, this, [this] {
        opcoesOn = false;
        // By now the box may have left the lit state, through `escolhe` or a new `inicia`, and
        // that newer look must stand.
        if (fundo->currentFrame() == kRealcado)
            fundo->gotoAndStop(kNormal);
    });
}

void NumChooser::escolhe(double v)
{
    // The value is stored before `accao` runs, because the action set by `CaixaDeValor` reads it
    // from here.
    X = v;
    opcoesOn = false;
    fundo->gotoAndStop(kNormal);
    mostraValor();
    if (accao)
        accao();
}

NumDecChooser::NumDecChooser(QGraphicsItem *parent) : NumChooser(parent) {}

// Twelve significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3 and not with a tail
// of digits.
QString NumDecChooser::escrito(double v) const { return Funcoes::pontoToVirgula(QString::number(v, 'g', 12)); }

PercentChooser::PercentChooser(QGraphicsItem *parent) : NumChooser(parent), Pbox(new TextField(kTamanhoLetra * 0.75, Paleta::azulEscuro, this))
{
    Pbox->setBold(true);
    Pbox->setAcceptedMouseButtons(Qt::NoButton);
    Pbox->setPlainText(depoisDoValor());
    // From here on the widths count the sign; it gets its place beside the value only when
    // `inicia` shows one.
    m_sinal = Pbox;
}

CaixaDeValor::CaixaDeValor(NumChooser *caixa, QGraphicsItem *parent) : Clip(parent), NumBox(caixa)
{
    setAcceptedMouseButtons(Qt::NoButton);
    NumBox->setParentItem(this);
}

void CaixaDeValor::inicia()
{
    // The inner box reads its fields in its own `inicia`, so all of them are copied before that
    // call.
    NumBox->X = Num;
    NumBox->editavel = editFlag;
    NumBox->cor = cor;
    NumBox->accao = [this] {
        // `Num` is brought up to date first, so that the owner's action, looked up at the moment
        // of the choice, sees the new value.
        Num = NumBox->X;
        if (accao)
            accao();
    };
    NumBox->lista = listaNum;
    NumBox->inicia();
}

NumDecBox::NumDecBox(QGraphicsItem *parent) : CaixaDeValor(new NumDecChooser, parent) {}

PercentBox::PercentBox(QGraphicsItem *parent) : CaixaDeValor(new PercentChooser, parent) {}

} // namespace fractions
