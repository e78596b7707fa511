#pragma once

#include <QGraphicsTextItem>
#include <functional>
#include <optional>

// A one-line field that a child types into, with a physical keyboard or the platform's input
// method: at most `maxLength` characters, never a line break or another control character,
// centred in a box of fixed width. A line too wide for the box is drawn smaller until it fits.
class TextInput : public QGraphicsTextItem {
public:
    TextInput(int maxLength, qreal width, qreal pixelSize, const QColor &colour, QGraphicsItem *parent = nullptr);

    // Runs after every change of the text, typed or set.
    std::function<void()> changed;
    // Runs on Return or Enter.
    std::function<void()> submitted;

    QString text() const { return toPlainText(); }
    void setText(const QString &text);
    // Centres the line on this point, whatever its size.
    void centreOn(QPointF at);

    // What may stand in such a field: the text without control characters, cut to `maxLength`
    // characters (never inside a surrogate pair).
    static QString limpo(const QString &text, int maxLength);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void aoMudar();
    void cabe();

    int m_maxLength;
    int m_pixelSize;
    std::optional<QPointF> m_centro;
    bool m_aLimpar = false;
};
