#pragma once

#include "CheckRecord.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The checks that could not be stored yet (the record locked, the disk
// full, a read-only or refused record), kept in a file of their own beside
// the record, in the student's private folder, so that they outlast the
// run: the next run stores them first. JSON, one object per check.
namespace UnsavedChecks {

inline constexpr const char* kFileName = "unsaved-answers.json";
// A file larger than this is no file of ours; it is left where it is.
inline constexpr qint64 kMaxBytes = 32 * 1024 * 1024;

QByteArray encode(const std::vector<CheckRecord>& checks);
// The checks, or none with `error` set: a file cut short or changed by hand
// is not half read.
std::vector<CheckRecord> decode(const QByteArray& bytes, QString* error);

// Writes the file through the checked writer (replacing the last one);
// returns the reason it could not, or empty.
QString save(const QString& path, const std::vector<CheckRecord>& checks);
// Reads the file (a regular file, no link); none and no error when there
// is none.
std::vector<CheckRecord> load(const QString& path, QString* error);
// Removes it once its checks are stored; the reason it could not, or empty.
QString remove(const QString& path);

}
