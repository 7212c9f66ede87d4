/*
 * Builds the form for giving an assignment and reads it back as a Request. The constructor fills
 * the pickers from the lists handed in and keeps each choice's id or file name as item data, apart
 * from the text shown. accept runs request when the Give button is pressed and closes the dialog
 * only if no error comes back, so a caller that sees it accepted can call request again for the
 * same answers. Nothing here writes to the server or opens the chosen file.
 */
#include "teaching/NewAssignmentDialog.h"

#include "sets/SetName.h"
#include "teaching/AssignmentsModel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

NewAssignmentDialog::NewAssignmentDialog(const std::vector<TeacherQueries::ClassInfo>& classes,
                                         const std::vector<TeacherQueries::SetInfo>& sets,
                                         const QString& courseQuestionFolder, qint64 currentClass,
                                         const QDateTime& now, QWidget* parent)
    : QDialog(parent)
    , courseFolder_(courseQuestionFolder)
{
    setObjectName(QStringLiteral("NewAssignmentDialog"));
    setWindowTitle(tr("New Assignment"));

    fromServer = new QRadioButton(tr("A &teachers' set on the server:"));
    fromCourse = new QRadioButton(tr("A question file of the c&ourse:"));
    fromFile = new QRadioButton(tr("A question &file:"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {fromServer, fromCourse, fromFile})
        group->addButton(b);

    serverSets = new QComboBox;
    serverSets->setObjectName(QStringLiteral("ServerSets"));
    serverSets->setAccessibleName(tr("Teachers' sets on the server"));
    const QLocale locale;
    for (const auto& s : sets) {
        // One arg() call: a set's name is the uploader's text, and a "%2"
        // in it must stay as typed.
        const QString uploaded = locale.toString(s.uploaded.date(), QLocale::ShortFormat);
        serverSets->addItem(s.questions == 1 ? tr("%1 (1 question, %2)").arg(s.name, uploaded)
                                             : tr("%1 (%2 questions, %3)").arg(s.name, QString::number(s.questions),
                                                                                uploaded),
                            s.id);
    }
    courseFiles = new QComboBox;
    courseFiles->setObjectName(QStringLiteral("CourseFiles"));
    courseFiles->setAccessibleName(tr("Question files of the course"));
    if (!courseFolder_.isEmpty()) {
        const QStringList found = QDir(courseFolder_).entryList({QStringLiteral("*.zav")}, QDir::Files, QDir::Name);
        // The picker shows the name without its ending, while the item's data keeps the full file
        // name, which request() joins to courseFolder_: Questions01.zav is shown as Questions01.
        for (const QString& f : found)
            courseFiles->addItem(QFileInfo(f).completeBaseName(), f);
    }
    file = new QLineEdit;
    file->setObjectName(QStringLiteral("QuestionFile"));
    file->setAccessibleName(tr("Question file"));
    browse = new QPushButton(tr("&Browse..."));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(this, tr("Question file"), file->text(),
                                                            tr("Question files (*.zav)"));
        if (!chosen.isEmpty()) {
            file->setText(chosen);
            fromFile->setChecked(true);
        }
    });
    (sets.empty() ? (courseFiles->count() > 0 ? fromCourse : fromFile) : fromServer)->setChecked(true);
    // A source with nothing to offer is switched off. The button checked just before is not one of
    // these: server sets come first, then course files, then a file of the user's own.
    fromServer->setEnabled(!sets.empty());
    fromCourse->setEnabled(courseFiles->count() > 0);

    auto* sources = new QGridLayout;
    sources->addWidget(fromServer, 0, 0);
    sources->addWidget(serverSets, 0, 1, 1, 2);
    sources->addWidget(fromCourse, 1, 0);
    sources->addWidget(courseFiles, 1, 1, 1, 2);
    sources->addWidget(fromFile, 2, 0);
    sources->addWidget(file, 2, 1);
    sources->addWidget(browse, 2, 2);

    classPicker = new QComboBox;
    classPicker->setObjectName(QStringLiteral("AssignmentClass"));
    for (const auto& c : classes)
        classPicker->addItem(c.name, c.id);
    // findData gives -1 for a class that is not in the list, and max turns that into 0, the first
    // class. With no classes the picker stays empty and request() asks for one.
    classPicker->setCurrentIndex(std::max(0, classPicker->findData(currentClass)));
    opens = new QDateTimeEdit(now);
    opens->setObjectName(QStringLiteral("AssignmentOpens"));
    opens->setCalendarPopup(true);
    // A week after the day of now, at the end of the evening: a dialog opened on 3 March offers 10
    // March, 23:59.
    due = new QDateTimeEdit(QDateTime(now.date().addDays(7), QTime(23, 59)));
    due->setObjectName(QStringLiteral("AssignmentDue"));
    due->setCalendarPopup(true);
    rule = new QComboBox;
    rule->setObjectName(QStringLiteral("AssignmentRule"));
    // Best is added first and so is preselected; the rule's number is the item data that request()
    // casts back.
    for (auto r : {TeacherQueries::Rule::Best, TeacherQueries::Rule::First, TeacherQueries::Rule::Last})
        rule->addItem(AssignmentsModel::ruleName(r), int(r));

    auto* form = new QFormLayout;
    form->addRow(tr("&Class:"), classPicker);
    form->addRow(tr("O&pens:"), opens);
    form->addRow(tr("&Due:"), due);
    form->addRow(tr("&Result counts:"), rule);

    problem = new QLabel;
    problem->setObjectName(QStringLiteral("AssignmentProblem"));
    problem->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Give"));
    connect(buttons, &QDialogButtonBox::accepted, this, &NewAssignmentDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sources);
    layout->addLayout(form);
    layout->addWidget(problem);
    layout->addWidget(buttons);
}

QString NewAssignmentDialog::setNameFor(const QString& file, bool ofCourse)
{
    // completeBaseName drops the folder and the last ending only: Week.2.zav gives "Week.2", or
    // "Course-Week.2" for a course file.
    const QString base = QFileInfo(file).completeBaseName();
    // A course file's own name (Questions01) is kept for the course's files
    // in every student's folder; its set is named apart from it.
    return ofCourse ? QStringLiteral("Course-") + base : base;
}

NewAssignmentDialog::Request NewAssignmentDialog::request(QString* error) const
{
    Request r;
    // An empty picker has no current data, which reads as 0; that is why 0 stands for no class
    // below.
    r.classId = classPicker->currentData().toLongLong();
    r.opens = opens->dateTime();
    r.due = due->dateTime();
    r.rule = TeacherQueries::Rule(rule->currentData().toInt());
    // At most one source fills the request: setId for a server set, file for the other two. When
    // the checked one has nothing picked, both stay empty and the chain below reports it.
    if (fromServer->isChecked() && serverSets->currentIndex() >= 0) {
        r.setId = serverSets->currentData().toLongLong();
    } else if (fromCourse->isChecked() && courseFiles->currentIndex() >= 0) {
        r.file = QDir(courseFolder_).filePath(courseFiles->currentData().toString());
    } else if (fromFile->isChecked()) {
        r.file = file->text().trimmed();
    }
    // A server set has its name there already, so only a file gets a setName and has it checked.
    if (!r.file.isEmpty())
        r.setName = setNameFor(r.file, fromCourse->isChecked());
    QString nameProblem;
    if (!r.setId && !r.file.isEmpty())
        nameProblem = SetName::teachersProblem(r.setName);
    // Only the first problem found is told, in this order. The request is returned as filled in
    // either way, so the caller has to look at error, which must not be null.
    if (r.classId == 0)
        *error = tr("Choose a class.");
    else if (!r.setId && r.file.isEmpty())
        *error = tr("Choose a question set.");
    else if (!nameProblem.isEmpty())
        *error = tr("The set would be named \"%1\", which a student's program cannot write: %2. Rename the question "
                    "file.").arg(r.setName.left(64), nameProblem);
    else if (r.due <= r.opens)
        *error = tr("The due time must come after the opening.");
    else
        error->clear();
    return r;
}

void NewAssignmentDialog::accept()
{
    QString error;
    request(&error);
    // Set on success too, with an empty text, so that an earlier problem does not linger. The base
    // class's accept closes the dialog, and is reached only without an error.
    problem->setText(error);
    if (error.isEmpty())
        QDialog::accept();
}
