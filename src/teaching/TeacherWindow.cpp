/*
 * Builds the teacher's window and keeps it in step with the class server. The constructor
 * connects, checks the login's rights and fills the class picker; after that, choosing a class
 * starts listening for it and runs refresh(), which is also reached from the refresh key,
 * LiveRefresh and a successful give(). refresh() reads through one TeacherQueries object into the
 * three models, and the grades, the student record and the CSV exports work from the rows those
 * models hold. A class id of 0 means no class is chosen and stops both listening and reading.
 */
#include "teaching/TeacherWindow.h"

#include "app/InstallLayout.h"
#include "controls/AccessibleFactory.h"
#include "controls/Announcer.h"
#include "files/CheckedFile.h"
#include "progress/ConfusionHeatmap.h"
#include "progress/ConfusionLegend.h"
#include "progress/HeaderFit.h"
#include "teaching/AssignmentsModel.h"
#include "teaching/ClassListener.h"
#include "teaching/GradesModel.h"
#include "teaching/LiveRefresh.h"
#include "teaching/StudentRecord.h"
#include "teaching/StudentsModel.h"
#include "teaching/TeacherCsv.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

// Sets the model before returning, so the caller can connect to the view's selection model at
// once; setting another model later would replace that selection model and drop the connection.
// One whole row is selected at a time, and the callers use its number directly as an index into
// the model's rows(), so a sorting proxy between view and model would break them.
QTableView* tableView(QAbstractItemModel* model, const QString& objectName, const QString& accessibleName)
{
    auto* t = new QTableView;
    t->setObjectName(objectName);
    t->setAccessibleName(accessibleName);
    t->setModel(model);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control; the arrows walk it.
    t->setTabKeyNavigation(false);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    HeaderFit::keepLabelsWhole(t->horizontalHeader());
    return t;
}

// The window is a window to a screen reader too (a frame, as a main window
// is), not the filler that a plain widget would be taken for.
QAccessibleInterface* teacherWindowAccessible(const QString& className, QObject* object)
{
    // Qt asks the factory once for each class name up the object's hierarchy; null for the others
    // lets it go on to the remaining factories.
    if (className == QLatin1String("TeacherWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// The settings the window connects with: the server's certificate always
// checked against the school's CA, as every client of the class server
// does, and a bound on how long a silent server can hold the window.
PgConnection::Settings checkedSettings(const PgConnection::Settings& given)
{
    PgConnection::Settings out;
    bool timeout = false;
    bool name = false;
    for (const auto& [key, value] : given) {
        // The caller's sslmode is dropped so it cannot weaken the check, and a password among the
        // settings is dropped because the password travels separately as a QByteArray.
        if (key == "sslmode" || key == "password")
            continue;
        timeout = timeout || key == "connect_timeout";
        name = name || key == "application_name";
        out.emplace_back(key, value);
    }
    // Given host and sslmode=disable, the result is host, sslmode=verify-full, connect_timeout=10
    // and the default application_name. A connect_timeout or application_name from the caller is
    // kept as given.
    out.emplace_back("sslmode", "verify-full");
    if (!timeout)
        out.emplace_back("connect_timeout", "10");
    if (!name)
        out.emplace_back("application_name", "vorelle-teacher");
    return out;
}

} // namespace

// Builds all widgets and helpers before it looks at the connection, so a failed connection still
// leaves a complete window that can show the reason in its status line.
TeacherWindow::TeacherWindow(const PgConnection::Settings& settings, const QByteArray& password, QWidget* parent,
                             Clocks clocks)
    : QWidget(parent, Qt::Window)
    , settings_(checkedSettings(settings))
    , clocks_(std::move(clocks))
{
    // A static initialiser runs once in the process, however many teacher windows are opened.
    static const bool factory = [] {
        QAccessible::installFactory(teacherWindowAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    // The program's own accessible objects (the announcer's), as its main
    // window has them.
    AccessibleFactory::install();
    setObjectName(QStringLiteral("TeacherWindow"));
    setWindowTitle(tr("Vorelle: My Classes"));
    // Kept beyond this first connection because refresh() needs it to connect again after a
    // failure.
    password_ = password;
    // Every connection and statement of the window waits for the server a
    // few seconds at most: a stalled server is reported, not waited for.
    db_ = TeacherQueries::connect(settings_, password_);
    // Made once and kept for the window's life: refresh() swaps the connection inside it with
    // setConnection() rather than making a new object, since the student record is handed this
    // one.
    queries_ = std::make_unique<TeacherQueries>(*db_);

    classPicker = new QComboBox;
    classPicker->setObjectName(QStringLiteral("ClassPicker"));
    auto* classLabel = new QLabel(tr("&Class:"));
    classLabel->setBuddy(classPicker);
    exportClassButton = new QPushButton(tr("E&xport Class Results..."));
    exportClassButton->setObjectName(QStringLiteral("ExportClassResults"));
    connect(exportClassButton, &QPushButton::clicked, this, [this] { askExport(false); });

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("TeacherTabs"));
    tabs->addTab(buildStudents(), tr("&Students"));
    tabs->addTab(buildConfusions(), tr("Class con&fusions"));
    tabs->addTab(buildAssignments(), tr("&Assignments"));

    announcer_ = new Announcer(this);
    status = new QLabel;
    status->setObjectName(QStringLiteral("TeacherStatus"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* close = new QPushButton(tr("C&lose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(classLabel);
    top->addWidget(classPicker, 1);
    top->addWidget(exportClassButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status, 1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs, 1);
    layout->addLayout(bottom);

    auto* refreshKey = new QShortcut(QKeySequence::Refresh, this);
    connect(refreshKey, &QShortcut::activated, this, &TeacherWindow::refresh);

    // Must come after queries_ is made, as it is dereferenced here.
    record = new StudentRecord(*queries_, this);
    listener = new ClassListener(settings_, password, this);
    live = new LiveRefresh(clocks_.ms, clocks_.timer, this);
    connect(listener, &ClassListener::notified, live, &LiveRefresh::notified);
    // The reason is stored, not just shown, so every later status line repeats it until listen()
    // replaces it with its own result.
    connect(listener, &ClassListener::lost, this, [this](const QString& why) {
        liveProblem_ = why;
        setStatus({});
    });
    connect(live, &LiveRefresh::refresh, this, &TeacherWindow::refresh);

    resize(860, 640);
    // From here each early return leaves the picker empty, so currentClass() stays 0 and refresh()
    // ends before it reads anything.
    if (!db_->ok()) {
        setStatus(tr("Cannot connect to the class server: %1").arg(db_->error()));
        return;
    }
    const auto teacher = queries_->isTeacher();
    // No value means the question itself failed and lastError() has the reason; false is a real
    // answer from the server and gets its own message below.
    if (!teacher) {
        setStatus(queries_->lastError());
        return;
    }
    if (!*teacher) {
        setStatus(tr("This login has no teacher's rights on the class server."));
        return;
    }
    classes_ = queries_->classes();
    // An empty list can mean a failed read or a teacher without classes; only the error text tells
    // them apart.
    if (!queries_->lastError().isEmpty()) {
        setStatus(queries_->lastError());
        return;
    }
    // The id goes in as the item's data, which is where currentClass() finds it.
    for (const auto& c : classes_)
        classPicker->addItem(c.name, c.id);
    // Connected only after the picker is filled: the first item added moves the current index from
    // -1 to 0, which would otherwise start a read in the middle of filling. The first class is
    // therefore chosen by the direct call below.
    connect(classPicker, &QComboBox::currentIndexChanged, this, &TeacherWindow::classChosen);
    if (classes_.empty())
        setStatus(tr("This login teaches no class on the class server."));
    else
        classChosen();
}

TeacherWindow::~TeacherWindow() { password_.fill('\0'); }

// The window deletes itself on close, so the caller must not delete it, nor use the returned
// pointer once it has closed.
TeacherWindow* TeacherWindow::open(const PgConnection::Settings& settings, const QByteArray& password, QWidget* parent)
{
    auto* w = new TeacherWindow(settings, password, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setCourseQuestionFolder(InstallLayout::questionFolder(InstallLayout::current().dataFolder));
    w->show();
    return w;
}

QWidget* TeacherWindow::buildStudents()
{
    auto* page = new QWidget;
    studentsModel_ = new StudentsModel(this);
    students = tableView(studentsModel_, QStringLiteral("ClassStudents"), tr("Students of the class"));
    students->setAccessibleDescription(tr("Press Enter on a student to open their record."));
    // A click or Enter opens the record; the one dialog shows the student
    // chosen last.
    connect(students, &QTableView::activated, this, [this](const QModelIndex& i) { openStudent(i.row()); });
    // A double click can send both signals; openStudent() then just shows the same student again.
    connect(students, &QTableView::clicked, this, [this](const QModelIndex& i) { openStudent(i.row()); });
    auto* open = new QPushButton(tr("&Open Record"));
    open->setObjectName(QStringLiteral("OpenRecord"));
    connect(open, &QPushButton::clicked, this, [this] {
        if (students->currentIndex().isValid())
            openStudent(students->currentIndex().row());
    });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(students, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(open);
    layout->addLayout(row);
    return page;
}

QWidget* TeacherWindow::buildConfusions()
{
    auto* page = new QWidget;
    classHeatmap = new ConfusionHeatmap;
    classHeatmap->setObjectName(QStringLiteral("ClassHeatmap"));
    classHeatmap->setAccessibleName(tr("The class's confusions"));
    classLargest = new QLabel;
    classLargest->setObjectName(QStringLiteral("ClassLargestConfusions"));
    classLargest->setWordWrap(true);
    classLargest->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Lets Tab reach the label, which a plain QLabel would not allow, so the text can be read from
    // the keyboard.
    classLargest->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(classHeatmap, 1);
    layout->addWidget(new ConfusionLegend);
    layout->addWidget(classLargest);
    return page;
}

QWidget* TeacherWindow::buildAssignments()
{
    auto* page = new QWidget;
    assignmentsModel_ = new AssignmentsModel(this);
    gradesModel_ = new GradesModel(this);
    assignments = tableView(assignmentsModel_, QStringLiteral("ClassAssignments"), tr("Assignments of the class"));
    grades = tableView(gradesModel_, QStringLiteral("AssignmentGrades"), tr("Grades of the assignment"));
    // Moving through the assignments, by mouse or arrows, reads the grades of the row arrived at.
    connect(assignments->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TeacherWindow::showGrades);
    newAssignment = new QPushButton(tr("&New Assignment..."));
    newAssignment->setObjectName(QStringLiteral("NewAssignment"));
    connect(newAssignment, &QPushButton::clicked, this, &TeacherWindow::askNewAssignment);
    exportGradesButton = new QPushButton(tr("Export &Grades..."));
    exportGradesButton->setObjectName(QStringLiteral("ExportGrades"));
    connect(exportGradesButton, &QPushButton::clicked, this, [this] { askExport(true); });
    auto* gradesLabel = new QLabel(tr("Who did the assignment chosen above:"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newAssignment);
    buttons->addStretch();
    buttons->addWidget(exportGradesButton);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(assignments, 1);
    layout->addLayout(buttons);
    layout->addWidget(gradesLabel);
    layout->addWidget(grades, 2);
    // Without this, Tab would follow the order of creation and go from the assignments straight to
    // the grades, past the buttons laid out between them. The calls come after the layout is
    // filled because both widgets of a pair must already be in the same window.
    setTabOrder(assignments, newAssignment);
    setTabOrder(newAssignment, exportGradesButton);
    setTabOrder(exportGradesButton, grades);
    return page;
}

QDateTime TeacherWindow::now() const
{
    return clocks_.now ? clocks_.now() : QDateTime::currentDateTime();
}

// An empty picker has no current data, which converts to 0; the callers take 0 as no class.
qint64 TeacherWindow::currentClass() const
{
    return classPicker->currentData().toLongLong();
}

// An empty error means the read succeeded, and the time is shown instead. A stopped live update is
// added in either case, so the line can hold two sentences.
void TeacherWindow::setStatus(const QString& error)
{
    QStringList parts;
    if (!error.isEmpty())
        parts << error;
    else
        parts << tr("Read from the class server at %1.").arg(QLocale().toString(now().time(), QLocale::ShortFormat));
    if (!liveProblem_.isEmpty())
        parts << tr("Live updates stopped (%1); the view is read again every minute.").arg(liveProblem_);
    status->setText(parts.join(u' '));
}

void TeacherWindow::listen()
{
    if (currentClass() == 0)
        return;
    // An empty answer means listening has started, so storing it also clears an earlier problem.
    const QString why = listener->listen(currentClass());
    liveProblem_ = why;
}

void TeacherWindow::classChosen()
{
    // A screen reader says a combo box's label, not the item chosen in it:
    // the class chosen is its description too, said with it at the focus,
    // and a class chosen there from the keyboard is said as it comes.
    classPicker->setAccessibleDescription(classPicker->currentText());
    // Listening starts before the read, so a check that arrives while the tables are being read is
    // still notified. refresh() then finds the listener on this class and only pings it, or tries
    // once more if it did not start.
    listen();
    refresh();
    // Said after refresh(), because the number of students comes from the model that refresh() has
    // just filled.
    if (classPicker->hasFocus())
        announcer_->say(tr("%1, students: %2").arg(classPicker->currentText(), QString::number(studentsModel_->rowCount())));
}

// Reads the students, confusions, assignments and grades in turn and reports at most one error for
// all of them. A failed read does not stop the rest.
void TeacherWindow::refresh()
{
    // Told before anything else, so the schedule hears of this refresh even when no class is
    // chosen and the method returns early.
    live->refreshed();
    const qint64 cls = currentClass();
    if (cls == 0)
        return;
    // A server restarted or a network gone: the next read connects again.
    if (!db_->ok()) {
        // If this attempt fails too, the reads below come back empty with an error, and the next
        // refresh tries again.
        db_ = TeacherQueries::connect(settings_, password_);
        queries_->setConnection(*db_);
    }
    // Listening starts again here when it was lost or is on another class, so live updates can
    // recover without the teacher doing anything.
    if (listener->listening() && listener->classId() == cls)
        listener->ping();
    else
        listen();
    const QDateTime week = TeacherQueries::weekStart(now());
    QString error;
    // Keeps the first error only: lastError() is asked after each read, and a later one must not
    // replace the message that came first.
    const auto remember = [&] {
        if (error.isEmpty())
            error = queries_->lastError();
    };
    // The selections stay on the same student and assignment across a read.
    const int studentRow = students->currentIndex().row();
    // The id is remembered, not the row, because rows move: the list has the latest due first, so
    // with row 0 chosen, a new assignment due later pushes the chosen one to row 1, where the loop
    // below finds it by id. 0 stands for none chosen.
    const qint64 assignment = assignments->currentIndex().isValid()
                                  ? assignmentsModel_->rows()[size_t(assignments->currentIndex().row())].id
                                  : 0;
    studentsModel_->setRows(queries_->students(cls, week));
    remember();
    if (studentRow >= 0 && studentRow < studentsModel_->rowCount())
        students->setCurrentIndex(studentsModel_->index(studentRow, 0));
    const ConfusionTable confusions = queries_->classConfusions(cls);
    remember();
    classHeatmap->setTable(confusions);
    QStringList lines;
    for (const auto& c : confusions.largest(3))
        lines << ConfusionTable::describe(c);
    classLargest->setText(lines.isEmpty() ? tr("No confusions in this class yet.")
                                          : tr("The class's largest confusions:") + u'\n' + lines.join(u'\n'));
    {
        // Keeps showGrades() from running while the rows are replaced and the selection is put
        // back; it is called once after this block, when both are settled.
        const QSignalBlocker quiet(assignments->selectionModel());
        assignmentsModel_->setRows(queries_->assignments(cls));
        remember();
        for (int r = 0; r < assignmentsModel_->rowCount(); ++r)
            if (assignmentsModel_->rows()[size_t(r)].id == assignment)
                assignments->setCurrentIndex(assignmentsModel_->index(r, 0));
    }
    showGrades();
    remember();
    // A closed record costs no reads; it gets its data when openStudent() shows it.
    if (record->isVisible())
        record->refresh();
    setStatus(error);
}

// Fills the grades table for the current assignment. With none chosen it empties the table and
// disables the export, so grades of an earlier assignment do not stay on view.
void TeacherWindow::showGrades()
{
    const QModelIndex i = assignments->currentIndex();
    if (!i.isValid() || i.row() >= int(assignmentsModel_->rows().size())) {
        gradesModel_->setRows({});
        exportGradesButton->setEnabled(false);
        return;
    }
    gradesModel_->setRows(queries_->grades(assignmentsModel_->rows()[size_t(i.row())].id));
    exportGradesButton->setEnabled(true);
}

void TeacherWindow::openStudent(int row)
{
    if (row < 0 || row >= int(studentsModel_->rows().size()))
        return;
    const auto& s = studentsModel_->rows()[size_t(row)];
    // The week's start comes from the window's clock, which can be replaced, while the zone is
    // always the system's.
    record->showStudent(s.id, s.name, TeacherQueries::weekStart(now()),
                        QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    record->show();
    record->raise();
}

// A set already on the server is only assigned; otherwise the question file is uploaded and
// assigned in one transaction, so a failure leaves no set behind. On success everything is read
// again, so the new assignment appears at once.
QString TeacherWindow::give(const NewAssignmentDialog::Request& request)
{
    std::optional<qint64> made;
    if (request.setId)
        made = queries_->assign(request.classId, *request.setId, request.opens, request.due, request.rule);
    else
        made = queries_->giveFile(request.file, request.setName, request.classId, request.opens, request.due,
                                  request.rule);
    if (!made)
        return queries_->lastError();
    refresh();
    return {};
}

void TeacherWindow::askNewAssignment()
{
    // The classes are those read when the window opened, while the sets are read anew each time
    // the dialog is asked for.
    NewAssignmentDialog dialog(classes_, queries_->sets(), courseFolder_, currentClass(), now(), this);
    // After a failure the same dialog opens again with the teacher's entries and the reason, until
    // the work is given or the dialog is cancelled.
    while (dialog.exec() == QDialog::Accepted) {
        QString error;
        const auto request = dialog.request(&error);
        error = give(request);
        if (error.isEmpty())
            return;
        dialog.problem->setText(tr("The assignment was not given: %1").arg(error));
    }
}

// Writes the rows now in the students table without asking the server, so the file matches what
// the window shows.
QString TeacherWindow::exportClass(const QString& path)
{
    const QString name = classPicker->currentText();
    try {
        // A failed write throws; it is turned into text here because an exception must not escape
        // through the button's slot into Qt's event loop.
        CheckedFile::replace(path, TeacherCsv::classResults(name, studentsModel_->rows()));
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

QString TeacherWindow::exportGrades(const QString& path)
{
    const QModelIndex i = assignments->currentIndex();
    // The button is disabled without an assignment, but this method is public and can be called
    // without it.
    if (!i.isValid() || i.row() >= int(assignmentsModel_->rows().size()))
        return tr("Choose an assignment first.");
    try {
        CheckedFile::replace(path, TeacherCsv::grades(classPicker->currentText(),
                                                      assignmentsModel_->rows()[size_t(i.row())],
                                                      gradesModel_->rows()));
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

void TeacherWindow::askExport(bool gradesOnly)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the system names no documents folder or names one that
    // does not exist.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(gradesOnly ? QStringLiteral("vorelle-grades.csv")
                                                               : QStringLiteral("vorelle-class.csv"));
    const QString path = QFileDialog::getSaveFileName(this, gradesOnly ? tr("Export Grades") : tr("Export Class Results"),
                                                      suggested, tr("CSV files (*.csv)"));
    // An empty path means the file dialog was cancelled, so the status line is left as it was.
    if (path.isEmpty())
        return;
    const QString error = gradesOnly ? exportGrades(path) : exportClass(path);
    // Set directly, not through setStatus(), which would speak of a read from the server; the next
    // refresh replaces this text.
    status->setText(error.isEmpty() ? tr("Written to %1.").arg(QDir::toNativeSeparators(path))
                                    : tr("Not written: %1").arg(error));
}
