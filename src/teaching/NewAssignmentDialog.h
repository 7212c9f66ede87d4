#pragma once

#include "teaching/TeacherQueries.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "New Assignment": which set (a teachers' set on the server, a question
// file of the course, or a question file chosen), for which class, opening
// and due when, counted by which rule. It only asks; the window gives the
// work.
class NewAssignmentDialog : public QDialog {
    Q_OBJECT
public:
    struct Request {
        std::optional<qint64> setId;  // a set on the server, or else:
        QString file;                 // a question file to put there
        QString setName;              // the name it gets there
        qint64 classId = 0;
        QDateTime opens;
        QDateTime due;
        TeacherQueries::Rule rule = TeacherQueries::Rule::Best;
    };

    // courseQuestionFolder: the course's ChordQuests folder, whose question
    // files are offered; now: when a new assignment opens by default.
    NewAssignmentDialog(const std::vector<TeacherQueries::ClassInfo>& classes,
                        const std::vector<TeacherQueries::SetInfo>& sets, const QString& courseQuestionFolder,
                        qint64 currentClass, const QDateTime& now, QWidget* parent);

    // The name a question file's set gets on the server: the file's own,
    // or for a course file "Course-" and its name.
    static QString setNameFor(const QString& file, bool ofCourse);
    // What was asked, or why it cannot be given (error).
    Request request(QString* error) const;
    void accept() override;

    QRadioButton* fromServer = nullptr;
    QRadioButton* fromCourse = nullptr;
    QRadioButton* fromFile = nullptr;
    QComboBox* serverSets = nullptr;
    QComboBox* courseFiles = nullptr;
    QLineEdit* file = nullptr;
    QPushButton* browse = nullptr;
    QComboBox* classPicker = nullptr;
    QDateTimeEdit* opens = nullptr;
    QDateTimeEdit* due = nullptr;
    QComboBox* rule = nullptr;
    QLabel* problem = nullptr;

private:
    QString courseFolder_;
};
