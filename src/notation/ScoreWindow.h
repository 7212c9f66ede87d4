#pragma once

#include "notation/ScoreModel.h"
#include "notation/ScoreNames.h"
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

    // The title as the program writes it; the window names its key, and
    // the score its numerals and pitches, as `names` does.
    void showScore(const QString& title, const Score::Model& model, const ScoreNames& names = {});
    // Other music names for the score shown: its bar and focus stay.
    void setNames(const ScoreNames& names);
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
    QString title_;  // the program's own
};
