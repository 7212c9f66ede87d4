/*
 * Stands in for the person at the program's dialogs. A test queues answers first; each dialog the
 * program then opens is recorded in shown_ and takes the answer at the front of the queue. Order
 * matters, since an answer of the wrong kind counts as no answer: the test fails and an exception
 * leaves the dialog call.
 */
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// Thrown through the program's handler when a dialog came unexpectedly, so
// the command stops where a person would have been asked.
struct UnexpectedDialog : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}

ScriptedDialogs& ScriptedDialogs::press(int button) { answers_.push_back(Press{button}); return *this; }
ScriptedDialogs& ScriptedDialogs::type(const QString& text) { answers_.push_back(Type{text}); return *this; }
ScriptedDialogs& ScriptedDialogs::cancel() { answers_.push_back(Cancel{}); return *this; }
ScriptedDialogs& ScriptedDialogs::choose(const QString& path) { answers_.push_back(Choose{path}); return *this; }
ScriptedDialogs& ScriptedDialogs::closeModal(std::function<void(QDialog&)> whileOpen)
{
    answers_.push_back(CloseModal{std::move(whileOpen)});
    return *this;
}

template <class T>
T ScriptedDialogs::take(const QString& what)
{
    // A mismatched answer stays in the queue, so allAnswersUsed() is false afterwards.
    if (answers_.empty() || !std::holds_alternative<T>(answers_.front())) {
        ADD_FAILURE() << "unexpected dialog: " << what.toStdString();
        throw UnexpectedDialog("unexpected dialog: " + what.toStdString());
    }
    // Copied out before the pop, which destroys the element at the front.
    T answer = std::get<T>(answers_.front());
    answers_.pop_front();
    return answer;
}

int ScriptedDialogs::message(const Message& m)
{
    Shown s{Shown::What::Message, m, {}, {}};
    // Recorded before an answer is sought, so a box that came unexpectedly still appears in
    // shown().
    shown_.push_back(s);
    return take<Press>(m.text).button;
}

std::optional<QString> ScriptedDialogs::input(const Input& in)
{
    shown_.push_back(Shown{Shown::What::Input, {}, in, {}});
    const QString what = QStringLiteral("input box: ") + in.prompt;
    // Cancel is looked for first because take<Type> would report it as an unexpected dialog.
    if (!answers_.empty() && std::holds_alternative<Cancel>(answers_.front())) {
        answers_.pop_front();
        return std::nullopt;
    }
    return take<Type>(what).text;
}

std::optional<QString> ScriptedDialogs::openFile(const OpenFile& f)
{
    shown_.push_back(Shown{Shown::What::OpenFile, {}, {}, f});
    if (!answers_.empty() && std::holds_alternative<Cancel>(answers_.front())) {
        answers_.pop_front();
        return std::nullopt;
    }
    return take<Choose>(QStringLiteral("file dialog")).path;
}

std::optional<QString> ScriptedDialogs::saveFile(const SaveFile& f)
{
    shown_.push_back(Shown{Shown::What::SaveFile, {}, {}, {}, f});
    if (!answers_.empty() && std::holds_alternative<Cancel>(answers_.front())) {
        answers_.pop_front();
        return std::nullopt;
    }
    return take<Choose>(QStringLiteral("save dialog")).path;
}

void ScriptedDialogs::showModal(QDialog& window)
{
    shown_.push_back(Shown{Shown::What::Modal, {}, {}, {}});
    // The answer has left the queue before the callback runs, so a dialog opened from inside the
    // callback takes the next one. The window itself is never executed here: without a callback
    // the call returns at once.
    auto answer = take<CloseModal>(QStringLiteral("modal window ") + window.windowTitle());
    if (answer.whileOpen)
        answer.whileOpen(window);
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const auto& s : shown_)
        if (s.what == Shown::What::Message)
            texts << s.message.text;
    return texts;
}

const Dialogs::Message& ScriptedDialogs::lastMessage() const
{
    // Searches from the newest entry back, passing over other kinds of dialog. The reference
    // points into shown_, so it holds only until another dialog is recorded or clear() is called.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (it->what == Shown::What::Message)
            return it->message;
    throw std::logic_error("no message box was shown");
}
