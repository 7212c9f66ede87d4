#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One assignment of the student's classes, as last fetched from the class
// server and kept in the progress record.
struct ClassAssignment {
    qint64 id = 0;            // the server's
    QString className;
    QString setName;          // as the teacher named it
    QString questionFile;     // base name in the sets folder; empty: the set could not be written
    QDateTime opens;          // UTC
    QDateTime due;            // UTC
    QString rule;             // "first", "best", "last"
    int questions = 0;        // in its set
    int answered = 0;         // of those, checked on this assignment
    bool done() const { return questions > 0 && answered >= questions; }
};

Q_DECLARE_METATYPE(ClassAssignment)
