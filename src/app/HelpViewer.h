#pragma once

#include <QString>

// Opens the help document with the desktop's PDF viewer, and says what to
// do when there is none.
//
// The desktop's launcher (xdg-open) reports success once it has started,
// even when it then finds no program for the document and gives up with a
// line on standard error; so before launching, the viewer registered for
// PDF documents is asked for (xdg-mime), and without one the document is
// not handed on.
class HelpViewer {
public:
    // The help document to open in the install folder for a language of
    // the program ("de", "fr", ...): "Chord Help.de.pdf" where it is there,
    // and the English "Chord Help.pdf" for English, for a language with no
    // translated document, and for anything that is not a language code.
    static QString documentFor(const QString& installFolder, const QString& language);
    // True when a viewer was asked to show the document.
    static bool open(const QString& documentPath);
    // The message for a document that could not be opened: its full path,
    // and how to get a viewer (or, when the file itself is missing, that).
    static QString failureText(const QString& documentPath);
};
