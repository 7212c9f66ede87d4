#pragma once

#include "classroom/ClassAssignment.h"

#include <QDateTime>
#include <QDialog>
#include <QList>

#include <functional>

class QLabel;
class QTableWidget;

// File > Assignments...: the assignments of the student's classes, as last
// fetched, with when each opens and is due and whether every question of
// its set has been checked on it.
class AssignmentsDialog : public QDialog {
    Q_OBJECT
public:
    explicit AssignmentsDialog(QWidget* parent = nullptr, std::function<QDateTime()> now = {});

    void show(const QList<ClassAssignment>& list, bool signedIn);
    QTableWidget* table() const { return table_; }
    QLabel* note() const { return note_; }

private:
    QString when(const QDateTime& utc) const;

    std::function<QDateTime()> now_;
    QTableWidget* table_ = nullptr;
    QLabel* note_ = nullptr;
};
