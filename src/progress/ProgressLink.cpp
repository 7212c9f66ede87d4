#include "ProgressLink.h"

#include "ProgressQueries.h"
#include "ProgressRecorder.h"
#include "ProgressWindow.h"
#include "WeakSpotPicker.h"
#include "WeakSpotSet.h"
#include "app/InstallLayout.h"
#include "files/CheckedFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <exception>

ProgressLink::ProgressLink(Options options) : options_(std::move(options)) {}

ProgressLink::~ProgressLink()
{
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
    if (!window_)
        return;
    std::optional<QString> path;
    if (askExportPath) {
        path = askExportPath();
    } else {
        const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(QStringLiteral("vorelle-answers.csv"));
        const QString chosen = QFileDialog::getSaveFileName(window_, QStringLiteral("Export Answers"), start,
                                                            QStringLiteral("CSV files (*.csv)"));
        if (!chosen.isEmpty())
            path = chosen;
    }
    if (!path)
        return;
    try {
        const QByteArray bytes = window_->csv();
        CheckedFile::replace(*path, bytes);
    } catch (const std::exception& e) {
        if (options_.inform)
            options_.inform(QString::fromLocal8Bit(e.what()));
    }
}
