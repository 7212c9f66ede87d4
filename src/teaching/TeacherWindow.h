#pragma once

#include "classroom/PgConnection.h"
#include "teaching/NewAssignmentDialog.h"
#include "teaching/TeacherQueries.h"

#include <QWidget>

#include <functional>
#include <memory>

class Announcer;
class AssignmentsModel;
class ClassListener;
class ConfusionHeatmap;
class GradesModel;
class LiveRefresh;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class StudentRecord;
class StudentsModel;

// The teacher window's clocks: milliseconds for the refresh schedule (and
// whether its timer runs), and the wall time that "this week" and a new
// assignment's dates start from. Defaults: the system's.
struct TeacherClocks {
    std::function<qint64()> ms;
    bool timer = true;
    std::function<QDateTime()> now;
};

// The teacher's window: the same program signed in with a teacher's login,
// which is all that decides what it shows (the server's roles and
// policies). Per class: its students, a student's record, the class's
// confusions, and its assignments with who did them, on time or not. It
// reads the server again soon after a student's check arrives (LISTEN on a
// connection of its own) and at least once a minute.
class TeacherWindow : public QWidget {
    Q_OBJECT
public:
    using Clocks = TeacherClocks;

    // settings: libpq keywords (a service, host, ...); the window always
    // asks for sslmode=verify-full and bounds the connection's wait. The
    // password is the teacher's, kept in memory only as long as the
    // window, for its listening connection.
    TeacherWindow(const PgConnection::Settings& settings, const QByteArray& password, QWidget* parent = nullptr,
                  Clocks clocks = {});
    ~TeacherWindow() override;

    // Opens a teacher's window that deletes itself when closed.
    static TeacherWindow* open(const PgConnection::Settings& settings, const QByteArray& password,
                               QWidget* parent = nullptr);

    // Reads every view of the chosen class again.
    void refresh();
    qint64 currentClass() const;
    // Opens the record of the student in this row of the students table.
    void openStudent(int row);
    // Gives the work the dialog asked for; an error text, or empty.
    QString give(const NewAssignmentDialog::Request& request);
    // Writes the chosen class's results, or the chosen assignment's grades;
    // an error text, or empty.
    QString exportClass(const QString& path);
    QString exportGrades(const QString& path);
    // The course's question folder the New Assignment dialog offers.
    void setCourseQuestionFolder(const QString& folder) { courseFolder_ = folder; }

    QComboBox* classPicker = nullptr;
    QTabWidget* tabs = nullptr;
    QTableView* students = nullptr;
    ConfusionHeatmap* classHeatmap = nullptr;
    QLabel* classLargest = nullptr;
    QTableView* assignments = nullptr;
    QTableView* grades = nullptr;
    QPushButton* newAssignment = nullptr;
    QPushButton* exportClassButton = nullptr;
    QPushButton* exportGradesButton = nullptr;
    QLabel* status = nullptr;
    StudentRecord* record = nullptr;
    LiveRefresh* live = nullptr;
    ClassListener* listener = nullptr;

private:
    QWidget* buildStudents();
    QWidget* buildConfusions();
    QWidget* buildAssignments();
    void classChosen();
    void showGrades();
    void askNewAssignment();
    void askExport(bool grades);
    void listen();
    QDateTime now() const;
    void setStatus(const QString& error);

    PgConnection::Settings settings_;
    QByteArray password_;
    Clocks clocks_;
    std::unique_ptr<PgConnection> db_;
    std::unique_ptr<TeacherQueries> queries_;
    StudentsModel* studentsModel_ = nullptr;
    AssignmentsModel* assignmentsModel_ = nullptr;
    GradesModel* gradesModel_ = nullptr;
    std::vector<TeacherQueries::ClassInfo> classes_;
    QString courseFolder_;
    QString liveProblem_;
    Announcer* announcer_ = nullptr;
};
