/*
 * Builds the class table from a row of game icons, a scrolling column of player rows and two
 * paging arrows. Rolo asks fazLinha for a row when it nears the window, and fazLinha reads that
 * child through the callback given to the constructor. Each change of scroll position comes back
 * through the rolou signal to acertaSetas, which sets the arrows. Icons and stars share the same
 * column constants, so they line up only while the rows start at the window's left edge.
 */
#include "adultos/TabelaDaTurma.h"

#include "adultos/Rolo.h"
#include "adultos/Textos.h"
#include "pieces/Funcoes.h"
#include "pieces/Paleta.h"
#include "pieces/Sons.h"
#include "platform/Art.h"
#include "platform/Button.h"
#include "platform/TextField.h"

#include <QPainter>
#include <QPainterPath>

namespace adultos {

namespace {
const QString kArt = QStringLiteral("adultos");
constexpr qreal kLargura = 460;
constexpr qreal kXDasColunas = 185; // the first game's column, from the row's left edge
constexpr qreal kColuna = 28.5;
constexpr qreal kLadoDoIcone = 26;
constexpr qreal kLadoDaEstrela = 18;
// In the table's own coordinates. At 54 a row it shows ten rows, and a page moves nine: 540 - 54 =
// 486.
const QRectF kJanela(10, 182, kLargura, 540);

Button *botaoRedondo(const QString &id, Texto nome, QPointF onde, QGraphicsItem *pai)
{
    auto *b = new Button(kArt, id, pai);
    b->nome = texto(nome);
    b->setPos(onde);
    return b;
}
} // namespace

EstrelasDaTurma::EstrelasDaTurma(const Crianca &crianca, QGraphicsItem *parent) : QGraphicsItem(parent)
{
    // The order of `jogos` is the column order, so it must match the icons numbered from 1 in the
    // table's heading.
    for (const Jogo &j : crianca.jogos)
        m_meias << j.meiasEstrelas;
    // Presses pass through the stars to the row's button beneath.
    setAcceptedMouseButtons(Qt::NoButton);
}

// Columns are centred on their x, so the area starts half a column early, at 185 - 14.25 = 170.75.
// It must cover all that paint draws.
QRectF EstrelasDaTurma::boundingRect() const
{
    return {kXDasColunas - kColuna / 2, 0, kColuna * UserDados::kJogos, TabelaDaTurma::kAlturaDaLinha};
}

void EstrelasDaTurma::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    QFont f(appFontFamily());
    f.setPixelSize(16);
    f.setBold(true);
    p->setFont(f);
    p->setPen(Paleta::azulEscuro);
    const QString art = QStringLiteral("estrelas");
    const QString cheia = QStringLiteral("estrela_cheia");
    const QString vazia = QStringLiteral("estrela_vazia");
    const QRectF desenho = Art::bounds(art, cheia);
    const qreal escala = kLadoDaEstrela / std::max(desenho.width(), desenho.height());
    for (int j = 0; j < m_meias.size(); ++j) {
        const qreal x = kXDasColunas + j * kColuna;
        p->save();
        // Puts the drawing's centre at (x, 15) once scaled, wherever the art has its origin. The
        // empty star uses the full one's centre and scale too.
        p->translate(QPointF(x, 6 + kLadoDaEstrela / 2) - desenho.center() * escala);
        p->scale(escala, escala);
        // A single half star already picks the full picture; the text below is written from the
        // exact count.
        if (m_meias[j] > 0)
            Art::paint(p, art, cheia, desenho, m_cheia);
        else
            Art::paint(p, art, vazia, Art::bounds(art, vazia), m_vazia);
        p->restore();
        p->drawText(QRectF(x - kColuna / 2, 26, kColuna, 22), Qt::AlignCenter, estrelasEscritas(m_meias[j]));
    }
}

TabelaDaTurma::TabelaDaTurma(int n, std::function<Crianca(int)> crianca, std::function<void(int)> abre, QGraphicsItem *parent)
    : Clip(parent), subir(botaoRedondo(QStringLiteral("subirBut"), Texto::Subir, {70, 752}, this)),
      descer(botaoRedondo(QStringLiteral("descerBut"), Texto::Descer, {410, 752}, this)), m_crianca(std::move(crianca)),
      m_abre(std::move(abre))
{
    setAcceptedMouseButtons(Qt::NoButton);
    auto *cabeca = new TextField(16, Paleta::azulEscuro, this);
    cabeca->setBold(true);
    cabeca->setPlainText(texto(Texto::Jogador));
    cabeca->setAnchor(TextField::Anchor::Left, {kJanela.left() + 12, kJanela.top() - 20});
    for (int j = 0; j < UserDados::kJogos; ++j) {
        auto *icone = new Clip(this);
        icone->setLook(QStringLiteral("jogos"), QStringLiteral("GameIcons_%1").arg(j + 1));
        icone->setAcceptedMouseButtons(Qt::NoButton);
        const QRectF r = icone->boundingRect();
        icone->setScale(kLadoDoIcone / std::max(r.width(), r.height()));
        // Needs the scale set just above, since the centre's offset grows with it.
        icone->setPos(QPointF(kJanela.left() + kXDasColunas + j * kColuna, kJanela.top() - 20) - r.center() * icone->scale());
    }
    if (n == 0) {
        auto *vazia = new TextField(22, Paleta::azulEscuro, this);
        vazia->setPlainText(texto(Texto::SemJogadores));
        vazia->setAnchor(TextField::Anchor::Centre, kJanela.center());
    } else {
        // Rolo makes its first rows inside its constructor, so fazLinha runs before `rolo` is
        // assigned. The callbacks must be in place by then, and fazLinha must not use `rolo`.
        rolo = new Rolo(kJanela, kAlturaDaLinha, n, [this](int i, QGraphicsItem *pai) { return fazLinha(i, pai); }, this);
    }
    subir->accao = [this] {
        Sons::somClique.play();
        rolo->pagina(-1);
    };
    // Neither arrow tests `rolo`: acertaSetas hides both when there is none.
    descer->accao = [this] {
        Sons::somClique.play();
        rolo->pagina(+1);
    };
    if (rolo)
        connect(rolo, &Rolo::rolou, this, &TabelaDaTurma::acertaSetas);
    // The first layout emits no rolou, so the arrows' starting state is set here.
    acertaSetas();
}

// The cast holds because fazLinha makes every row as a Button.
Button *TabelaDaTurma::linha(int crianca) const { return rolo ? static_cast<Button *>(rolo->linha(crianca)) : nullptr; }

// A row: its background, the child's picture and name, the stars; the whole row is the button.
QGraphicsItem *TabelaDaTurma::fazLinha(int i, QGraphicsItem *pai)
{
    // Read again each time the row is made, so a row scrolled away and back shows the child's
    // current data.
    const Crianca c = m_crianca(i);
    auto *b = new Button(pai);
    b->setHitArea(QRectF(0, 0, kLargura, kAlturaDaLinha - 2));
    b->nome = c.nome;
    b->accao = [this, i] {
        Sons::somClique.play();
        m_abre(i);
    };
    auto *fundo = new Clip(b);
    fundo->setLook(kArt, i % 2 ? QStringLiteral("linhaImpar") : QStringLiteral("linhaPar"));
    fundo->setAcceptedMouseButtons(Qt::NoButton);
    fundo->setPos(kLargura / 2, kAlturaDaLinha / 2);
    auto *foto = new Clip(b);
    // Text that is no number gives 0 and so avatar 1; "12" gives avatar 8.
    foto->setLook(QStringLiteral("jogadores"), QStringLiteral("avatar_%1").arg(std::clamp(c.foto.toInt(), 1, 8)));
    foto->setAcceptedMouseButtons(Qt::NoButton);
    foto->setScale(40 / std::max(1.0, foto->boundingRect().width()));
    foto->setPos(QPointF(26, kAlturaDaLinha / 2) - foto->boundingRect().center() * foto->scale());
    auto *nome = new TextField(17, Paleta::azulEscuro, b);
    nome->setBold(true);
    nome->setPlainText(c.nome);
    QPainterPath lugar;
    // The name's room is 116.75 wide and ends at 166.75, 4 short of the stars.
    lugar.addRect(QRectF(50, 2, kXDasColunas - kColuna / 2 - 54, kAlturaDaLinha - 6));
    nome->fitInside(lugar, 13, 11);
    new EstrelasDaTurma(c, b);
    return b;
}

void TabelaDaTurma::acertaSetas()
{
    // Ten rows fill the window exactly and leave the arrows hidden; an eleventh gives a maximum of
    // 54 and shows them.
    const bool rola = rolo && rolo->maximo() > 0;
    subir->setVisible(rola);
    descer->setVisible(rola);
    if (!rola)
        return;
    Funcoes::enableBut(subir, rolo->topo() > 0);
    // Comparing exactly works at the end because poeTopo clamps to this same maximum.
    Funcoes::enableBut(descer, rolo->topo() < rolo->maximo());
}

} // namespace adultos
