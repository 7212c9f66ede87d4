#include "ProgressLink.h"

#include "CsvExportDialog.h"
#include "ProgressQueries.h"
#include "ProgressRecorder.h"
#include "ProgressWindow.h"
#include "UnsavedChecks.h"
#include "WeakSpotPicker.h"
#include "WeakSpotSet.h"
#include "app/InstallLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <exception>
#include <stdexcept>

ProgressLink::ProgressLink(Options options) : options_(std::move(options)) {}

ProgressLink::~ProgressLink()
{
    delete export_.data();
    delete window_.data();
}

ProgressWindow* ProgressLink::window() const { return window_.data(); }

QString ProgressLink::databasePath() const
{
    // No home folder known: no record, rather than one in whatever folder
    // the program was started from.
    if (options_.privateFolder.isEmpty())
        return {};
    return QDir(options_.privateFolder).filePath(QString::fromLatin1(ProgressStore::kFileName));
}

ProgressStore::Options ProgressLink::readerOptions() const
{
    ProgressStore::Options o;
    o.path = databasePath();
    o.busyTimeoutMs = 500;
    return o;
}

QDateTime ProgressLink::now() const { return options_.now ? options_.now() : QDateTime::currentDateTime(); }

QList<qint64> ProgressLink::sessionIds() const { return recorder_ ? recorder_->sessionIds() : QList<qint64>(); }

bool ProgressLink::flush()
{
    // Answers an earlier run could not store are stored before they are shown.
    if (!recorder_ && !options_.privateFolder.isEmpty() &&
        QFileInfo::exists(QDir(options_.privateFolder).filePath(QString::fromLatin1(UnsavedChecks::kFileName)))) {
        try {
            makeRecorder();
        } catch (...) {
            return false;
        }
    }
    // Bounded: a record held by another program, or a disk that does not
    // answer, leaves the window showing what is stored so far.
    if (!recorder_)
        return true;
    return recorderWaitMs < 0 ? recorder_->flush() : recorder_->flushFor(recorderWaitMs);
}

void ProgressLink::makeRecorder()
{
    ProgressRecorder::Options o;
    o.store.path = databasePath();
    if (!options_.privateFolder.isEmpty())
        o.unsavedPath = QDir(options_.privateFolder).filePath(QString::fromLatin1(UnsavedChecks::kFileName));
    o.context = this;
    o.note = [this](const QString& text) { note(text); };
    recorder_ = std::make_unique<ProgressRecorder>(std::move(o));
}

void ProgressLink::record(CheckRecord check) noexcept
{
    try {
        if (!recorder_)
            makeRecorder();
        recorder_->record(std::move(check));
    } catch (...) {
        // Recording never stands in the way of a check.
    }
}

void ProgressLink::note(const QString& text)
{
    notes_ << text;
    // Not modal: the note must not hold up a quiz.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("My Progress"), text, QMessageBox::Ok,
                                options_.mainWindow);
    box->setObjectName(QStringLiteral("ProgressNote"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void ProgressLink::showWindow()
{
    // The QPointer turns null when the window is destroyed, so the next call makes a new one.
    if (!window_)
        window_ = new ProgressWindow(*this, options_.mainWindow);
    window_->refresh();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool ProgressLink::refusedInQuiz()
{
    if (!options_.quizInProgress || !options_.quizInProgress())
        return false;
    if (options_.inform)
        options_.inform(tr("A quiz is in progress. Finish it (Quiz Mode > Off) before you change the "
                                       "question file."));
    return true;
}

void ProgressLink::continueLast()
{
    if (!window_ || refusedInQuiz())
        return;
    const QString file = window_->lastFile();
    if (file.isEmpty())
        return;
    // The weak-spot set is in the private folder, a set of one's own in the
    // user's folder, the course's in its own.
    const QString name = file + QStringLiteral(".zav");
    QStringList folders{InstallLayout::questionFolder(options_.userFolder), options_.courseFolder};
    if (!options_.privateFolder.isEmpty())
        folders.prepend(InstallLayout::questionFolder(options_.privateFolder));
    QString path;
    for (const QString& folder : folders) {
        path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            break;
    }
    if (options_.openQuestionFile)
        options_.openQuestionFile(path);
}

void ProgressLink::practiseWeakSpots()
{
    if (!window_ || refusedInQuiz())
        return;
    try {
        const std::uint32_t s = seed ? seed() : QRandomGenerator::global()->generate();
        // Only what the set can play, so that the window numbers the reasons
        // as the set numbers its questions.
        const auto picks = WeakSpotSet::playable(window_->pickWeakSpots(options_.courseFolder, s));
        if (options_.privateFolder.isEmpty())
            throw std::runtime_error(tr("no folder of your own is known (HOME is not set)").toStdString());
        const QString path = WeakSpotSet::write(options_.privateFolder, picks, s);
        window_->showReasons(picks);
        if (options_.openQuestionFile)
            options_.openQuestionFile(path);
    } catch (const std::exception& e) {
        if (options_.inform)
            options_.inform(tr("No weak-spot set was made: %1").arg(QString::fromLocal8Bit(e.what())));
    }
}

void ProgressLink::exportCsv()
{
    if (!window_ || export_)
        return;
    const std::optional<QString> path = askExportPath ? askExportPath() : CsvExportDialog::askPath(window_);
    if (!path)
        return;
    flush();
    export_ = new CsvExportDialog(window_, databasePath(), *path, options_.inform, exportStarted);
}

void ProgressLink::finishExport()
{
    if (export_)
        export_->finish();
}
