#pragma once

#include <QDialog>

class AccuracyPlot;
class ChordAccuracyModel;
class ConfusionHeatmap;
class QLabel;
class QTabWidget;
class QTableView;
class TeacherQueries;

// One student's record as the class server holds it, in My Progress's
// views: accuracy chord by chord, the confusions as a heatmap, accuracy
// over time. One dialog, showing whichever student was chosen last.
class StudentRecord : public QDialog {
    Q_OBJECT
public:
    StudentRecord(TeacherQueries& queries, QWidget* parent);

    // The time zone names the weeks of the plot; weekStart begins "this week".
    void showStudent(qint64 studentId, const QString& name, const QDateTime& weekStart, const QString& timeZone);
    // Reads the shown student's record again.
    void refresh();
    qint64 studentId() const { return student_; }

    QTabWidget* tabs = nullptr;
    QTableView* chords = nullptr;
    ConfusionHeatmap* heatmap = nullptr;
    QLabel* largest = nullptr;
    AccuracyPlot* plot = nullptr;
    QLabel* status = nullptr;

private:
    TeacherQueries& queries_;
    ChordAccuracyModel* chordModel_ = nullptr;
    qint64 student_ = 0;
    QString name_;
    QDateTime weekStart_;
    QString timeZone_;
};
