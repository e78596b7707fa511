/*
 * Keeps a text item in place around an anchor point while its contents, font or width change. The
 * setters end in place(), which works out the position from the current bounding box; new contents
 * and alignment go through relayout() first. shrinkToHeight() and fitInside() search by trial,
 * setting a smaller font and measuring the real layout each time.
 */
#include "platform/TextField.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

QString appFontFamily()
{
    // Looked up once, at the first call: the embedded font must be registered before that, or the
    // fallback stays for the whole run.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        return families.contains(QStringLiteral("Andika")) ? QStringLiteral("Andika") : QStringLiteral("sans-serif");
    }();
    return family;
}

TextField::TextField(qreal pixelSize, const QColor &colour, QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
{
    QFont font(appFontFamily());
    font.setPixelSize(qRound(pixelSize));
    setFont(font);
    setDefaultTextColor(colour);
    document()->setDocumentMargin(2);
    // Presses pass through to whatever item lies beneath the text.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void TextField::setAnchor(Anchor anchor, const QPointF &at)
{
    m_anchor = anchor;
    m_at = at;
    place();
}

void TextField::setWrapWidth(qreal width)
{
    setTextWidth(width > 0 ? width : -1);
    place();
}

void TextField::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    place();
}

void TextField::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    relayout();
}

// The base function is not virtual, so a call through a QGraphicsTextItem pointer skips the
// realignment and the repositioning.
void TextField::setPlainText(const QString &text)
{
    QGraphicsTextItem::setPlainText(text);
    relayout();
}

void TextField::setHtml(const QString &html)
{
    QGraphicsTextItem::setHtml(html);
    relayout();
}

void TextField::shrinkToHeight(qreal maxHeight, int minPixelSize)
{
    QFont f = font();
    // boundingRect() leaves scale() out, so the limit applies to the unscaled height. A text still
    // too tall at the smallest size stays that way.
    while (boundingRect().height() > maxHeight && f.pixelSize() > minPixelSize) {
        f.setPixelSize(f.pixelSize() - 1);
        setFont(f);
    }
    place();
}

void TextField::fitInside(const QPainterPath &shape, int minOneLine, int minPixelSize)
{
    m_anchor = Anchor::Centre;
    m_at = shape.boundingRect().center();
    // Positions the text before measuring, because lineRects() answers in the parent's
    // coordinates.
    const auto fits = [&] {
        place();
        const QList<QRectF> lines = lineRects();
        return std::all_of(lines.begin(), lines.end(), [&](const QRectF &r) { return shape.contains(r); });
    };
    QFont f = font();
    const auto setSize = [&](int size) {
        f.setPixelSize(size);
        setFont(f);
    };
    setTextWidth(-1);
    // Starts from the current font size, so a second call never enlarges what an earlier one
    // shrank.
    for (int size = f.pixelSize(); size >= minOneLine; --size) {
        setSize(size);
        if (fits())
            return;
    }
    // Lines as wide as the shape would poke out of its rounded ends: narrower ones may not.
    QTextOption wrap = document()->defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(wrap);
    const qreal widest = shape.boundingRect().width();
    for (int size = minOneLine; size >= minPixelSize; --size) {
        setSize(size);
        // A shape 120 wide is tried at 120, 114 and so on down to 60 before the font loses a
        // pixel.
        for (qreal width = widest; width >= widest / 2; width -= 6) {
            setTextWidth(width);
            if (fits())
                return;
        }
    }
    // No width worked even at the last size tried: the text keeps that size at full width, and its
    // lines may leave the shape.
    setTextWidth(widest);
    place();
}

QList<QRectF> TextField::lineRects() const
{
    QList<QRectF> out;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            out << mapRectToParent(layout->lineAt(i).naturalTextRect().translated(layout->position()));
    }
    return out;
}

// New text comes without the alignment, which lives in the text's own blocks; anything else
// only moves the field. Each pass lays the text out again, and a carousel of a thousand players
// makes a thousand name fields.
void TextField::relayout()
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(m_alignment);
    cursor.mergeBlockFormat(format);
    place();
}

void TextField::place()
{
    // The position is in the parent's coordinates, so the size must include the scale: a 100 × 20
    // text at scale 0.5 centred on (200, 100) goes to (175, 95). setScale() does not come through
    // here, so the anchor has to be set again after it.
    const QSizeF r = boundingRect().size() * scale();
    switch (m_anchor) {
    case Anchor::Centre:
        setPos(m_at - QPointF(r.width() / 2, r.height() / 2));
        break;
    case Anchor::TopCentre:
        setPos(m_at - QPointF(r.width() / 2, 0));
        break;
    case Anchor::TopLeft:
        setPos(m_at);
        break;
    case Anchor::Left:
        setPos(m_at - QPointF(0, r.height() / 2));
        break;
    }
}
