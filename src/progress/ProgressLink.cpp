#include "ProgressLink.h"

#include "CsvExportDialog.h"
#include "ProgressQueries.h"
#include "ProgressRecorder.h"
#include "ProgressWindow.h"
#include "WeakSpotPicker.h"
#include "WeakSpotSet.h"
#include "app/InstallLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <exception>

ProgressLink::ProgressLink(Options options) : options_(std::move(options)) {}

ProgressLink::~ProgressLink()
{
    delete export_.data();
    delete window_.data();
}

ProgressWindow* ProgressLink::window() const { return window_.data(); }

QString ProgressLink::databasePath() const
{
    return QDir(options_.userFolder).filePath(QString::fromLatin1(ProgressStore::kFileName));
}

QDateTime ProgressLink::now() const { return options_.now ? options_.now() : QDateTime::currentDateTime(); }

QList<qint64> ProgressLink::sessionIds() const { return recorder_ ? recorder_->sessionIds() : QList<qint64>(); }

void ProgressLink::flush()
{
    if (recorder_)
        recorder_->flush();
}

void ProgressLink::record(CheckRecord check) noexcept
{
    try {
        if (!recorder_) {
            ProgressRecorder::Options o;
            o.store.path = databasePath();
            o.context = this;
            o.note = [this](const QString& text) { note(text); };
            recorder_ = std::make_unique<ProgressRecorder>(std::move(o));
        }
        recorder_->record(std::move(check));
    } catch (...) {
        // Recording never stands in the way of a check.
    }
}

void ProgressLink::note(const QString& text)
{
    notes_ << text;
    // Not modal: the note must not hold up a quiz.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("My Progress"), text, QMessageBox::Ok,
                                options_.mainWindow);
    box->setObjectName(QStringLiteral("ProgressNote"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void ProgressLink::showWindow()
{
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
        options_.inform(QStringLiteral("A quiz is in progress. Finish it (Quiz Mode > Off) before you change the "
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
    // A set of one's own is in the user's folder, the course's in its own.
    QString path = QDir(InstallLayout::questionFolder(options_.userFolder)).filePath(file + QStringLiteral(".zav"));
    if (!QFileInfo(path).isFile())
        path = QDir(options_.courseFolder).filePath(file + QStringLiteral(".zav"));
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
        const QString path = WeakSpotSet::write(options_.userFolder, picks, s);
        window_->showReasons(picks);
        if (options_.openQuestionFile)
            options_.openQuestionFile(path);
    } catch (const std::exception& e) {
        if (options_.inform)
            options_.inform(QStringLiteral("No weak-spot set was made: %1").arg(QString::fromLocal8Bit(e.what())));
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
