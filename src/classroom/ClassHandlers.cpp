// The main window's part in the class server: File > Class... opens the
// sign-in, and a sign-in is passed on as the window's classSignedIn.
#include "app/TfrmFilePlayer.h"

#include "classroom/SignInDialog.h"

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
    dialog->open();
}
