#pragma once

#include <QObject>

class QAbstractSlider;

// Keeps a failed seek from repeating itself. A press in a slider's channel
// pages it again and again until the button is released; when the page's
// seek fails, its error box takes the release, and the slider would go on
// paging (and failing) after the box is closed. Once told a seek failed, the
// guard holds every further change of that press back and ends the press;
// the student's next press or key on the slider is a new seek (a held
// key's repeats are not).
class SeekRepeatGuard : public QObject {
public:
    explicit SeekRepeatGuard(QAbstractSlider* slider);

    void seekFailed() { failed_ = true; }
    // True for a change that only repeats a press whose seek failed; the
    // slider's repeat is stopped then.
    bool holdBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractSlider* slider_;
    bool failed_ = false;
};
