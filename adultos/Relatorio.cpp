#include "adultos/Relatorio.h"

#include "adultos/Textos.h"
#include "kit/NivelItem.h"
#include "pieces/Paleta.h"
#include "platform/Art.h"
#include "platform/TextField.h"
#include "shell/Main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <algorithm>

namespace adultos {

namespace {

// At 72 dots to the inch one unit of the painter is one point of the page.
constexpr int kPontosPorPolegada = 72;
// Half an inch, which every printer reaches.
constexpr qreal kMargem = 36;
constexpr int kMaisNiveis = std::ranges::max(UserDados::kNiveis);

// The art's own lighter tones: the level chooser's sky and a level button's face.
const QColor kCeuClaro{0xE2, 0xF4, 0xFE};
const QColor kFace{0xFF, 0xFC, 0xE8};

// The header every page opens with, and the footer's line, in points from the page's frame.
constexpr qreal kAltTitulo = 32;
constexpr qreal kTopoSubtitulo = 34;
constexpr qreal kTopoRegua = 58;
constexpr qreal kTopoConteudo = 70;
constexpr qreal kAltRodape = 12;

// A child's page: a row per game, a column per level.
constexpr qreal kLargJogo = 156;
constexpr qreal kEntreColunas = 6;
constexpr qreal kAltNumeros = 14;
constexpr qreal kAltLinha = 54;
constexpr qreal kEntreLinhas = 6;

// The class summary: a row per child, a column per game.
constexpr qreal kLargNome = 160;
constexpr qreal kAltCabecalhoTurma = 44;
constexpr qreal kAltLinhaTurma = 20;
constexpr qreal kEntreLinhasTurma = 3;

QPageLayout folha(QPageLayout::Orientation orientacao)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientacao, QMarginsF(kMargem, kMargem, kMargem, kMargem),
                       QPageLayout::Point);
}

QRectF area(QPageLayout::Orientation orientacao)
{
    return QRectF(QPointF(), folha(orientacao).paintRect(QPageLayout::Point).size());
}

// The summary's pages take landscape: ten games side by side read best that way.
int linhasPorPagina()
{
    const qreal livre = area(QPageLayout::Landscape).height() - kTopoConteudo - kAltCabecalhoTurma - kEntreLinhasTurma
        - 2 * kAltRodape;
    return std::max(1, int(livre / (kAltLinhaTurma + kEntreLinhasTurma)));
}

int paginasDaTurma(qsizetype criancas)
{
    return std::max(1, int((criancas + linhasPorPagina() - 1) / linhasPorPagina()));
}

QLocale localeDe(const QString &idioma)
{
    const QString codigo = Textos::idiomaDosTextos(idioma);
    // "ptaa" is Portuguese too, in the spelling before the reform.
    if (codigo == QLatin1String("pt") || codigo == QLatin1String("ptaa"))
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    if (codigo == QLatin1String("it"))
        return QLocale(QLocale::Italian, QLocale::Italy);
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QFont letra(qreal pontos, bool negrito = false)
{
    QFont f(appFontFamily());
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Writes plain text in the box, smaller when it would not fit, down to two thirds of its size,
// and cut short with an ellipsis beyond that: a long name never runs into the next cell. A line
// needs only the width; wrapped text, the height too.
void escreve(QPainter &p, const QRectF &caixa, const QString &texto, QFont f, const QColor &cor, int como)
{
    const qreal minimo = f.pointSizeF() * 2 / 3;
    const auto cabe = [&] {
        const QRectF ocupa = QFontMetricsF(f, p.device()).boundingRect(caixa, como, texto);
        return ocupa.width() <= caixa.width() && (!(como & Qt::TextWordWrap) || ocupa.height() <= caixa.height());
    };
    while (!cabe() && f.pointSizeF() > minimo)
        f.setPointSizeF(std::max(minimo, f.pointSizeF() * 0.9));
    const QString mostrado = como & Qt::TextWordWrap
        ? texto
        : QFontMetricsF(f, p.device()).elidedText(texto, Qt::ElideRight, caixa.width());
    p.setFont(f);
    p.setPen(cor);
    p.drawText(caixa, como, mostrado);
}

void caixa(QPainter &p, const QRectF &r, const QColor &fundo, qreal raio, const QColor &contorno = Qt::transparent)
{
    p.setPen(contorno.alpha() ? QPen(contorno, 0.75) : QPen(Qt::NoPen));
    p.setBrush(fundo);
    p.drawRoundedRect(r, raio, raio);
}

// What every page shares: the painter on the writer, the day as the language writes it, the
// pages so far of how many, and the art's pictures.
struct Folha {
    QPdfWriter &writer;
    QPainter &p;
    QString data;
    int paginas;
    int pagina = 0;
    // The medals and stars by element and height. Drawn as vectors they make each child's page
    // half a megabyte; as pictures the PDF holds each one once, however often it is drawn.
    QHash<QString, QImage> pinturas;
};

// The pictures' pixels to a point: 600 to the inch, as fine as a printer's dots.
constexpr qreal kPixeisPorPonto = 600.0 / kPontosPorPolegada;

// Draws an element of the app's art centred on `centro`, `altura` points high (its outlines,
// which its bounds leave out, around that).
void arte(Folha &f, const QString &ficheiro, const QString &id, QPointF centro, qreal altura)
{
    const QRectF b = Art::bounds(ficheiro, id);
    if (b.isEmpty())
        return;
    const qreal escala = altura / b.height();
    const QRectF comContorno = b.adjusted(-Art::kMargem, -Art::kMargem, Art::kMargem, Art::kMargem);
    const QRectF onde((comContorno.topLeft() - b.center()) * escala + centro, comContorno.size() * escala);
    QImage &pintura = f.pinturas[QStringLiteral("%1#%2@%3").arg(ficheiro, id).arg(altura)];
    if (pintura.isNull()) {
        pintura = QImage((onde.size() * kPixeisPorPonto).toSize(), QImage::Format_ARGB32_Premultiplied);
        pintura.fill(Qt::transparent);
        QPainter p(&pintura);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const qreal m = Art::kMargem * escala * kPixeisPorPonto;
        Art::renderer(ficheiro)->render(&p, id, QRectF(QPointF(), pintura.size()).adjusted(m, m, -m, -m));
    }
    f.p.drawImage(onde, pintura);
}

void medalhaDe(Folha &f, int pontos, QPointF centro, qreal altura)
{
    arte(f, QStringLiteral("niveis"), QStringLiteral("medalha_%1").arg(std::clamp(pontos, 0, 4) + 1), centro, altura);
}

// The corner's own padlock: on paper a dimmed cell alone does not say "locked". Half faded, so
// that the levels still to come stand back from the medals won.
void cadeado(Folha &f, QPointF centro, qreal altura)
{
    f.p.setOpacity(0.5);
    arte(f, QStringLiteral("adultos"), QStringLiteral("cadeado"), centro, altura);
    f.p.setOpacity(1.0);
}

// The five stars of a game's gauge from `esquerda`, each `tamanho` points: where they end.
qreal estrelas(Folha &f, QPointF esquerda, qreal tamanho, int meias)
{
    const qreal passo = tamanho * 1.15;
    for (int i = 0; i < 5; ++i) {
        const int acesas = std::clamp(meias - 2 * i, 0, 2);
        const QString id = acesas == 2 ? QStringLiteral("estrela_cheia")
            : acesas == 1             ? QStringLiteral("estrela_meia")
                                      : QStringLiteral("estrela_vazia");
        arte(f, QStringLiteral("estrelas"), id, esquerda + QPointF(passo * i + tamanho / 2, 0), tamanho);
    }
    return esquerda.x() + passo * 5;
}

void rodape(Folha &f, const QRectF &a)
{
    escreve(f.p, QRectF(a.left(), a.bottom() - kAltRodape, a.width(), kAltRodape),
            QStringLiteral("%1 / %2").arg(f.pagina).arg(f.paginas), letra(8), Paleta::azul, Qt::AlignCenter);
}

// Starts the next page with its header and footer: the frame to draw in.
QRectF novaPagina(Folha &f, QPageLayout::Orientation orientacao, const QString &titulo)
{
    if (f.pagina++ > 0) {
        f.writer.setPageOrientation(orientacao);
        f.writer.newPage();
    }
    const QRectF a = area(orientacao);
    QPainter &p = f.p;
    const QString marca = Textos::txts.value(8);
    const QRectF lugarDaMarca(a.right() - 90, 4, 90, 22);
    escreve(p, lugarDaMarca, marca, letra(14, true), Paleta::azul, Qt::AlignRight | Qt::AlignVCenter);
    escreve(p, QRectF(0, 0, lugarDaMarca.left() - 8, kAltTitulo), titulo, letra(22, true), Paleta::azulEscuro,
            Qt::AlignLeft | Qt::AlignVCenter);
    escreve(p, QRectF(0, kTopoSubtitulo, a.width(), 18), texto(Texto::Titulo) + QStringLiteral(" · ") + f.data,
            letra(10.5), Paleta::azulEscuro, Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(Paleta::ceu, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, kTopoRegua), QPointF(a.width(), kTopoRegua));
    rodape(f, a);
    return a;
}

// Where the level columns of a child's page stand.
struct Niveis {
    qreal esquerda;
    qreal passo;
    QRectF celula(int nivel, qreal topo, qreal altura) const
    {
        return QRectF(esquerda + passo * nivel, topo, passo - 3, altura);
    }
};

void celulaDeNivel(Folha &f, const QRectF &r, int pontos, bool aberto)
{
    QPainter &p = f.p;
    const QPointF centroDaMedalha(r.center().x(), r.top() + 19);
    const QRectF legenda(r.left() + 1, r.bottom() - 18, r.width() - 2, 15);
    if (aberto) {
        caixa(p, r, kFace, 6, Paleta::azulEscuro);
        medalhaDe(f, pontos, centroDaMedalha, 26);
        escreve(p, legenda, QString::number(pontos), letra(10, true), Paleta::azulEscuro, Qt::AlignCenter);
        return;
    }
    p.setOpacity(NivelItem::kOpacidadeFechado);
    caixa(p, r, kFace, 6, Paleta::azulEscuro);
    p.setOpacity(1.0);
    cadeado(f, centroDaMedalha, 20);
    escreve(p, legenda, texto(Texto::Fechado), letra(6.5), Paleta::azulEscuro, Qt::AlignCenter);
}

void linhaDeJogo(Folha &f, const Niveis &niveis, qreal topo, const QString &nome, const Jogo &jogo)
{
    QPainter &p = f.p;
    caixa(p, QRectF(0, topo, kLargJogo, kAltLinha), kCeuClaro, 8);
    escreve(p, QRectF(8, topo + 6, kLargJogo - 16, 20), nome, letra(10, true), Paleta::azulEscuro,
            Qt::AlignLeft | Qt::AlignVCenter);
    const qreal meio = topo + 38;
    const qreal depois = estrelas(f, QPointF(8, meio), 10, jogo.meiasEstrelas);
    escreve(p, QRectF(depois + 5, meio - 8, kLargJogo - depois - 11, 16),
            QStringLiteral("%1 / 5 %2").arg(estrelasEscritas(jogo.meiasEstrelas), texto(Texto::Estrelas)), letra(8.5),
            Paleta::azulEscuro, Qt::AlignLeft | Qt::AlignVCenter);
    for (int n = 0; n < std::min<qsizetype>(jogo.pontos.size(), kMaisNiveis); ++n)
        celulaDeNivel(f, niveis.celula(n, topo, kAltLinha), jogo.pontos[n], jogo.abertos.value(n));
}

// Each medal and the padlock with its words, as many to a line as fit.
void legenda(Folha &f, qreal largura, qreal topo)
{
    QPainter &p = f.p;
    QList<std::pair<int, QString>> itens; // a score, or -1 for the padlock
    for (int k = 0; k <= 4; ++k)
        itens.append({k, QStringLiteral("%1 %2").arg(k).arg(medalha(k))});
    itens.append({-1, texto(Texto::Fechado)});
    const QFont fonte = letra(9);
    QPointF em(0, topo);
    for (const auto &[pontos, palavras] : itens) {
        const qreal largo = 20 + QFontMetricsF(fonte, p.device()).horizontalAdvance(palavras) + 18;
        if (em.x() > 0 && em.x() + largo > largura)
            em = QPointF(0, em.y() + 22);
        const QPointF centro = em + QPointF(8, 9);
        if (pontos < 0)
            cadeado(f, centro, 17);
        else
            medalhaDe(f, pontos, centro, 17);
        escreve(p, QRectF(em.x() + 20, em.y(), largo - 20, 18), palavras, fonte, Paleta::azulEscuro,
                Qt::AlignLeft | Qt::AlignVCenter);
        em.rx() += largo;
    }
}

void paginaDaCrianca(Folha &f, const Crianca &c)
{
    const QRectF a = novaPagina(f, QPageLayout::Portrait, UserDados::nomeMostrado(c.nome));
    QPainter &p = f.p;
    const qreal esquerda = kLargJogo + kEntreColunas;
    const Niveis niveis{esquerda, (a.width() - esquerda + 3) / kMaisNiveis};
    escreve(p, QRectF(0, kTopoConteudo, kLargJogo - 4, kAltNumeros), texto(Texto::Nivel), letra(8, true),
            Paleta::azul, Qt::AlignRight | Qt::AlignVCenter);
    for (int n = 0; n < kMaisNiveis; ++n)
        escreve(p, niveis.celula(n, kTopoConteudo, kAltNumeros), QString::number(n + 1), letra(8, true), Paleta::azul,
                Qt::AlignCenter);
    qreal topo = kTopoConteudo + kAltNumeros + 4;
    for (int j = 0; j < UserDados::kJogos; ++j) {
        linhaDeJogo(f, niveis, topo, Textos::nomesJogos.value(j), c.jogos[size_t(j)]);
        topo += kAltLinha + kEntreLinhas;
    }
    legenda(f, a.width(), topo + 10);
}

// The tint of a summary cell: the more stars, the more gold.
QColor tom(int meias)
{
    const qreal t = std::clamp(meias, 0, 10) / 10.0;
    const QColor ouro = Paleta::ouro;
    return QColor::fromRgbF(1 - t * (1 - ouro.redF()), 1 - t * (1 - ouro.greenF()), 1 - t * (1 - ouro.blueF()));
}

qreal cabecalhoDaTurma(QPainter &p, const QRectF &a)
{
    const qreal passo = (a.width() - kLargNome) / UserDados::kJogos;
    const QRectF nome(0, kTopoConteudo, kLargNome - 4, kAltCabecalhoTurma);
    escreve(p, nome.adjusted(6, 0, 0, 0), texto(Texto::Jogador), letra(9, true), Paleta::azulEscuro,
            Qt::AlignLeft | Qt::AlignBottom);
    for (int j = 0; j < UserDados::kJogos; ++j) {
        const QRectF r(kLargNome + passo * j, kTopoConteudo, passo - 3, kAltCabecalhoTurma);
        caixa(p, r, kCeuClaro, 6);
        escreve(p, r.adjusted(3, 2, -3, -2), Textos::nomesJogos.value(j), letra(8, true), Paleta::azulEscuro,
                Qt::AlignCenter | Qt::TextWordWrap);
    }
    return kTopoConteudo + kAltCabecalhoTurma + kEntreLinhasTurma;
}

void linhaDaTurma(QPainter &p, const QRectF &a, qreal topo, const Crianca &c)
{
    const qreal passo = (a.width() - kLargNome) / UserDados::kJogos;
    const QRectF nome(0, topo, kLargNome - 4, kAltLinhaTurma);
    caixa(p, nome, kCeuClaro, 6);
    escreve(p, nome.adjusted(6, 0, -4, 0), UserDados::nomeMostrado(c.nome), letra(9.5, true), Paleta::azulEscuro,
            Qt::AlignLeft | Qt::AlignVCenter);
    for (int j = 0; j < UserDados::kJogos; ++j) {
        const int meias = c.jogos[size_t(j)].meiasEstrelas;
        const QRectF r(kLargNome + passo * j, topo, passo - 3, kAltLinhaTurma);
        caixa(p, r, tom(meias), 6, Paleta::ceu);
        escreve(p, r, estrelasEscritas(meias), letra(9.5, true), Paleta::azulEscuro, Qt::AlignCenter);
    }
}

void resumoDaTurma(Folha &f, const QList<Crianca> &turma)
{
    const int porPagina = linhasPorPagina();
    qsizetype i = 0;
    do {
        const QRectF a = novaPagina(f, QPageLayout::Landscape, texto(Texto::Turma));
        if (turma.isEmpty()) {
            escreve(f.p, QRectF(0, kTopoConteudo + 10, a.width(), 24), texto(Texto::SemJogadores), letra(12),
                    Paleta::azulEscuro, Qt::AlignLeft | Qt::AlignVCenter);
            return;
        }
        qreal topo = cabecalhoDaTurma(f.p, a);
        for (const qsizetype fim = std::min(i + porPagina, turma.size()); i < fim; ++i) {
            linhaDaTurma(f.p, a, topo, turma[i]);
            topo += kAltLinhaTurma + kEntreLinhasTurma;
        }
    } while (i < turma.size());
}

// Draws the whole report into `destino`: false when the painter cannot begin on it.
bool desenha(QIODevice &destino, const QList<Crianca> &turma, QDate dia, const QString &idioma)
{
    QPdfWriter writer(&destino);
    writer.setResolution(kPontosPorPolegada);
    writer.setCreator(Textos::txts.value(8));
    const QString data = localeDe(idioma).toString(dia, QLocale::LongFormat);
    writer.setTitle(texto(Texto::Relatorio) + QStringLiteral(" · ") + data);
    writer.setPageLayout(folha(turma.isEmpty() ? QPageLayout::Landscape : QPageLayout::Portrait));
    QPainter p;
    if (!p.begin(&writer))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    Folha f{writer, p, data, int(turma.size()) + paginasDaTurma(turma.size()), 0, {}};
    for (const Crianca &c : turma)
        paginaDaCrianca(f, c);
    resumoDaTurma(f, turma);
    return p.end();
}

// Gives the report written as `rascunho` the day's first free name.
Relatorio daNome(QFile &rascunho, const QDir &pasta, const QString &nome)
{
    for (int n = 1;; ++n) {
        const QString caminho =
            pasta.filePath(n == 1 ? nome + QStringLiteral(".pdf") : QStringLiteral("%1-%2.pdf").arg(nome).arg(n));
        if (QFileInfo::exists(caminho))
            continue;
        // A rename never replaces a file: one that came in the meantime only moves the name on.
        if (rascunho.rename(caminho))
            return {caminho, {}};
        if (!QFileInfo::exists(caminho)) {
            const Relatorio falhou{caminho, rascunho.errorString()};
            rascunho.remove();
            return falhou;
        }
    }
}

} // namespace

Relatorio escreveRelatorio(const QList<Crianca> &turma, const QString &pasta, QDate dia, const QString &idioma)
{
    if (!QDir().mkpath(pasta))
        return {pasta, QStringLiteral("The folder cannot be made")};
    const QDir dir(pasta);
    const QString nome = QStringLiteral("Numbix-%1").arg(dia.toString(Qt::ISODate));
    // Written under a name of its own first, so that no half-written report ever bears the real one.
    QFile rascunho(dir.filePath(QStringLiteral(".%1.part").arg(nome)));
    if (!rascunho.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {rascunho.fileName(), rascunho.errorString()};
    const bool desenhado = desenha(rascunho, turma, dia, idioma);
    // A write that failed on the way (a full disk) is still told by error() after the flush.
    const bool inteiro = desenhado && rascunho.flush() && rascunho.error() == QFileDevice::NoError;
    rascunho.close();
    if (!inteiro) {
        const Relatorio falhou{rascunho.fileName(),
                               desenhado ? rascunho.errorString() : QStringLiteral("The PDF could not be begun")};
        rascunho.remove();
        return falhou;
    }
    return daNome(rascunho, dir, nome);
}

Relatorio escreveRelatorio(const QList<Crianca> &turma, const QString &pasta, QDate dia)
{
    return escreveRelatorio(turma, pasta, dia, Main::idioma);
}

QString pastaDosRelatorios() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

} // namespace adultos
