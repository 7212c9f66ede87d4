#pragma once

#include <QString>

// Where the program reads its course and help, and where it writes.
//
// Run from its build folder, everything lives in the folder Zav_Music
// beside the executable: the course in Zav_Music/ChordQuests, the help
// document, and the score files.
//
// Installed (under a prefix P, the executable in P/bin), the course and the
// help are read from P/share/vorelle, which students cannot write; score
// files and teachers' own question sets go to the user's data folder
// (~/.local/share/Vorelle, as QStandardPaths names it), created on first
// use.
struct InstallLayout {
    QString dataFolder;   // ChordQuests/ of the course and "Chord Help.pdf"
    QString userFolder;   // score files, and ChordQuests/ of one's own sets
    bool installed = false;

    // The layout for an executable in appDir; userDataFolder is the user's
    // writable data folder for the program.
    static InstallLayout forExecutable(const QString& appDir, const QString& userDataFolder);
    // The layout of the running program (needs the application object and
    // its name set).
    static InstallLayout current();

    // The question folder inside either folder, with a trailing separator.
    static QString questionFolder(const QString& folder);
};
