#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

// A push button drawn from pictures: a black capsule face with a caption,
// raised with a drop shadow or pressed without it, on grey or white. It
// takes the focus, can be its window's default (Enter) or cancel (Escape)
// button, answers to its caption's access character, and hands its
// ModalResult to a modal dialog it stands on. Its height is always 41.
class TQuibButton1 : public QWidget {
    Q_OBJECT
public:
    enum TButtonState { bsOff, bsOn };
    enum TButtonStyle { bsOnGray, bsOnWhite };
    static constexpr int kHeight = 41;

    explicit TQuibButton1(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    bool Default() const { return default_; }
    void setDefault(bool on);
    bool Cancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }
    int ModalResult() const { return modalResult_; }
    void setModalResult(int r) { modalResult_ = r; }
    TButtonState Status() const { return status_; }
    // Also ends any mouse tracking.
    void setStatus(TButtonState s);
    TButtonStyle Style() const { return style_; }
    void setStyle(TButtonStyle s);
    QColor FontColor() const { return fontColor_; }
    void setFontColor(const QColor& c);

    // Passes ModalResult to a modal dialog it stands on (which then closes),
    // then emits clicked().
    void Click();

    // The character after a single ampersand of the caption, or a null QChar.
    static QChar accessChar(const QString& caption);
    // The four face pictures, 37 x 41, at index Status * 2 + Style.
    static const QImage& picture(int index);

signals:
    void clicked();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Enter, Escape or the access character that nobody else took; true
    // when the button clicked.
    bool dialogKey(QKeyEvent* k);
    bool canTakeFocus() const;
    // 0 <= x <= width and 0 <= y <= height: the row and column just past
    // the edges count as inside.
    bool inside(const QPoint& p) const;
    void watchWindow();
    void syncFocusFlag();
    void grabAccessShortcut();

    QString caption_;
    bool focusFlag_ = false;
    bool spaceDown_ = false;  // Space went down on the focused button
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
    TButtonState status_ = bsOff;
    TButtonStyle style_ = bsOnGray;
    bool tracking_ = false;
    QColor fontColor_{255, 255, 0};
    QPointer<QWidget> watched_;
    int shortcutId_ = 0;
};
