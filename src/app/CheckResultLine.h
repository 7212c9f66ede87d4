#pragma once

#include "l10n/SourceText.h"
#include <QLabel>
#include <QStringList>

// What Check Answer found, in words, for the eye: the score, the wrong bars,
// and for each what was answered and what it was, with chords as the answer
// rows write them. It stands in the empty top of the player's frame while
// the solution is shown and goes with it: whatever hides the solution (Hide
// Answer, another question, file or answer mode) clears it. A sentence too
// long for its place shows its first clauses and an ellipsis; the tip holds
// the whole of it and the note that the first chord is not scored.
//
// A screen reader is told the same by the window's own message after a
// check; this line adds nothing to what it hears.
class CheckResultLine : public QLabel {
public:
    // frame: the player's frame, where the line stands; solution: the
    // solution row, whose hiding clears the line.
    CheckResultLine(QWidget* frame, QWidget* solution);

    void showResult(const QStringList& clauses);
    // The whole sentence shown, however much of it fits.
    QString sentence() const { return sentence_; }

    static constexpr SourceText kFirstChordNote{
        "CheckResultLine", QT_TRANSLATE_NOOP("CheckResultLine", "The first chord sets the key and is not scored.")};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();
    void clearResult();

    QWidget* solution_;
    QStringList clauses_;
    QString sentence_;
};
