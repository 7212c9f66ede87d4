#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A flat push button without keyboard focus, painted with a vertical
// gradient from GradColor to FaceColor, a black border and a bevel.
class TGradButton : public QWidget {
    Q_OBJECT
public:
    explicit TGradButton(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    QColor FontColor() const { return fontColor_; }
    void setFontColor(const QColor& c);

    QColor GradColor() const { return gradColor_; }
    void setGradColor(const QColor& c);
    QColor FaceColor() const { return faceColor_; }
    void setFaceColor(const QColor& c);
    QColor HighlightColor() const { return highlightColor_; }
    void setHighlightColor(const QColor& c);
    QColor ShadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& c);
    int BevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int w);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    // -1 centres the caption; 0 puts it on the bottom edge.
    int Margin() const { return margin_; }
    void setMargin(int m);

    // Grouped buttons (GroupIndex not 0) stay down after a click and let
    // the others of their group up; without a group Down stays off.
    int GroupIndex() const { return groupIndex_; }
    void setGroupIndex(int g);
    bool AllowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool on) { allowAllUp_ = on; }
    bool Down() const { return down_; }
    void setDown(bool on);

    // The left button is held down over the button.
    bool isPressed() const { return pressed_; }

    // What a mouse click on the button does; nothing while it is disabled
    // or hidden, where no mouse can reach it.
    void Click();

    int paintCount() const { return paintCount_; }
    int gradientFillCount() const { return fillCount_; }
    // The picture the face shows at the button's present size and colours.
    const QImage& gradientPicture() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QSize faceSize() const;
    void refill() const;
    void ensurePicture() const;
    void emitClick();  // the click itself, wherever it came from
    void releaseGroup();
    // Left of the right edge, above or on the bottom edge (the base
    // button's own test, one row more generous at the bottom).
    bool inside(const QPoint& p) const;

    QString caption_;
    QColor fontColor_{Qt::white};
    QColor gradColor_{0, 0, 255};
    QColor faceColor_{Qt::black};
    QColor highlightColor_{Qt::white};
    QColor shadowColor_{Qt::black};
    int bevelWidth_ = 1;
    int borderWidth_ = 1;
    int margin_ = -1;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    // Made when first painted or asked for (ensurePicture()).
    mutable QImage picture_;
    mutable QSize pictureSize_;  // the face size the picture was made for
    mutable bool pictureStale_ = true;  // the colours changed since it was made
    int paintCount_ = 0;
    mutable int fillCount_ = 0;
};
