#pragma once

#include "SetContent.h"

#include <QString>
#include <QStringList>

// Puts a question set into a question folder whole or not at all: every
// file is written aside in a temporary folder inside the question folder,
// then moved in, the MIDI files first and the question file last, so the
// question file never names a MIDI file that is not there. Files of an
// older set of the same name are replaced only when asked, and those the
// new set no longer has are removed after it is in. Nothing outside the
// question folder is touched, and no file that is not the set's.
class SetWriter {
public:
    struct Result {
        QStringList written;   // file names, the question file last
        QStringList removed;   // the old set's files the new one has not
        QStringList warnings;  // old files that could not be removed
    };

    // questionFolder: the folder of question files (…/ChordQuests); the
    // name must be one SetName accepts.
    SetWriter(const QString& questionFolder, const QString& name);

    // The files of a set of this name already in the folder.
    QStringList existing() const;
    // Raises std::runtime_error when a set of the name is there and
    // replace is off, or when a file of the set's names is not a plain file
    // (a folder or a link).
    void checkTargets(bool replace) const;
    // Creates the question folder when missing. Raises std::runtime_error
    // naming the file or folder that failed, having undone every step.
    Result install(const SetContent& content, bool replace) const;

private:
    QString path(const QString& fileName) const;

    QString folder_;
    QString name_;
};
