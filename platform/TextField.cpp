#include "TextField.h"

#include <QFontDatabase>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

QString appFontFamily()
{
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
    while (boundingRect().height() > maxHeight && f.pixelSize() > minPixelSize) {
        f.setPixelSize(f.pixelSize() - 1);
        setFont(f);
    }
    place();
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
