#include "platform/TextInput.h"

#include "platform/TextField.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QStyleOptionGraphicsItem>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

TextInput::TextInput(int maxLength, qreal width, qreal pixelSize, const QColor &colour, QGraphicsItem *parent)
    : QGraphicsTextItem(parent), m_maxLength(maxLength), m_pixelSize(qRound(pixelSize))
{
    QFont font(appFontFamily());
    font.setPixelSize(qRound(pixelSize));
    font.setBold(true);
    setFont(font);
    setDefaultTextColor(colour);
    setTextWidth(width);
    QTextOption oneLine = document()->defaultTextOption();
    oneLine.setWrapMode(QTextOption::NoWrap);
    document()->setDefaultTextOption(oneLine);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor(document()).setBlockFormat(centred);
    // The input method's suggestions would put words into a name that the child never typed.
    setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // Connected last, so that the formatting above does not run aoMudar() during construction.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { aoMudar(); });
}

void TextInput::setText(const QString &text)
{
    setPlainText(limpo(text, m_maxLength));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor(document()).setBlockFormat(centred);
}

void TextInput::centreOn(QPointF at)
{
    // Remembered for cabe(), since a new font size changes the box's height and would shift the
    // line off this point.
    m_centro = at;
    const QRectF r = boundingRect();
    setPos(at - QPointF(r.width() / 2, r.height() / 2));
}

// The largest size up to the field's own at which the line fits its width.
void TextInput::cabe()
{
    QFont f = font();
    const int antes = f.pixelSize();
    const qreal room = textWidth() - 2 * document()->documentMargin();
    // Starting from the field's own size, not the current one, lets the letters grow again when
    // some are deleted.
    int size = m_pixelSize;
    f.setPixelSize(size);
    const qreal natural = QFontMetricsF(f).horizontalAdvance(text());
    if (natural > room)
        size = qMax(1, int(size * room / natural));
    f.setPixelSize(size);
    while (size > 1 && QFontMetricsF(f).horizontalAdvance(text()) > room)
        f.setPixelSize(--size);
    if (size == antes)
        return;
    setFont(f);
    if (m_centro)
        centreOn(*m_centro);
}

QString TextInput::limpo(const QString &text, int maxLength)
{
    QString out;
    int count = 0;
    for (int i = 0; i < text.size() && count < maxLength; ++i) {
        const QChar c = text.at(i);
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else {
            // A surrogate without its pair is no character: it shows as the replacement
            // character, and what follows it (a control, say) is judged on its own.
            out += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
        }
        ++count;
    }
    return out;
}

// The box drawn around the field already shows where to type, and the blinking cursor that
// the field has focus: the dashed frame of a focused text item would only be clutter.
void TextInput::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QStyleOptionGraphicsItem plain = *option;
    plain.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    QGraphicsTextItem::paint(painter, &plain, widget);
}

void TextInput::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (submitted)
            submitted();
        return;
    }
    // Passed on, a tab could replace selected text with a character that limpo() then removes.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return;
    QGraphicsTextItem::keyPressEvent(event);
}

void TextInput::focusInEvent(QFocusEvent *event)
{
    QGraphicsTextItem::focusInEvent(event);
    QGuiApplication::inputMethod()->show();
}

void TextInput::aoMudar()
{
    // setText() below changes the document and so re-enters here; without this, changed would run
    // before the cursor is back in place.
    if (m_aLimpar)
        return;
    const QString agora = toPlainText();
    const QString bom = limpo(agora, m_maxLength);
    if (bom != agora) {
        m_aLimpar = true;
        QTextCursor cursor = textCursor();
        // Setting the text sends the cursor to the start, so its place is saved, cut to the new
        // length: position 14 in a text shortened to 10 becomes 10.
        const int pos = qMin(cursor.position(), int(bom.size()));
        setText(bom);
        cursor = textCursor();
        cursor.setPosition(pos);
        setTextCursor(cursor);
        m_aLimpar = false;
    }
    cabe();
    if (changed)
        changed();
}
