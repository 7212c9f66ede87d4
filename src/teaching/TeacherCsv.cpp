/*
 * Turns rows already fetched from the class server into CSV bytes, touching neither the database
 * nor a file. Both exports work alike: a header line from the matching columns function, then one
 * line per row, with line handling separators and CsvExport handling each field. An empty list of
 * rows still gives the header.
 */
#include "teaching/TeacherCsv.h"

#include "progress/CsvExport.h"

namespace {

// An invalid time, such as that of a student never seen, becomes an empty field.
QString utc(const QDateTime& t)
{
    return t.isValid() ? t.toUTC().toString(Qt::ISODate) : QString();
}

void line(QByteArray& out, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        CsvExport::appendField(out, fields.at(i));
    }
    // The line end is written after every record, the last one included.
    out += "\r\n";
}

} // namespace

QString TeacherCsv::timelinessText(TeacherQueries::Timeliness t)
{
    switch (t) {
    case TeacherQueries::Timeliness::NotStarted:
        return QStringLiteral("not started");
    case TeacherQueries::Timeliness::OnTime:
        return QStringLiteral("on time");
    case TeacherQueries::Timeliness::Late:
        return QStringLiteral("late");
    // This case leaves the switch for the final return, which also answers a value outside the
    // enum.
    case TeacherQueries::Timeliness::UploadedLate:
        break;
    }
    return QStringLiteral("uploaded late");
}

QStringList TeacherCsv::classColumns()
{
    // The order must match the field list in classResults, as nothing else ties a heading to its
    // values.
    return {QStringLiteral("class"),          QStringLiteral("student"),     QStringLiteral("checks_this_week"),
            QStringLiteral("checks"),         QStringLiteral("right_chords"), QStringLiteral("accuracy_percent"),
            QStringLiteral("assignments_done"), QStringLiteral("assignments"), QStringLiteral("last_seen_utc")};
}

QByteArray TeacherCsv::classResults(const QString& className, const std::vector<TeacherQueries::StudentRow>& students)
{
    QByteArray out;
    line(out, classColumns());
    for (const auto& s : students) {
        // Without checks the percentage stays empty, so it cannot be taken for a score of 0.
        const auto accuracy = s.accuracy();
        line(out, {className, s.name, QString::number(s.checksThisWeek), QString::number(s.checks),
                   QString::number(s.rightChords), accuracy ? QString::number(qRound(100 * *accuracy)) : QString(),
                   QString::number(s.assignmentsDone), QString::number(s.assignments), utc(s.lastSeen)});
    }
    return out;
}

QStringList TeacherCsv::gradeColumns()
{
    // These headings pair by position with the fields written in grades. Class, set, due time and
    // rule repeat on every student's line, so each line can be read alone.
    return {QStringLiteral("class"),      QStringLiteral("set"),         QStringLiteral("due_utc"),
            QStringLiteral("rule"),       QStringLiteral("student"),     QStringLiteral("questions_done"),
            QStringLiteral("questions"),  QStringLiteral("right_chords"), QStringLiteral("score_percent"),
            QStringLiteral("finished_utc"), QStringLiteral("timeliness")};
}

QByteArray TeacherCsv::grades(const QString& className, const TeacherQueries::AssignmentRow& assignment,
                              const std::vector<TeacherQueries::GradeRow>& rows)
{
    QByteArray out;
    line(out, gradeColumns());
    for (const auto& g : rows)
        line(out, {className, assignment.setName, utc(assignment.due), TeacherQueries::ruleKeyword(assignment.rule),
                   g.name, QString::number(g.questionsDone), QString::number(g.questions), QString::number(g.score),
                   QString::number(qRound(100 * g.scoreShare())), utc(g.finished),
                   timelinessText(g.timeliness())});
    return out;
}
