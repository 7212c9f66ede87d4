#pragma once

#include <QObject>
#include <array>

class QWidget;
class TGradButton;

// The figure row of a figured question file: six small buttons for the
// figures (6, 6/4, 7, 6/5, 4/3, 4/2) and "of", the applied step, in a
// column between the chord buttons and the boxes at the right. A file of
// plain symbols never shows it, so the window stays as it always was.
// Qualities mode disables it: a figure changes nothing a quality shows.
class FigureRow : public QObject {
    Q_OBJECT
public:
    static constexpr int kFigures = 6;

    // Its buttons on the window's client area, at their design places.
    explicit FigureRow(QWidget* client);

    TGradButton* figureButton(int figure) const { return figures_[size_t(figure)]; }
    TGradButton* appliedButton() const { return applied_; }

    void setFileUsesFigures(bool on);
    void setQualities(bool on);

signals:
    void figurePressed(int figure);
    void appliedPressed();

private:
    void apply();

    std::array<TGradButton*, kFigures> figures_{};
    TGradButton* applied_ = nullptr;
    bool shown_ = false;
    bool qualities_ = false;
};
