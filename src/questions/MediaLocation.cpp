/*
 * Builds a list of distinct folders and probes the disk for the MIDI name in each, stopping at the
 * first hit.
 */
#include "questions/MediaLocation.h"

#include <QDir>
#include <QFileInfo>

QStringList MediaLocation::folders(const QString& questionFileFolder, const QString& ownSetsFolder,
                                   const QString& courseFolder)
{
    QStringList out;
    for (const QString& folder : {questionFileFolder, ownSetsFolder, courseFolder}) {
        // An empty folder would turn the name into a path at the root, "/name".
        if (folder.isEmpty())
            continue;
        // Cleaned before the comparison, so that "/a/b/" and "/a/b" count as one folder.
        const QString clean = QDir::cleanPath(folder);
        if (!out.contains(clean))
            out << clean;
    }
    return out;
}

QString MediaLocation::find(const QString& questionFileFolder, const QString& ownSetsFolder,
                            const QString& courseFolder, const QString& midiFile)
{
    const QStringList candidates = folders(questionFileFolder, ownSetsFolder, courseFolder);
    for (const QString& folder : candidates) {
        const QString path = folder + QLatin1Char('/') + midiFile;
        if (QFileInfo(path).isFile())
            return path;
    }
    return candidates.isEmpty() ? midiFile : candidates.constFirst() + QLatin1Char('/') + midiFile;
}
