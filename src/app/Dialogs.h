#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

class QDialog;

// Every modal box, input box and file dialog of the program goes through
// this interface, so that tests can answer them without a person.
class Dialogs {
public:
    enum Button { NoButton = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8, Retry = 16 };
    enum class Kind { Plain, Information, Warning, Confirmation, Error };

    struct Message {
        Kind kind = Kind::Plain;
        QString caption;  // empty: the platform's caption for the kind
        QString text;
        int buttons = Ok;                  // a set of Button values
        std::optional<QPoint> position;    // the frame's top-left corner on the screen
    };

    struct Input {
        QString caption;
        QString prompt;
        QString text;  // pre-filled
    };

    // A folder offered in the file dialog's side bar under a name in words.
    struct Place {
        QString folder;
        QString name;
    };

    struct OpenFile {
        QString filter;          // "ZAV files (*.zav)" style
        QString initialFolder;
        QString currentFile;     // offered as the chosen name
        QList<Place> places;     // besides the desktop's own
    };

    struct SaveFile {
        QString caption;
        QString filter;          // "PDF files (*.pdf);;PNG pictures (*.png)" style
        QString initialFolder;
        QString currentFile;     // offered as the name
    };

    virtual ~Dialogs() = default;
    // The button pressed, or NoButton when the box was closed otherwise.
    virtual int message(const Message& m) = 0;
    // The text on OK, nothing on Cancel.
    virtual std::optional<QString> input(const Input& in) = 0;
    // The chosen path, nothing on Cancel.
    virtual std::optional<QString> openFile(const OpenFile& f) = 0;
    // The path to save to, nothing on Cancel; an existing file is confirmed
    // by the dialog. A dialog that offers no saving answers Cancel.
    virtual std::optional<QString> saveFile(const SaveFile&) { return std::nullopt; }
    // Shows a secondary window modally and returns when it is closed.
    virtual void showModal(QDialog& window) = 0;
};
