#pragma once

#include "quiz/ScoreFile.h"

#include <QString>

// A score file's hidden and read-only attributes cleared for one change of
// the program's own, and put back when the change ends, whether it succeeds
// or fails, so that a failed write or an abandoned quiz never leaves the
// file writable and out of the listing.
class ScoreFileUnprotected {
public:
    explicit ScoreFileUnprotected(const QString& path) : path_(path) { ScoreFile::setAttributes(path_, false, false); }
    ~ScoreFileUnprotected() { ScoreFile::setAttributes(path_, true, true); }
    ScoreFileUnprotected(const ScoreFileUnprotected&) = delete;
    ScoreFileUnprotected& operator=(const ScoreFileUnprotected&) = delete;

private:
    QString path_;
};
