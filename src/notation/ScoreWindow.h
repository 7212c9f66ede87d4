#pragma once

#include "notation/ScoreModel.h"
#include "notation/ScoreOptions.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class ScoreBarView;

// The window the score of a checked question stands in: the score, whose
// bars play when clicked (or chosen from the keyboard), and the teacher's
// options under it. It is a window of its own over the main window, so
// that nothing of the main window moves to make room for it.
class ScoreWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScoreWindow(QWidget* owner);

    void showScore(const QString& title, const Score::Model& model);
    ScoreBarView* view() const { return view_; }
    ScoreOptions options() const;

    QCheckBox* StrongBass = nullptr;
    QCheckBox* StrongSoprano = nullptr;
    QCheckBox* HideInner = nullptr;
    QPushButton* PrintMusic = nullptr;
    QPushButton* SaveMusic = nullptr;

signals:
    // A bar to be played, from 0, with the options it is played with.
    void barChosen(int bar, const ScoreOptions& options);
    void printClicked();
    void saveClicked();

protected:
    // Escape closes it, as it does a box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScoreBarView* view_ = nullptr;
};
