/*
 * Turns one assignment's grade rows into table text. setRows swaps the whole vector inside a model
 * reset, and data then reads the row behind each cell a view asks for; the score share and the
 * timeliness are asked of the row each time, not stored here. The text for the eye and for a
 * screen reader is the same except where a student has no finishing time.
 */
#include "teaching/GradesModel.h"

#include <QCoreApplication>
#include <QLocale>

void GradesModel::setRows(std::vector<TeacherQueries::GradeRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString GradesModel::statusName(TeacherQueries::Timeliness t)
{
    switch (t) {
    case TeacherQueries::Timeliness::NotStarted:
        return QCoreApplication::translate("GradesModel", "Not started");
    case TeacherQueries::Timeliness::OnTime:
        return QCoreApplication::translate("GradesModel", "On time");
    case TeacherQueries::Timeliness::Late:
        return QCoreApplication::translate("GradesModel", "Late (answered after the due time)");
    case TeacherQueries::Timeliness::UploadedLate:
        break;
    }
    // UploadedLate leaves the switch and is answered here, so a text is returned for any value,
    // one outside the enum included.
    return QCoreApplication::translate("GradesModel", "Uploaded late (answered in time, offline)");
}

int GradesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int GradesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant GradesModel::data(const QModelIndex& index, int role) const
{
    // Only the row is checked against the data; a column out of range ends in the switch's default
    // and gives an empty value too.
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const auto& g = rows_[size_t(index.row())];
    switch (index.column()) {
    case Student:
        return g.name;
    case Questions:
        return tr("%1 of %2").arg(g.questionsDone).arg(g.questions);
    case Score:
        // A student with no question done reads "none yet" and not 0%, which would look like a
        // result. A share of 0.874 reads "87%".
        return g.questionsDone > 0 ? tr("%1%").arg(qRound(100 * g.scoreShare())) : tr("none yet");
    case Finished:
        if (g.finished.isValid())
            return QLocale().toString(g.finished, QLocale::ShortFormat);
        // Blank to the eye; said in words to a screen reader.
        return role == Qt::AccessibleTextRole ? tr("not answered yet") : QString();
    case Status:
        return statusName(g.timeliness());
    default:
        return {};
    }
}

QVariant GradesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Student:
        return tr("Student");
    case Questions:
        return tr("Questions checked");
    case Score:
        return tr("Score");
    case Finished:
        return tr("Last answered");
    case Status:
        return tr("Handed in");
    default:
        return {};
    }
}
