/*
 * Shows the student's assignments as a read-only table with a line of advice above it. The
 * constructor builds the widgets once; show() then refills the rows and the note from the list it
 * is given, so calling it again on an open dialog refreshes it. The clock passed in decides what
 * counts as past due.
 */
#include "classroom/AssignmentsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

// An empty clock function is replaced by the system's UTC clock, so now_ can be called unchecked.
AssignmentsDialog::AssignmentsDialog(QWidget* parent, std::function<QDateTime()> now)
    : QDialog(parent), now_(now ? std::move(now) : [] { return QDateTime::currentDateTimeUtc(); })
{
    setWindowTitle(tr("Assignments"));
    auto* layout = new QVBoxLayout(this);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    layout->addWidget(note_);
    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName(QStringLiteral("assignments"));
    table_->setAccessibleName(tr("Assignments"));
    table_->setHorizontalHeaderLabels({tr("Set"), tr("Class"), tr("Opens"), tr("Due"), tr("Done")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 320);
}

QString AssignmentsDialog::when(const QDateTime& utc) const
{
    const QLocale locale = QLocale::system();
    const QDateTime local = utc.toLocalTime();
    return locale.toString(local.date(), QLocale::ShortFormat) + u' ' + locale.toString(local.time(), QLocale::ShortFormat);
}

void AssignmentsDialog::show(const QList<ClassAssignment>& list, bool signedIn)
{
    table_->setRowCount(int(list.size()));
    // Read once, so that one moment judges all rows.
    const QDateTime now = now_();
    for (int r = 0; r < list.size(); ++r) {
        // The order of the tests matters: a completed set says "done" even after its due time, and
        // a past due one hides its count. With 3 of 5 answered the cell reads "3 of 5 questions"
        // before the due time and "not done (past due)" after it.
        const ClassAssignment& a = list[r];
        QString done;
        if (a.questionFile.isEmpty())
            done = tr("set not available");
        else if (a.done())
            done = tr("done");
        else if (a.due < now)
            done = tr("not done (past due)");
        else if (a.questions > 0)
            done = a.questions == 1 ? tr("%1 of 1 question").arg(a.answered)
                                    : tr("%1 of %2 questions").arg(a.answered).arg(a.questions);
        else
            done = tr("not done");
        const QString cells[] = {a.setName, a.className, when(a.opens), when(a.due), done};
        // The table owns its items and deletes the one a new item replaces.
        for (int c = 0; c < 5; ++c)
            table_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    table_->resizeColumnsToContents();
    if (!signedIn && list.isEmpty())
        note_->setText(tr("Sign in to your class (File > Class...) to see its assignments."));
    else if (list.isEmpty())
        note_->setText(tr("Your classes have no assignments."));
    else
        note_->setText(tr("Open an assignment's set from your own question sets with File > Open; your checks on it "
                          "are sent with the assignment."));
    // Qualified because this class's show() hides the inherited one.
    QDialog::show();
}
