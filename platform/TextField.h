#pragma once

#include <QGraphicsTextItem>
#include <QPainterPath>

// A text that sizes itself to its content, in the app's font. Anchored at its centre, its top
// centre or its top left, so that it grows the way its screen expects when the text changes.
class TextField : public QGraphicsTextItem {
public:
    enum class Anchor { Centre, TopCentre, TopLeft, Left };

    TextField(qreal pixelSize, const QColor &colour, QGraphicsItem *parent = nullptr);

    void setAnchor(Anchor anchor, const QPointF &at);
    // Wraps at this width (0: one line, as wide as the text).
    void setWrapWidth(qreal width);
    void setBold(bool bold);
    void setAlignment(Qt::Alignment alignment);
    void setPlainText(const QString &text);
    void setHtml(const QString &html);
    // Makes the font smaller, down to `minPixelSize`, until the wrapped text is no taller than
    // `maxHeight`: a long name in a small box takes a third line nowhere.
    void shrinkToHeight(qreal maxHeight, int minPixelSize);
    // Centres the text in `shape` (in the parent's coordinates) and makes it fit there: on one
    // line, drawn smaller down to `minOneLine`; failing that on as many lines as the shape
    // holds, smaller again down to `minPixelSize`. Every line stays inside the shape, its
    // rounded ends included, so that any name fits the pill of its card.
    void fitInside(const QPainterPath &shape, int minOneLine, int minPixelSize);
    // The lines as they stand, each as the rectangle its letters take, in the parent's coordinates.
    QList<QRectF> lineRects() const;
    QString plain() const { return toPlainText(); }

private:
    void relayout();
    void place();

    Anchor m_anchor = Anchor::TopLeft;
    QPointF m_at;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

// The app's font family: Andika when it is embedded, the system sans otherwise.
QString appFontFamily();
