#pragma once

#include "CheckRecord.h"
#include "ProgressStore.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CsvExportDialog;
class ProgressRecorder;
class ProgressWindow;
class QWidget;

// What the main window holds of the progress record: the recorder, made at
// the first check, and the "My Progress" window, made when first opened.
// Nothing of it is touched at start-up.
class ProgressLink : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString userFolder;      // ChordQuests/ of one's own sets
        QString privateFolder;   // statistics.sqlite, and ChordQuests/ of the weak-spot set: the student's alone
        QString courseFolder;    // the course's question folder
        QWidget* mainWindow = nullptr;
        std::function<QDateTime()> now;
        std::function<bool()> quizInProgress;
        std::function<void(const QString& path)> openQuestionFile;
        std::function<void(const QString& text)> inform;   // a box the student confirms
    };

    explicit ProgressLink(Options options);
    ~ProgressLink() override;

    // Never throws and never waits for the disk.
    void record(CheckRecord check) noexcept;
    void showWindow();

    // The window's commands.
    void continueLast();
    void practiseWeakSpots();
    // On a thread, with a progress bar over the window; one at a time.
    void exportCsv();
    // Waits for a running export and delivers its end.
    void finishExport();

    QString databasePath() const;
    // The window's own connection: it waits briefly for another program's
    // lock, then says the record cannot be read now, rather than freeze.
    ProgressStore::Options readerOptions() const;
    QDateTime now() const;
    QList<qint64> sessionIds() const;
    // Waits for the recorder, so that a view shows every check made; at
    // most recorderWaitMs (negative: for as long as it takes, for tests
    // that read the record straight after). False when some are not stored
    // (yet).
    bool flush();
    ProgressWindow* window() const;
    // The notes shown this run (one at most).
    QStringList notes() const { return notes_; }

    // Test seams: the export's file, the first step on its thread, and the
    // picker's seed.
    std::function<std::optional<QString>()> askExportPath;
    std::function<void()> exportStarted;
    std::function<std::uint32_t()> seed;
    int recorderWaitMs = 2000;

private:
    void makeRecorder();
    void note(const QString& text);
    bool refusedInQuiz();

    Options options_;
    std::unique_ptr<ProgressRecorder> recorder_;
    QPointer<ProgressWindow> window_;
    QPointer<CsvExportDialog> export_;
    QStringList notes_;
};
