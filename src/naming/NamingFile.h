#pragma once

#include "naming/NamingSchema.h"

#include <QByteArray>
#include <QString>
#include <map>

// A table of music names as a translator keeps it: UTF-8 text, one
// "key = value" a line, blanks around key and value ignored. A line whose
// first non-blank character is "#" is a comment; the comments right above an
// entry (no blank line between) are its translator's note. Blank lines are
// ignored. A byte-order mark at the start is allowed.
//
// The reader is bounded and strict: a file over kMaxBytes, a line over
// kMaxLineBytes, a value over kMaxValueChars, text that is not UTF-8, a
// control character, a line with no "=", a key the schema does not know, a
// key given twice, a value that is not of its key's kind, and a key the
// schema needs that the file lacks are all refused with std::runtime_error,
// whose text names the file, the line and the key.
class NamingFile {
public:
    static constexpr qsizetype kMaxBytes = 64 * 1024;
    static constexpr qsizetype kMaxLineBytes = 400;
    static constexpr qsizetype kMaxValueChars = 80;

    struct Entry {
        QString value;
        int line = 0;
        QString note;
    };

    static NamingFile parse(const QByteArray& bytes, const QString& name, const NamingSchema& schema);
    // Reads a table built in (":/naming/...") or a regular file of at most
    // kMaxBytes on disk, and parses it.
    static NamingFile read(const QString& path, const NamingSchema& schema);

    const QString& name() const { return name_; }
    bool contains(const QString& key) const { return entries_.count(key) != 0; }
    // The value of a key; empty when the table has none (an optional key).
    QString value(const QString& key) const;
    // The translator's note above a key, empty when there is none.
    QString note(const QString& key) const;
    const std::map<QString, Entry>& entries() const { return entries_; }

private:
    QString name_;
    std::map<QString, Entry> entries_;
};
