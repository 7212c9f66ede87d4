#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A school's list of students for vorelle-class add-students: UTF-8 CSV,
// one student a line, the student's name as the line's one field (quoted
// as CSV quotes when it holds a comma or a quote). A first line "name" is
// a header. Blank lines are skipped. The whole list is refused, naming the
// line, when a name is empty, too long, holds a control character or comes
// twice, or when a line has more than one field: nothing is half added.
namespace StudentList {

inline constexpr int kMaxNameLength = 200;
inline constexpr int kMaxStudents = 5000;
inline constexpr qint64 kMaxBytes = 1024 * 1024;

struct Parsed {
    QStringList names;
    QString error;  // empty when the list is good
};

Parsed parse(const QByteArray& csv);

}
