#pragma once

#include "quiz/FontSetting.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Score files on disk: the student's name as a file name, reading, writing
// without ever leaving a half-written file, and the hidden and read-only
// attributes the program keeps them in between its writes.
namespace ScoreFile {

// Refuses (std::runtime_error with a message for the student) a name that
// cannot be a file name of its own in the installation folder: empty, "."
// or "..", holding '/', '\' or a control character, or longer in UTF-8
// than longestName bytes. Anything else is used exactly as typed.
void validateStudentName(const QString& name, qsizetype longestName);
// The most bytes a name may take in the folder: its file system's limit for
// one file name, less ".rtf" and what the new file written beside the score
// file adds to its name.
qsizetype longestStudentName(const QString& folder);
// folder + "/" + name + ".rtf" for a name valid in that folder.
QString pathFor(const QString& folder, const QString& studentName);

// The whole file; "Cannot open file ..." when it cannot be read (a
// symbolic link is not read: the folder may be shared). Reading leaves the
// attributes as they are.
QByteArray read(const QString& path);

// Writes a new file beside the target and puts it in the target's place
// (CheckedFile), so a failure or a crash leaves the previous file whole; a
// read-only target is made writable first. The hidden listing is by name and
// keeps naming the file. "Cannot create file ..." with the reason when it
// fails, and before anything is written when the file would be larger than
// the program reads. A symbolic link is refused (CheckedFile).
void writeAtomically(const QString& path, const QByteArray& bytes);

// Writes the lines as RTF in the font, under the file's FileLock, and
// returns the lines written. base is what the file held when the lines were
// taken from it (none: they replace whatever is there). When another
// program has changed the file since, and the lines only add to base, the
// added lines go after the file's present lines, so two programs recording
// for one student at once both keep theirs.
QStringList save(const QString& path, const std::optional<QStringList>& base, const QStringList& lines,
                 const FontSetting& font);

// Sets both attributes, ignoring failures.
void setAttributes(const QString& path, bool hidden, bool readOnly);

}
