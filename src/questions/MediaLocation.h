#pragma once

#include <QString>
#include <QStringList>

// Where a question's MIDI file is found. A question file names its MIDI
// files by name alone; they are looked for, in this order:
//   1. beside the question file that was opened (a set handed out in a
//      shared folder, or copied anywhere, travels with its MIDI files);
//   2. in the user's own question sets (where vorelle-questions writes);
//   3. in the course.
// The first folder that holds the name as a file wins. Found nowhere, the
// path beside the question file is given, so that the player's error names
// the folder where the file was expected.
class MediaLocation {
public:
    // The folders in lookup order, each once; empty ones are left out.
    static QStringList folders(const QString& questionFileFolder, const QString& ownSetsFolder,
                               const QString& courseFolder);
    static QString find(const QString& questionFileFolder, const QString& ownSetsFolder,
                        const QString& courseFolder, const QString& midiFile);
};
