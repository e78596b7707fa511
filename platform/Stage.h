#pragma once

#include <QGraphicsView>
#include <functional>

class Foco;
class QGraphicsScene;
class QGraphicsTextItem;

// The window onto the 480 × 800 logical screen: scaled to fit with its aspect ratio kept,
// the spare room letterboxed. The device's back key and Escape reach `onBackKey`, which says
// whether the app took them.
class Stage : public QGraphicsView {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 800;

    explicit Stage(QWidget *parent = nullptr);

    QGraphicsScene *stageScene() const { return m_scene; }
    // The keyboard's ring over the buttons.
    Foco *foco() const { return m_foco; }
    // The largest window of the screen's shape that fits the given available area.
    static QSize fittingSize(const QSize &available);

    std::function<bool()> onBackKey;
    std::function<void()> onClose; // before the window closes, whichever way it is closed
    std::function<void()> onPainted; // after each frame has been painted

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Tab moves the ring over the buttons, not the focus between widgets (there is one), nor
    // into a field being typed in.
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fit();
    void cacheNewPieces();
    static void redrawWholeOnRelayout(QGraphicsTextItem *text);
    QGraphicsScene *m_scene;
    Foco *m_foco;
    bool m_closing = false;
};
