/*
 * Draws a Programa as rows of pictures and turns edits into redraws. Each edit method hands its
 * change to m_programa and ends in desenha, which matches the number of views to the number of
 * lines and has desenhaLinha fill each one again, placed by Linhas::desenho and shrunk by
 * Linhas::escala. The same pass fills m_colMovs, by line and then item, which is where picture
 * looks. Pictures are discarded at each redraw, so a pointer got from picture holds only until the
 * next edit.
 */
#include "balls/ComandLines.h"

#include "pieces/Paleta.h"
#include "platform/Button.h"
#include "platform/TextField.h"

namespace balls {

namespace {
const QString kArt = QStringLiteral("bolas");
constexpr qreal kEscalaSimbolo = 0.75;
constexpr qreal kTexto = 18;
constexpr qreal kLegenda = 18;
constexpr qreal kNumero = 17;
// The current line needs no badge to be chosen: its delete button stands there instead.
const QPointF kSitioDel(ComandLines::kXBadge, Linhas::Hi);
const QPointF kSitioEnter(ComandLines::kXEnter, Linhas::Hi);

// A command's picture, lit while the run does it: frame 2.
Clip *simbolo(Comando c, qreal esquerda, QGraphicsItem *parent)
{
    auto *clip = new Clip(parent);
    const QString nome = c == Comando::Frente ? QStringLiteral("simbolo_frente") : QStringLiteral("simbolo_roda");
    clip->setLook(kArt, QStringList{nome, nome + QStringLiteral("_aceso")});
    clip->setFrameCount(2);
    const bool espelho = c == Comando::RodaE;
    // A left turn is the right turn's picture with its x scale negated. The flip makes it spread
    // leftwards from its position, so it is placed one kComando further right: at esquerda 25 it
    // stands at 70 and covers 25 to 70.
    clip->setTransform(QTransform::fromScale(espelho ? -kEscalaSimbolo : kEscalaSimbolo, kEscalaSimbolo));
    clip->setPos(espelho ? esquerda + Linhas::kComando : esquerda, Linhas::Hi);
    return clip;
}

TextField *texto(const QString &s, qreal x, QGraphicsItem *parent)
{
    auto *t = new TextField(kTexto, Paleta::azulEscuro, parent);
    t->setBold(true);
    t->setPlainText(s);
    t->setAnchor(TextField::Anchor::Left, {x, Linhas::Hi});
    return t;
}
} // namespace

ComandLines::ComandLines(QGraphicsItem *parent)
    : Clip(parent), selectedLine(new Clip(this)), fundoDaBarra(new Clip(this))
{
    fundoDaBarra->setLook(kArt, QStringLiteral("barraLinha"));
    fundoDaBarra->setAcceptedMouseButtons(Qt::NoButton);
    // The line views get no depth of their own, so they fall between the highlight at -1 and the
    // buttons at 1.
    fundoDaBarra->setZValue(-1);
    selectedLine->setZValue(1);
    enterBut = new Button(kArt, QStringLiteral("enterBut"), selectedLine);
    enterBut->setPos(kSitioEnter);
    delBut = new Button(kArt, QStringLiteral("delBut"), selectedLine);
    delBut->setPos(kSitioDel);
    butLabel3 = new TextField(kLegenda, Paleta::azulEscuro, selectedLine);
    butLabel1 = new TextField(kLegenda, Paleta::azulEscuro, selectedLine);
    for (TextField *legenda : {butLabel1, butLabel3}) {
        legenda->setBold(true);
        legenda->setAcceptedMouseButtons(Qt::NoButton);
        legenda->setVisible(false);
    }
    // The program already holds one empty line, so the display shows a first line from the start.
    desenha();
}

bool ComandLines::addInstruction(Item item)
{
    // The result is kept for the caller, and the redraw runs even when the edit was refused.
    const bool feito = m_programa.addInstruction(item);
    desenha();
    return feito;
}

bool ComandLines::undoInstruction()
{
    const bool feito = m_programa.undoInstruction();
    desenha();
    return feito;
}

bool ComandLines::newLine()
{
    const bool feito = m_programa.newLine();
    desenha();
    return feito;
}

void ComandLines::changeLine(int k)
{
    m_programa.changeLine(k);
    desenha();
}

void ComandLines::deleteLine()
{
    m_programa.deleteLine();
    desenha();
}

void ComandLines::reset(int maxFrente)
{
    m_programa.reset(maxFrente);
    desenha();
}

// An index out of range gives null, as value returns an empty list or a null pointer there.
Clip *ComandLines::picture(int linha, int item) const { return m_colMovs.value(linha).value(item); }

Button *ComandLines::lineBut(int linha) const
{
    return linha < linesMovies.size() ? static_cast<Button *>(linesMovies[linha]->child(QStringLiteral("lineBut")))
                                      : nullptr;
}

// Under the bar, where the next line is still empty on the first level, each kept inside the
// display from the end its button stands at.
void ComandLines::setLegendas(const QString &apaga, const QString &muda)
{
    const qreal y = Linhas::dH - 2;
    delBut->nome = apaga;
    enterBut->nome = muda;
    butLabel1->setPlainText(apaga);
    butLabel1->setAnchor(TextField::Anchor::TopLeft, {0, y});
    butLabel3->setPlainText(muda);
    // The width is read after the new text is set, so the caption ends at the right edge: one 100
    // wide starts at 352.
    butLabel3->setAnchor(TextField::Anchor::TopLeft, {kLargura - butLabel3->boundingRect().width(), y});
}

void ComandLines::mostraLegendas(bool mostra)
{
    butLabel1->setVisible(mostra);
    butLabel3->setVisible(mostra);
}

void ComandLines::ligaLinhas(bool liga)
{
    for (int k = 0; k < linesMovies.size(); ++k)
        lineBut(k)->setInputEnabled(liga);
}

// The views follow the program: as many lines as it has, each at its place, and the bar at
// the current one.
void ComandLines::desenha()
{
    const int n = int(m_programa.linhas().size());
    while (linesMovies.size() > n)
        discard(linesMovies.takeLast());
    while (linesMovies.size() < n) {
        auto *vista = new Clip(this);
        auto *but = new Button(kArt, QStringLiteral("linhaBut"), vista);
        setName(but, QStringLiteral("lineBut"));
        but->setPos(kXBadge, Linhas::Hi);
        auto *numero = new TextField(kNumero, Paleta::azulEscuro, but);
        numero->setBold(true);
        numero->setAcceptedMouseButtons(Qt::NoButton);
        // The whole line is the badge's target: a finger need not find the small circle.
        but->setHitArea(QRectF(-kXBadge, -Linhas::dH / 2, kXEnter - 2 * kXBadge, Linhas::dH));
        // This index stays right for the view's whole life, because a view never changes its place
        // in linesMovies.
        const int k = int(linesMovies.size());
        // accaoLinha is read at the press, not here, as the constructor makes the first badge
        // before the panel can set it.
        but->accao = [this, k] {
            if (accaoLinha)
                accaoLinha(k);
        };
        linesMovies << vista;
    }
    // desenhaLinha appends one list per call, so the list must start empty and the lines be drawn
    // in order.
    m_colMovs.clear();
    for (int k = 0; k < n; ++k) {
        Clip *vista = linesMovies[k];
        setName(vista, QStringLiteral("line%1").arg(k));
        vista->setPos(0, Linhas::dH * k);
        // The number is taken as the badge's first child, so nothing else may be put into the
        // badge before it.
        auto *numero = static_cast<TextField *>(lineBut(k)->childItems().first());
        numero->setPlainText(QString::number(k + 1));
        numero->setAnchor(TextField::Anchor::Centre, {});
        desenhaLinha(vista, k);
        lineBut(k)->setVisible(k != m_programa.linhaActual());
    }
    selectedLine->setPos(0, Linhas::dH * m_programa.linhaActual());
    fundoDaBarra->setPos(selectedLine->pos());
}

void ComandLines::desenhaLinha(Clip *vista, int k)
{
    // The old pictures are found by name, so this must come before the new holder takes the same
    // name.
    discard(vista->child(QStringLiteral("colMovs")));
    auto *col = new Clip(vista);
    setName(col, QStringLiteral("colMovs"));
    col->setAcceptedMouseButtons(Qt::NoButton);
    col->setPos(kXLinha, 0);
    const QList<Item> &linha = m_programa.linha(k);
    const Desenho d = Linhas::desenho(linha);
    QList<Clip *> fotos;
    for (int i = 0; i < linha.size(); ++i) {
        if (!linha[i].repeticao()) {
            fotos << simbolo(linha[i].comando, d.esquerda[i], col);
            continue;
        }
        // Label and bracket share one clip, so that a repeat adds a single entry and fotos keeps
        // the index of the line's items.
        auto *loop = new Clip(col);
        setName(loop, QStringLiteral("textoLoop"));
        texto(QString::number(linha[i].vezes) + QStringLiteral(" x ("), d.esquerda[i], loop);
        texto(QStringLiteral(")  "), d.fecho[i], loop);
        fotos << loop;
    }
    const qreal s = Linhas::escala(d.largura);
    // The shrinking keeps the left end and the middle height Hi where they are, so a long line
    // stays level with its badge. A width of 740 gives s = 0.5, and a picture at 400 shows at 200.
    col->setTransform(QTransform::fromTranslate(0, Linhas::Hi).scale(s, s).translate(0, -Linhas::Hi));
    m_colMovs << fotos;
}

} // namespace balls
