#pragma once

#include "notation/ScoreOptions.h"
#include "notation/ScoreSheet.h"
#include "notation/ScoreWindow.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QAction;
class TfrmFilePlayer;

// "Show the Music", the last item of the menu Listen (key M, where the
// aids' keys work): after Check Answer, the question's score in a window of
// its own, each wrong bar framed in red. A bar clicked there (or chosen
// from the keyboard) is played as Hear This Bar plays it, the voices the
// score brings out louder. The window goes whenever the solution row does
// (Hide Answer, another question, file or answer mode).
class MusicAid : public QObject {
    Q_OBJECT
public:
    // Adds the item to the window's menu Listen; belongs to the window.
    explicit MusicAid(TfrmFilePlayer& window);

    QAction* ShowMusic = nullptr;

    void ShowMusicClick();
    // The score as shown, with the title and the answer, on the default
    // printer; into a PDF or PNG file the save dialog names.
    void PrintMusicClick();
    void SaveMusicClick();
    // The window's music names changed: the score shown takes them.
    void namesChanged();
    // Made on first use: the opening window has none.
    ScoreWindow* scoreWindow() const { return score_.data(); }

    // The bars (from 0) the check found wrong: the answered cell is not the
    // solution's; the first chord is not scored.
    std::vector<int> wrongBars() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void playBar(int bar, const ScoreOptions& options);
    ScoreSheet sheet() const;

    TfrmFilePlayer& w_;
    // The solution row, compared by address only: its hiding also comes
    // while the window is being destroyed.
    const QObject* solution_;
    QPointer<ScoreWindow> score_;  // a child of the window
};
