#include "platform/Stage.h"

#include "platform/Acessivel.h"
#include "platform/Clip.h"
#include "platform/Foco.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QTextDocument>

Stage::Stage(QWidget *parent)
    : QGraphicsView(parent), m_scene(new QGraphicsScene(0, 0, kWidth, kHeight, this)), m_foco(new Foco(m_scene))
{
    Acessivel::instala();
    setScene(m_scene);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(QColor(0x05, 0x4E, 0x8F));
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
    setAlignment(Qt::AlignCenter);
    setSceneRect(0, 0, kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Numbix"));
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    // A touch on a button beside a text field leaves the typing (and a phone's keyboard) there.
    m_scene->setStickyFocus(true);
}

QSize Stage::fittingSize(const QSize &available)
{
    const qreal s = qMin(available.width() / qreal(kWidth), available.height() / qreal(kHeight));
    return QSize(qFloor(kWidth * s), qFloor(kHeight * s));
}

void Stage::fit()
{
    const qreal s = qMin(viewport()->width() / qreal(kWidth), viewport()->height() / qreal(kHeight));
    setTransform(QTransform::fromScale(s, s));
    centerOn(kWidth / 2.0, kHeight / 2.0);
}

void Stage::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

void Stage::keyPressEvent(QKeyEvent *event)
{
    const bool back = event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape;
    if (back) {
        if (onBackKey && onBackKey())
            return;
        // The device's own back action leaves the app; on a desktop, Escape alone does not.
        if (event->key() == Qt::Key_Back)
            close();
        return;
    }
    if (event->key() == Qt::Key_F11) {
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        return;
    }
    if (event->key() == Qt::Key_Q && event->modifiers().testFlag(Qt::ControlModifier)) {
        close();
        return;
    }
    if (m_foco->tecla(event))
        return;
    QGraphicsView::keyPressEvent(event);
}

void Stage::closeEvent(QCloseEvent *event)
{
    if (!m_closing && onClose) {
        m_closing = true;
        onClose();
    }
    event->accept();
}

// Each piece is drawn through a pixmap, so that a piece that has not changed costs a copy rather
// than a fresh render: a full frame at 960 × 1600 goes from 30–100 ms to a few. Clips keep their
// looks' pictures themselves, shared between pieces (Art::paint); every other piece (texts,
// shapes) gets a pixmap of its own in window pixels, unless it covers the whole screen: that one
// would take as much memory as the window, and copying it costs about what drawing it does.
// A field being typed in is drawn afresh: it draws its cursor by inverting what lies beneath
// it, which a pixmap of its own does not hold, and the cursor would never show.
// Pieces join the scene from everywhere, so they are taken up here, before they are first drawn.
void Stage::cacheNewPieces()
{
    const QList<QGraphicsItem *> pieces = m_scene->items();
    for (QGraphicsItem *piece : pieces) {
        if (piece->cacheMode() != QGraphicsItem::NoCache || piece->boundingRect().isEmpty()
            || qobject_cast<Clip *>(piece->toGraphicsObject()) || piece->flags().testFlag(QGraphicsItem::ItemAcceptsInputMethod))
            continue;
        const QRectF area = piece->sceneBoundingRect();
        if (area.width() < kWidth || area.height() < kHeight) {
            piece->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
            if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(piece))
                redrawWholeOnRelayout(text);
        }
    }
}

// A text's layout reports each change made in place (letters inserted, the alignment changed)
// as a rectangle of INT_MAX by INT_MAX, which the text item passes on unclipped. Mapped to
// window pixels for the piece's pixmap that rectangle overflows, and the pixmap would keep its
// old picture. The whole pixmap is redrawn instead; a text costs little to draw again.
void Stage::redrawWholeOnRelayout(QGraphicsTextItem *text)
{
    connect(text->document()->documentLayout(), &QAbstractTextDocumentLayout::update, text, [text] { text->update(); });
}

bool Stage::focusNextPrevChild(bool) { return false; }

bool Stage::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if ((tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) && m_foco->tecla(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QGraphicsView::event(event);
}

void Stage::mousePressEvent(QMouseEvent *event)
{
    m_foco->esconde();
    QGraphicsView::mousePressEvent(event);
}

void Stage::paintEvent(QPaintEvent *event)
{
    m_foco->acompanha();
    cacheNewPieces();
    QGraphicsView::paintEvent(event);
    if (onPainted)
        onPainted();
}
