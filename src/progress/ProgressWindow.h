#pragma once

#include "ConfusionTable.h"
#include "ProgressQueries.h"
#include "WeakSpotPicker.h"

#include <QDialog>
#include <array>
#include <memory>

class AccuracyPlot;
class ConfusionHeatmap;
class ConfusionLegend;
class ProgressLink;
class ProgressStore;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;

// "My Progress": where the student is in the course, accuracy chord by
// chord, the confusions as a heatmap, accuracy over time, and the buttons
// that practise the weak spots and export every answer; a dialog that
// leaves the main window free. It reads the
// record through a connection of its own.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    ProgressWindow(ProgressLink& link, QWidget* parent);
    ~ProgressWindow() override;

    // Reads every view again.
    void refresh();

    // The file practised last, or empty.
    QString lastFile() const;
    std::vector<WeakSpotPicker::Pick> pickWeakSpots(const QString& courseFolder, std::uint32_t seed);
    void showReasons(const std::vector<WeakSpotPicker::Pick>& picks);

    // The views, for the tests and the screen reader's walk.
    QTabWidget* tabs = nullptr;
    QTableWidget* files = nullptr;
    QPushButton* continueButton = nullptr;
    QTableWidget* chords = nullptr;
    QComboBox* confusionPeriod = nullptr;
    ConfusionHeatmap* heatmap = nullptr;
    ConfusionLegend* legend = nullptr;
    QLabel* largest = nullptr;
    QComboBox* plotLevel = nullptr;
    AccuracyPlot* plot = nullptr;
    QPushButton* practise = nullptr;
    QPushButton* exportButton = nullptr;
    QLabel* status = nullptr;
    QLabel* reasons = nullptr;
    QScrollArea* reasonsArea = nullptr;

    static constexpr std::array<ProgressQueries::Period, 4> kPeriods = {
        ProgressQueries::Period::Session, ProgressQueries::Period::Today, ProgressQueries::Period::Week,
        ProgressQueries::Period::AllTime};

private:
    bool openRecord();
    void showFiles(const std::vector<ProgressQueries::FileProgress>& list);
    void showChords();
    void showConfusions();
    void showPlot();
    QWidget* buildWhereIAm();
    QWidget* buildChords();
    QWidget* buildConfusions();
    QWidget* buildOverTime();

    ProgressLink& link_;
    std::unique_ptr<ProgressStore> store_;
    std::array<ConfusionTable, 4> tables_{};
    QString lastFile_;
};
