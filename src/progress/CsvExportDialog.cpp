/*
 * Puts a progress box in front of a CsvExportJob and turns its outcome into one message. The job
 * starts in the constructor and reports through calls queued on this dialog, so done runs later
 * from event delivery; it hides the box, schedules its deletion and passes the message to tell_.
 */
#include "CsvExportDialog.h"

#include "CsvExportJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QStandardPaths>

CsvExportDialog::CsvExportDialog(QWidget* parent, const QString& recordPath, const QString& target,
                                 std::function<void(const QString& text)> tell, std::function<void()> threadStarted)
    : QProgressDialog(tr("Exporting the answers to %1...").arg(QDir::toNativeSeparators(target)),
                      tr("Cancel"), 0, 1000, parent),
      target_(target), tell_(std::move(tell))
{
    setObjectName(QStringLiteral("CsvExportProgress"));
    setWindowTitle(tr("Export CSV"));
    // Over the progress window only: the main window stays free.
    setWindowModality(Qt::WindowModal);
    // Reaching 1000 would otherwise reset and hide the box before the job has reported its end.
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(400);
    setValue(0);
    CsvExportJob::Options o;
    o.recordPath = recordPath;
    o.csv.target = target;
    o.csv.owner = CsvExport::accountOwner();
    o.context = this;
    o.threadStarted = std::move(threadStarted);
    o.progressed = [this](int permille) { setValue(permille); };
    o.finished = [this](const CsvExport::Outcome& outcome, const QString& error) {
        done(outcome.written, outcome.answers, error);
    };
    job_ = std::make_unique<CsvExportJob>(std::move(o));
    // Cancel, closing the box and Escape all stop the export.
    const auto stop = [this] { job_->cancel(); };
    connect(this, &QProgressDialog::canceled, this, stop);
    connect(this, &QDialog::rejected, this, stop);
}

// Defined here, where CsvExportJob is a complete type, as unique_ptr needs to delete it. Deleting
// the job cancels it and waits for its thread.
CsvExportDialog::~CsvExportDialog() = default;

std::optional<QString> CsvExportDialog::askPath(QWidget* parent)
{
    const QString start = CsvExport::startPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                               QDir::homePath());
    const QString chosen = QFileDialog::getSaveFileName(parent, tr("Export Answers"), start,
                                                        tr("CSV files (*.csv)"));
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

void CsvExportDialog::finish()
{
    // The wait comes first, because the thread queues its end as its last step; only then is there
    // an end to deliver.
    job_->wait();
    QCoreApplication::sendPostedEvents(this);
}

void CsvExportDialog::done(bool written, qint64 answers, const QString& error)
{
    hide();
    QString text;
    // Looked at before written, which is false after an error as well as after a cancel.
    if (!error.isEmpty())
        text = error;
    else if (written)
        text = tr("%1 chord answers were exported to %2.")
                   .arg(QLocale().toString(answers), QDir::toNativeSeparators(target_));
    else
        text = tr("The export was cancelled; %1 was left as it was.")
                   .arg(QDir::toNativeSeparators(target_));
    deleteLater();
    if (tell_)
        tell_(text);
}
