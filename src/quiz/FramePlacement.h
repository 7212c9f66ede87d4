#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>

class QWidget;

// Puts a window's frame, title bar and border included, at a point of the
// screen, as a window's position is meant where the program names one.
//
// The toolkit places a window by its client area once the window exists,
// and a window manager draws its frame only after the window is shown, so
// the frame's size is known too late to place it by. On each first show the
// window is placed by the best margins known then (its own from an earlier
// showing, else its owner's, which the same window manager framed), and
// once the window is painted, its frame stands, and the margins it really
// got differ, it is placed again by those.
class FramePlacement : public QObject {
public:
    // Watches `window` (whose child it becomes) and places it when it is
    // next shown; after that the window stays where it is, or where the
    // user drags it.
    FramePlacement(QWidget* window, QPoint frameTopLeft);

    // The client area's top-left corner that puts the frame's at
    // frameTopLeft, for a window whose frame has these margins.
    static QPoint clientTopLeft(QPoint frameTopLeft, const QMargins& margins);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBy(const QMargins& margins);
    QMargins ownMargins() const;
    QMargins guessedMargins() const;

    QWidget* window_;
    QPoint frame_;
    enum class Stage { Waiting, Shown, Placed } stage_ = Stage::Waiting;
    QMargins used_;
};
