/*
 * Keeps a number box's value, text, side and touch in step. The constructor and configNum set them
 * all, while setNewValor changes only the value and its text. The label and caption are placed
 * from the side at that moment, so the box must be sized before they are added.
 */
#include "kit/NumberMovie.h"

#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/TextField.h"

namespace {
const QColor kAzulEscuro(0x05, 0x4E, 0x8F);
}

NumberMovie::NumberMovie(double v, bool editavel, const QString &prefixo, const QString &sufixo, QGraphicsItem *parent)
    : Clip(parent), texto(new TextField(34, kAzulEscuro)), but(new Button(QStringLiteral("numeros"), QStringLiteral("NumberMovie_but"), this)),
      m_prefixo(prefixo), m_sufixo(sufixo)
{
    setFrameCount(2);
    setAcceptedMouseButtons(Qt::NoButton);
    // Parented after the button so that it is drawn in front; as a sibling, it keeps its size when
    // the button is scaled.
    texto->setParentItem(this);
    texto->setBold(true);
    but->accao = [this] {
        if (editFlag && accao) {
            Sons::somClique.play();
            accao();
        }
    };
    configNum(v, editavel);
}

QString NumberMovie::textoDe(double v) const
{
    // The value -1 means none yet and takes no prefix or suffix. Twelve significant digits hide
    // binary rounding, so 0.1 + 0.2 reads 0,3.
    if (v == -1)
        return QStringLiteral("?");
    return m_prefixo + Funcoes::pontoToVirgula(QString::number(v, 'g', 12)) + m_sufixo;
}

void NumberMovie::mostraTexto()
{
    texto->setPlainText(textoDe(valor));
    but->nome = valor == -1 ? Textos::txts.value(Textos::NomeResposta) : texto->plain();
    texto->setAnchor(TextField::Anchor::Centre, QPointF(0, 0));
}

void NumberMovie::configNum(double v, bool editavel)
{
    valor = v;
    editFlag = editavel;
    mostraTexto();
    setLado(texto->boundingRect().width() + 6);
    Funcoes::enableBut(but, editavel);
}

void NumberMovie::setNewValor(double v)
{
    valor = v;
    mostraTexto();
}

void NumberMovie::setLado(qreal l)
{
    // From a side of 60, asking for 75 gives scale 1.25 and asking for 50 changes nothing.
    if (l > lado())
        but->setScale(l / kLado);
}

qreal NumberMovie::lado() const { return kLado * but->scale(); }

void NumberMovie::setTexto2(const QString &text)
{
    gotoAndStop(2);
    if (!texto2) {
        texto2 = new TextField(20, kAzulEscuro, this);
        texto2->setBold(true);
    }
    texto2->setPlainText(text);
    const QRectF r = texto2->boundingRect();
    // With a side of 60 and a label 40 wide, x is -30 - 8 - 40 = -78.
    texto2->setPos(-lado() / 2 - 8 - r.width(), -r.height() / 2);
}

void NumberMovie::setTexto3(const QString &text)
{
    gotoAndStop(2);
    if (!texto3)
        texto3 = new TextField(18, kAzulEscuro, this);
    texto3->setPlainText(text);
    texto3->setAnchor(TextField::Anchor::TopCentre, QPointF(0, lado() / 2 + 4));
}
