#include "shell/LumeraMovie.h"

#include "platform/Art.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>

namespace {
const QString kArt = QStringLiteral("lumera");
constexpr QPointF kMascote(240, 330);
constexpr QPointF kNome(240, 520);
constexpr QPointF kEstrelas[] = {{130, 230}, {350, 250}, {110, 420}, {370, 440}};
constexpr qreal kMaiorEstrela = 1.2;

qreal clamp01(qreal x) { return qBound(0.0, x, 1.0); }

// An overshooting ease, for a bouncy pop.
qreal easeOutBack(qreal t)
{
    const qreal c = 1.7;
    const qreal u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

qreal escalaDe(const QTransform &t) { return std::hypot(t.m11(), t.m12()); }
} // namespace

// A piece of the logo drawn from its picture.
class LumeraMovie::Figura : public Clip {
public:
    Figura(const QString &id, qreal maiorEscala, QGraphicsItem *parent) : Clip(parent), m_desenho(id, maiorEscala)
    {
        setLook(kArt, id);
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override { m_desenho.pinta(painter, this); }

private:
    Desenho m_desenho;
};

LumeraMovie::Desenho::Desenho(const QString &id, qreal maiorEscala, Fundo fundo)
    : m_id(id), m_maiorEscala(maiorEscala), m_opaco(fundo == Fundo::Opaco), m_area(Art::bounds(kArt, id))
{
    if (!m_opaco)
        m_area.adjust(-Art::kMargem, -Art::kMargem, Art::kMargem, Art::kMargem);
}

void LumeraMovie::Desenho::pinta(QPainter *painter, const QGraphicsItem *peca)
{
    // The device's pixels per unit of the scene: the painter's transform less the piece's own.
    bool visivel = false;
    const QTransform daCena = peca->sceneTransform().inverted(&visivel) * painter->worldTransform();
    if (!visivel)
        return;
    const qreal dpr = painter->device()->devicePixelRatio();
    const qreal pixels = escalaDe(daCena) * dpr * m_maiorEscala;
    if (!qFuzzyCompare(pixels, m_pixelsPorUnidade))
        desenha(pixels, dpr);
    const QTransform t = painter->worldTransform();
    const bool direito = t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
    if (!direito || !qFuzzyCompare(escalaDe(t) * dpr, m_pixelsPorUnidade)) {
        painter->drawPixmap(m_area, m_pixmap, QRectF(m_pixmap.rect()));
        return;
    }
    // At its own size, copied pixel for pixel at a whole device pixel, as sharp as rendering it there.
    const QPointF em = t.map(m_area.topLeft()) * dpr;
    painter->save();
    painter->resetTransform();
    painter->drawPixmap(QPointF(std::round(em.x()), std::round(em.y())) / dpr, m_pixmap);
    painter->restore();
}

void LumeraMovie::Desenho::desenha(qreal pixelsPorUnidade, qreal dpr)
{
    m_pixelsPorUnidade = pixelsPorUnidade;
    const QSizeF exacto = m_area.size() * pixelsPorUnidade;
    QPainter p;
    if (m_opaco) {
        // Its last row and column filled by the look, however it falls on the pixels.
        m_pixmap = QPixmap(qMax(1, qFloor(exacto.width())), qMax(1, qFloor(exacto.height())));
        p.begin(&m_pixmap);
        p.scale(m_pixmap.width() / m_area.width(), m_pixmap.height() / m_area.height());
    } else {
        m_pixmap = QPixmap(qCeil(exacto.width()), qCeil(exacto.height()));
        m_pixmap.fill(Qt::transparent);
        p.begin(&m_pixmap);
        p.scale(pixelsPorUnidade, pixelsPorUnidade);
    }
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.translate(-m_area.topLeft());
    Art::renderer(kArt)->render(&p, m_id, Art::bounds(kArt, m_id));
    p.end();
    m_pixmap.setDevicePixelRatio(dpr);
}

LumeraMovie::LumeraMovie(std::function<void()> accaoFim, QGraphicsItem *parent)
    : Clip(parent), m_accaoFim(std::move(accaoFim)), m_fundo(QStringLiteral("LumeraMovie_fundo"), 1, Desenho::Fundo::Opaco),
      m_mascote(new Figura(QStringLiteral("LumeraMovie_mascote"), 1, this)),
      m_nome(new Figura(QStringLiteral("LumeraMovie_nome"), 1, this))
{
    // Its own look gives the logo its bounds, the whole screen, which takes the touch that skips it.
    setLook(kArt, QStringLiteral("LumeraMovie_fundo"));
    m_mascote->setPos(kMascote);
    for (size_t i = 0; i < m_estrelas.size(); ++i) {
        m_estrelas[i] = new Figura(QStringLiteral("LumeraMovie_estrela"), kMaiorEstrela, this);
        m_estrelas[i]->setPos(kEstrelas[i]);
    }
    setFrameCount(kFrames);
    for (int f = 1; f <= kFrames; ++f)
        onEnter(f, [this, f] { poeFrame(f); });
    onEnter(kFrames, [this] {
        stop();
        if (auto fim = std::exchange(m_accaoFim, nullptr))
            fim();
    });
    poeFrame(1);
}

void LumeraMovie::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) { m_fundo.pinta(painter, this); }

void LumeraMovie::poeFrame(int f)
{
    m_mascote->setScale(easeOutBack(clamp01((f - 1) / 18.0)));
    const qreal nome = clamp01((f - 14) / 14.0);
    m_nome->setOpacity(nome);
    m_nome->setPos(kNome + QPointF(0, 30 * (1 - nome) * (1 - nome)));
    for (size_t i = 0; i < m_estrelas.size(); ++i) {
        const qreal t = clamp01((f - 24 - 6 * int(i)) / 12.0);
        m_estrelas[i]->setScale(std::sin(t * M_PI) * kMaiorEstrela);
        m_estrelas[i]->setRotation(t * 90);
    }
    // The whole logo fades out over the last frames, onto the app's own screens.
    setOpacity(clamp01((kFrames - f) / 8.0));
}

void LumeraMovie::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    gotoAndStop(kFrames);
}
