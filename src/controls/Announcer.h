#pragma once

#include <QWidget>

// Speaks a short message through the screen reader: the outcome of an
// action that changes things away from the focus (the score after checking,
// the next question's title), which a screen reader does not read by
// itself. It shows nothing on the screen; to the accessibility bus it is a
// notification whose name is the message, shown anew for each message,
// which is what screen readers read out as it appears.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Tells the message; an empty one says nothing.
    void say(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};
