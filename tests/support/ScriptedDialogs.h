#pragma once

#include "app/Dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <variant>
#include <vector>

// Answers every modal box from a queue and records what it was shown. A box
// with no answer queued fails the running test with the box's text.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum class What { Message, Input, OpenFile, Modal, SaveFile } what;
        Message message;   // for What::Message
        Input input;       // for What::Input
        OpenFile open;     // for What::OpenFile
        SaveFile save{};   // for What::SaveFile
    };

    // Queue answers, consumed in order by whichever dialog comes next.
    ScriptedDialogs& press(int button);                       // a message box
    ScriptedDialogs& type(const QString& text);               // an input box: OK with text
    ScriptedDialogs& cancel();                                // an input or file dialog: Cancel
    ScriptedDialogs& choose(const QString& path);             // a file dialog
    ScriptedDialogs& closeModal(std::function<void(QDialog&)> whileOpen = {});  // a modal window

    int message(const Message& m) override;
    std::optional<QString> input(const Input& in) override;
    std::optional<QString> openFile(const OpenFile& f) override;
    std::optional<QString> saveFile(const SaveFile& f) override;
    void showModal(QDialog& window) override;

    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of the message boxes shown, in order.
    QStringList messageTexts() const;
    const Message& lastMessage() const;
    bool allAnswersUsed() const { return answers_.empty(); }
    void clear() { shown_.clear(); answers_.clear(); }

private:
    struct Press { int button; };
    struct Type { QString text; };
    struct Cancel {};
    struct Choose { QString path; };
    struct CloseModal { std::function<void(QDialog&)> whileOpen; };
    using Answer = std::variant<Press, Type, Cancel, Choose, CloseModal>;

    template <class T> T take(const QString& what);

    std::deque<Answer> answers_;
    std::vector<Shown> shown_;
};
