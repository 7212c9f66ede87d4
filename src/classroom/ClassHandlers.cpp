// The main window's part in the class server: File > Class... signs in, a
// student's sign-in starts the sync the window holds (its line in the
// status bar, File > Assignments...), a teacher's opens the teacher's view.
#include "app/TfrmFilePlayer.h"

#include "app/InstallLayout.h"
#include "classroom/AssignmentsDialog.h"
#include "classroom/ClassSync.h"
#include "classroom/SignInDialog.h"
#include "progress/ProgressStore.h"
#include "teaching/TeacherWindow.h"

#include <QDir>
#include <QLabel>
#include <QStatusBar>

ClassSync& TfrmFilePlayer::classSync()
{
    if (!classSync_) {
        // No folder of one's own: no record, as for the progress record.
        const QString record = privateFolder().isEmpty()
                                   ? QString()
                                   : QDir(privateFolder()).filePath(QString::fromLatin1(ProgressStore::kFileName));
        classSync_ = new ClassSync(record, InstallLayout::questionFolder(userFolder()), this);
        connect(classSync_, &ClassSync::statusChanged, this, &TfrmFilePlayer::showClassStatus);
        connect(classSync_, &ClassSync::assignmentsChanged, this, [this] {
            if (assignments_ && assignments_->isVisible())
                assignments_->show(classSync_->assignments(), classSync_->running());
        });
    }
    return *classSync_;
}

void TfrmFilePlayer::showClassStatus(const QString& text)
{
    // Made only once a class is in use, so that the window is as it always
    // was for a student who never signs in.
    if (!classStatus_) {
        classStatus_ = new QLabel(this);
        classStatus_->setObjectName(QStringLiteral("classStatus"));
        classStatus_->setAccessibleName(tr("Class"));
        statusBar()->addWidget(classStatus_, 1);
    }
    classStatus_->setText(text);
    // A label named for screen readers gives them its name alone: the line
    // itself is its description.
    classStatus_->setAccessibleDescription(text);
}

void TfrmFilePlayer::checkForClass()
{
    if (classSync_)
        classSync_->checkRecorded();
}

QString TfrmFilePlayer::classLogin() const { return classSync_ ? classSync_->login() : QString(); }

void TfrmFilePlayer::stopClassSync()
{
    if (classSync_)
        classSync_->stop();
}

void TfrmFilePlayer::AssignmentsClick()
{
    if (!assignments_)
        assignments_ = new AssignmentsDialog(this, [this] { return now().toUTC(); });
    ClassSync& sync = classSync();
    assignments_->show(sync.assignments(), sync.running());
    assignments_->raise();
    assignments_->activateWindow();
}

AssignmentsDialog* TfrmFilePlayer::assignmentsDialog() const { return assignments_; }

void TfrmFilePlayer::ClassClick()
{
    // One sign-in window at a time; a second click brings it forward.
    if (auto* open = findChild<SignInDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new SignInDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &SignInDialog::signedIn, this, &TfrmFilePlayer::classSignedIn);
    connect(dialog, &SignInDialog::signedIn, this, &TfrmFilePlayer::startClass);
    dialog->open();
}

void TfrmFilePlayer::startClass(const ClassAccount& account)
{
    // The server decides who is a teacher; the program only follows what
    // the sign-in learnt from it.
    if (account.kind == ClassAccount::Kind::Teacher) {
        TeacherWindow::open(account.settings, account.password, this);
        return;
    }
    ClassSync& sync = classSync();
    sync.stop();
    sync.start(account.settings, account.password);
}
