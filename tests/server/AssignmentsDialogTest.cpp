/*
 * Checks how the assignments window words the state of each assignment, and what its note says
 * before and after signing in. A helper builds assignments dated from one fixed noon, and the
 * dialog gets that same moment as its clock, so "past due" does not depend on the day of the run.
 * Each test fills the dialog through show() and reads the table or the note back.
 */
#include "classroom/AssignmentsDialog.h"

#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

const QDateTime kToday(QDate(2027, 1, 10), QTime(12, 0), Qt::UTC);

// The file falls back to the set's name only when it is null, which is the default; an empty
// string that is not null is kept, as the "Gone" row needs.
ClassAssignment assignment(const QString& set, int questions, int answered, int dueInDays, const QString& file = {})
{
    ClassAssignment a;
    a.id = 1;
    a.className = QStringLiteral("4B");
    a.setName = set;
    a.questionFile = file.isNull() ? set : file;
    a.opens = kToday.addDays(-3);
    a.due = kToday.addDays(dueInDays);
    a.rule = QStringLiteral("best");
    a.questions = questions;
    a.answered = answered;
    return a;
}

TEST(AssignmentsDialogTest, EachAssignmentSaysWhetherItIsDone)
{
    AssignmentsDialog d(nullptr, [] { return kToday; });
    d.show({assignment(QStringLiteral("Canons"), 2, 2, 3), assignment(QStringLiteral("Fugues"), 4, 1, 3),
            assignment(QStringLiteral("Late"), 1, 0, -1), assignment(QStringLiteral("One"), 1, 0, 2),
            assignment(QStringLiteral("Gone"), 0, 0, 2, QStringLiteral(""))},
           true);
    QTableWidget* t = d.table();
    ASSERT_EQ(t->rowCount(), 5);
    const QStringList done{QStringLiteral("done"), QStringLiteral("1 of 4 questions"), QStringLiteral("not done (past due)"),
                           QStringLiteral("0 of 1 question"), QStringLiteral("set not available")};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(t->item(r, 4)->text(), done[r]) << r;
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("Canons"));
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("4B"));
    EXPECT_FALSE(t->item(0, 3)->text().isEmpty());
}

TEST(AssignmentsDialogTest, BeforeSigningInItSaysHow)
{
    AssignmentsDialog d(nullptr, [] { return kToday; });
    d.show({}, false);
    EXPECT_EQ(d.table()->rowCount(), 0);
    EXPECT_TRUE(d.note()->text().contains(QLatin1String("Sign in"))) << d.note()->text().toStdString();
    d.show({}, true);
    EXPECT_EQ(d.note()->text(), QStringLiteral("Your classes have no assignments."));
}

} // namespace
