#pragma once

#include "teaching/TeacherQueries.h"

#include <QByteArray>
#include <QStringList>

// A class's results and an assignment's grades as CSV (RFC 4180, a header
// row, CRLF, UTF-8), each field written as the progress export writes it:
// a name a spreadsheet would run as a formula stays text. Times in UTC,
// ISO 8601; shares as whole percents.
namespace TeacherCsv {

QStringList classColumns();
QByteArray classResults(const QString& className, const std::vector<TeacherQueries::StudentRow>& students);

QStringList gradeColumns();
QByteArray grades(const QString& className, const TeacherQueries::AssignmentRow& assignment,
                  const std::vector<TeacherQueries::GradeRow>& rows);

// "on time", "late", "uploaded late", "not started"
QString timelinessText(TeacherQueries::Timeliness t);

}
