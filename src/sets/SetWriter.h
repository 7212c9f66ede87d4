#pragma once

#include "sets/SetContent.h"

#include <QString>
#include <QStringList>
#include <functional>

// Puts a question set into a question folder whole or not at all. Every
// file is written aside in a hidden folder ".NAME-XXXXXX" inside the
// question folder, and every file of the old set is kept there too. The
// question file is the commit point: the old one is taken away first, the
// MIDI files are moved in, and the new question file comes last, so a
// question file never names a MIDI file of another run. A run that fails
// puts the old set back; a run that is killed leaves its hidden folder, and
// the next run of the name puts the old set back from it (or, when the new
// question file was already in, removes the old set's remaining files) and
// removes it. One run at a time per name: install holds the set's FileLock
// from its checks until the set is in. Files of an older set of the same
// name are replaced only when asked, and those the new set no longer has
// are removed after it is in. Nothing outside the question folder is
// touched, and no file that is not the set's.
class SetWriter {
public:
    struct Result {
        QStringList written;   // file names, the question file last
        QStringList removed;   // the old set's files the new one has not
        QStringList warnings;  // old files that could not be removed
    };

    // questionFolder: the folder of question files (…/ChordQuests); the
    // name must be one SetName accepts. warn hears of what a run leaves
    // alone and the user may want to look at.
    SetWriter(const QString& questionFolder, const QString& name, std::function<void(const QString&)> warn = {});

    // The files of a set of this name already in the folder.
    QStringList existing() const;
    // Raises std::runtime_error when a set of the name is there and
    // replace is off, or when a file of the set's names is not a plain file
    // (a folder or a link).
    void checkTargets(bool replace) const;
    // Asked under the set's lock, once a killed run's files are put right,
    // when a set of the name is there: an empty text lets it be replaced,
    // any other is the error install fails with, nothing changed.
    using ReplaceCheck = std::function<QString()>;

    // Creates the question folder when missing. Raises std::runtime_error
    // naming the file or folder that failed, having undone every step.
    Result install(const SetContent& content, bool replace, const ReplaceCheck& mayReplace = {}) const;
    // What install does first: under the set's lock, finishes or undoes
    // what a killed run of this name left, and removes its hidden folder.
    // A hidden folder of the name that is not the user's own (another
    // user's, one others could write to, or one holding anything but the
    // set's files: a link, a file of another name) is left alone, with a
    // warning.
    void recoverLeftovers() const;

    // Test seam: the process kills itself just before its change-th change
    // to the question folder (a link, rename or removal), counted from 1
    // from this call; 0 never.
    static void killBeforeChange(int change);

private:
    QString path(const QString& fileName) const;
    QStringList leftovers() const;  // hidden folders of killed runs, by name
    // Why the hidden folder is not what this user's killed run left, or an
    // empty text.
    QString notOwnLeftover(const QString& aside) const;
    void recover() const;
    void rollBack(const QString& aside) const;
    void rollForward() const;

    QString folder_;
    QString name_;
    std::function<void(const QString&)> warn_;
};
