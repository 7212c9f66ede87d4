#pragma once

#include <QProgressDialog>
#include <functional>
#include <memory>
#include <optional>

class CsvExportJob;

// Export CSV while it runs: a progress bar over the "My Progress" window
// with a Cancel button, the export on a thread of its own. At the end it
// tells the student what was written (or why not) and closes.
class CsvExportDialog : public QProgressDialog {
    Q_OBJECT
public:
    // tell: a box the student confirms.
    CsvExportDialog(QWidget* parent, const QString& recordPath, const QString& target,
                    std::function<void(const QString& text)> tell, std::function<void()> threadStarted = {});
    ~CsvExportDialog() override;

    // The file the student names, starting in the documents folder; nothing
    // on Cancel.
    static std::optional<QString> askPath(QWidget* parent);
    // Waits for the export's thread and delivers its end (tests, shutdown).
    void finish();

private:
    void done(bool written, qint64 answers, const QString& error);

    QString target_;
    std::function<void(const QString&)> tell_;
    std::unique_ptr<CsvExportJob> job_;
};
