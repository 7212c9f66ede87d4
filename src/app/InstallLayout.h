#pragma once

#include <QString>

// Where the program reads its course and help, and where it writes.
//
// Run from its build folder, the course (Zav_Music/ChordQuests), the help
// document and the score files live in the folder Zav_Music beside the
// executable, which a whole lab may share.
//
// Installed (under a prefix P, the executable in P/bin), the course and the
// help are read from P/share/vorelle, which students cannot write; score
// files and teachers' own question sets go to the user's data folder
// ($XDG_DATA_HOME/Vorelle when that is an absolute path, else
// ~/.local/share/Vorelle, the home folder taken from the account when HOME
// is not set), created on first use, readable by the user alone (0700).
// Links in that folder are not followed when a file is written (see
// CheckedFile): the program treats every folder it writes in as one others
// might share.
//
// The progress record and the weak-spot set are the student's alone: they
// live in the user's data folder in both layouts (privateFolder), never in
// a folder a class shares.
struct InstallLayout {
    QString dataFolder;     // ChordQuests/ of the course and "Chord Help.pdf"
    QString userFolder;     // score files, and ChordQuests/ of one's own sets
    QString privateFolder;  // the progress record, and ChordQuests/ of the weak-spot set; empty: no home known
    bool installed = false;

    // The layout for an executable in appDir; userDataFolder is the user's
    // writable data folder for the program.
    static InstallLayout forExecutable(const QString& appDir, const QString& userDataFolder);
    // The layout of the running program (needs the application object).
    static InstallLayout current();
    // The user's data folder. Named here rather than after the running
    // application, so that the program and the teachers' command agree on it
    // whatever their application names. Empty when no home folder is known.
    static QString userDataFolder();

    // The question folder inside either folder, with a trailing separator.
    static QString questionFolder(const QString& folder);
    // Whether a question folder holds a set (a .zav file).
    static bool hasQuestionSets(const QString& questionFolder);
    // Makes the folder when it is missing (0700, less the umask); throws
    // std::runtime_error naming it and saying why when it cannot be made, or
    // when it is empty (no home folder known).
    static void makeFolder(const QString& folder);
};
