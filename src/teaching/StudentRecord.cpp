/*
 * Shows one student's record in three tabbed views, all fed by the TeacherQueries object held by
 * reference, which has to outlive the dialog. The constructor builds empty views; showStudent
 * stores the student, week and time zone, then refresh runs the queries and hands their results to
 * the views. Because refresh works only from the stored values, the record can be read again
 * without choosing the student anew.
 */
#include "teaching/StudentRecord.h"

#include "progress/AccuracyPlot.h"
#include "progress/ConfusionHeatmap.h"
#include "progress/ConfusionLegend.h"
#include "progress/HeaderFit.h"
#include "teaching/ChordAccuracyModel.h"
#include "teaching/TeacherQueries.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

StudentRecord::StudentRecord(TeacherQueries& queries, QWidget* parent)
    : QDialog(parent)
    , queries_(queries)
{
    setObjectName(QStringLiteral("StudentRecord"));
    // The dialog is the model's parent because a Qt view does not own the model set on it.
    chordModel_ = new ChordAccuracyModel(this);
    chords = new QTableView;
    chords->setObjectName(QStringLiteral("StudentChords"));
    chords->setModel(chordModel_);
    chords->setAccessibleName(tr("Accuracy chord by chord"));
    chords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    chords->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab moves on to the next widget instead of stepping through every cell.
    chords->setTabKeyNavigation(false);
    chords->verticalHeader()->hide();
    chords->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    HeaderFit::keepLabelsWhole(chords->horizontalHeader());

    auto* confusions = new QWidget;
    heatmap = new ConfusionHeatmap;
    heatmap->setObjectName(QStringLiteral("StudentHeatmap"));
    largest = new QLabel;
    largest->setObjectName(QStringLiteral("StudentLargestConfusions"));
    largest->setWordWrap(true);
    largest->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // This has to follow setTextInteractionFlags, which sets click focus for keyboard-selectable
    // text; strong focus lets Tab reach the label too.
    largest->setFocusPolicy(Qt::StrongFocus);
    auto* cl = new QVBoxLayout(confusions);
    cl->addWidget(heatmap, 1);
    cl->addWidget(new ConfusionLegend);
    cl->addWidget(largest);

    plot = new AccuracyPlot;
    plot->setObjectName(QStringLiteral("StudentPlot"));

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("StudentTabs"));
    tabs->addTab(chords, tr("C&hord by chord"));
    tabs->addTab(confusions, tr("Con&fusions"));
    tabs->addTab(plot, tr("&Over time"));

    status = new QLabel;
    status->setObjectName(QStringLiteral("StudentStatus"));
    status->setWordWrap(true);
    auto* close = new QPushButton(tr("&Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status, 1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    resize(760, 640);
}

void StudentRecord::showStudent(qint64 studentId, const QString& name, const QDateTime& weekStart,
                                const QString& timeZone)
{
    student_ = studentId;
    name_ = name;
    weekStart_ = weekStart;
    timeZone_ = timeZone;
    setWindowTitle(tr("%1: record").arg(name));
    refresh();
}

// Student id 0 stands for nobody chosen yet, and a call in that state changes nothing.
void StudentRecord::refresh()
{
    if (student_ == 0)
        return;
    const ConfusionTable week = queries_.studentConfusions(student_, weekStart_);
    // Each query replaces the last error, so it is picked up after each one and the first message
    // is kept: if the week's read fails and the all-time read succeeds, the week's message is
    // still shown.
    QString error = queries_.lastError();
    const ConfusionTable all = queries_.studentConfusions(student_);
    error = error.isEmpty() ? queries_.lastError() : error;
    // The views are filled even after a failed read, so the figures of the student shown before do
    // not stay under the new name.
    chordModel_->setTables(week, all);
    heatmap->setTable(all);
    QStringList lines;
    for (const auto& c : all.largest(3))
        lines << ConfusionTable::describe(c);
    largest->setText(lines.isEmpty() ? tr("No confusions yet.") : tr("Largest confusions:") + u'\n' + lines.join(u'\n'));
    plot->setPoints(queries_.overTime(student_, timeZone_));
    error = error.isEmpty() ? queries_.lastError() : error;
    status->setText(error.isEmpty() ? QString() : tr("The record could not be read: %1").arg(error));
}
