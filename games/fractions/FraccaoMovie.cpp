/*
 * Shows a fraction and turns taps into values its owner can read. The owner fills the public
 * fields and calls inicia, which copies them into the two boxes and the knife button. A choice
 * travels back the other way: the box or the window's handler writes Num, Den or AuxData first and
 * then runs the owner's accao, so the owner finds the new value in the fields. Changing a field
 * alone does not refresh the boxes until inicia runs again.
 */
#include "fractions/FraccaoMovie.h"

#include "fractions/Opcoes.h"
#include "pieces/Funcoes.h"
#include "pieces/Sons.h"
#include "pieces/Textos.h"
#include "platform/Button.h"
#include "platform/TextField.h"

#include <QGraphicsPathItem>
#include <QPen>

namespace fractions {

namespace {
constexpr qreal kYCaixa = 40;
constexpr qreal kGrossuraTraco = 4;
// Frames count from 1 and follow the order of the look names given in the Auxiliar constructor.
constexpr int kLookNormal = 1;
constexpr int kLookDado = 2;
constexpr int kNomeDaFaca = 25; // in the game's texts, as a screen reader says the knife

} // namespace

Auxiliar::Auxiliar(QGraphicsItem *parent)
    : Clip(parent), but(new Button(this)), texto(new TextField(26, Paleta::chocolate.darker(140), this)),
      faca(new Clip(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    but->setFrameCount(2);
    but->setLook(kArte, QStringList{QStringLiteral("auxiliar"), QStringLiteral("auxiliar_dado")});
    texto->setBold(true);
    texto->setAcceptedMouseButtons(Qt::NoButton);
    faca->setLook(kArte, QStringLiteral("faca"));
    faca->setAcceptedMouseButtons(Qt::NoButton);
    // The text and the knife ride on the button, so that they dip with it when it is pressed.
    texto->setParentItem(but);
    faca->setParentItem(but);
}

// Shows the multiplier's text or the knife, not both: "x" and 3 read x3. With no multiplier `dado`
// has no effect, and the button keeps its normal look.
void Auxiliar::mostra(const std::optional<Multiplicador> &m, bool dado)
{
    but->gotoAndStop(m && dado ? kLookDado : kLookNormal);
    texto->setPlainText(m ? m->texto + QString::number(m->k) : QString());
    texto->setAnchor(TextField::Anchor::Centre, QPointF(0, 0));
    texto->setVisible(bool(m));
    faca->setVisible(!m);
    but->nome = m ? texto->plain() : Textos::txtsFracoes.value(kNomeDaFaca);
}

FraccaoMovie::FraccaoMovie(QGraphicsItem *parent)
    : Clip(parent), NumBox(new NumChooser(this)), DenBox(new NumChooser(this)), aux(new Auxiliar(this)),
      m_traco(new QGraphicsPathItem(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    NumBox->setPos(0, -kYCaixa);
    DenBox->setPos(0, kYCaixa);
    m_traco->setAcceptedMouseButtons(Qt::NoButton);
    aux->but->accao = [this] { escolheMultiplicador(); };
}

void FraccaoMovie::inicia()
{
    NumBox->X = Num;
    NumBox->editavel = editFlags[0];
    NumBox->cor = cor;
    // The boxes work in doubles, so the whole numbers are converted here and turned back into int
    // when a choice arrives.
    NumBox->lista = reais(listaNum);
    NumBox->accao = [this] {
        Num = int(NumBox->X);
        if (accao)
            accao();
    };
    DenBox->X = Den;
    DenBox->editavel = editFlags[1];
    DenBox->cor = cor;
    DenBox->lista = reais(listaDen);
    DenBox->accao = [this] {
        Den = int(DenBox->X);
        if (accao)
            accao();
    };
    NumBox->inicia();
    DenBox->inicia();
    // Drawn after both boxes have started, since its length comes from their widths.
    desenhaTraco();

    // Seen when the child may choose a multiplier, and also when one is already set that can't be
    // changed.
    const bool comFaca = editFlags[2] || AuxData;
    aux->setVisible(comFaca);
    aux->setPos(comFaca ? QPointF(kXAuxiliar, 0) : QPointF());
    // An empty list of offers means that a multiplier, if set, was given by the game, which
    // selects the second look.
    aux->mostra(AuxData, listaAux.isEmpty());
    Funcoes::enableBut(aux->but, editFlags[2]);
    aux->but->setOpacity(1);
}

void FraccaoMovie::desenhaTraco()
{
    // Half of the wider box: widths of 40 and 60 give a line from -30 to 30, and the round caps
    // add 2 more at each end.
    const qreal meia = std::max(NumBox->largura(), DenBox->largura()) / 2;
    QPainterPath traco;
    traco.moveTo(-meia, 0);
    traco.lineTo(meia, 0);
    QPen pen(cor, kGrossuraTraco);
    pen.setCapStyle(Qt::RoundCap);
    m_traco->setPen(pen);
    m_traco->setPath(traco);
}

void FraccaoMovie::desliga()
{
    NumBox->desliga();
    DenBox->desliga();
    aux->but->setInputEnabled(false);
}

void FraccaoMovie::escolheMultiplicador()
{
    // With no offers there is no window to open, and the first() below needs at least one entry.
    if (!editFlags[2] || listaAux.isEmpty())
        return;
    Sons::somClique.play();
    QList<double> ks;
    for (const Multiplicador &m : std::as_const(listaAux))
        ks << m.k;
    // The window hands back only the number, so the text before it is taken from the first offer
    // and used for whichever is chosen.
    const QString antes = listaAux.first().texto;
    showOptWind(this, ks, [this, antes](double k) {
        AuxData = Multiplicador{antes, int(k)};
        aux->mostra(AuxData, false);
        if (accao)
            accao();
    }, antes);
}

} // namespace fractions
