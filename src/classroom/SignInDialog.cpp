/*
 * Runs the class sign-in window: a click checks the fields, hands a request to signIn_ and
 * disables the inputs, and the signal that ends the attempt leads to changeDue(), failedWith() or
 * succeeded(). A password that must be changed sets changing_, which shows two more fields and
 * makes the next click send a new password as well. After success the keyring is written or
 * cleared before the window closes. refused_ keeps the sign-in button off for a service that
 * cannot be used. Keyring replies may come late, so their handlers first check that the window
 * still exists.
 */
#include "classroom/SignInDialog.h"

#include "controls/Announcer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

// The services are read once, here, and added to the box in the order of loaded_.services;
// chosen() needs the two to keep the same order and length.
SignInDialog::SignInDialog(QWidget* parent)
    : QDialog(parent)
    , loaded_(ServiceFile::load(QProcessEnvironment::systemEnvironment()))
{
    setObjectName(QStringLiteral("SignInDialog"));
    setWindowTitle(tr("Class"));

    services_ = new QComboBox(this);
    services_->setObjectName(QStringLiteral("service"));
    services_->setAccessibleName(tr("Class server"));
    for (const ServiceFile::Service& s : loaded_.services)
        services_->addItem(s.name);
    login_ = new QLineEdit(this);
    login_->setObjectName(QStringLiteral("login"));
    login_->setAccessibleName(tr("Login"));
    // Counts UTF-16 units, while SignIn::loginProblem() gets UTF-8 bytes: a login of 40 accented
    // Latin letters fits here but may be 80 bytes there.
    login_->setMaxLength(63);
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("password"));
    password_->setAccessibleName(tr("Password"));
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(SignIn::kMaxPasswordLength);
    remember_ = new QCheckBox(tr("&Remember on this computer"), this);
    remember_->setObjectName(QStringLiteral("remember"));
    remember_->setAccessibleName(tr("Remember on this computer"));
    remember_->setToolTip(tr("Keeps the password in the desktop's keyring. Leave it unticked on a shared computer."));

    changeBox_ = new QWidget(this);
    auto* changeLayout = new QFormLayout(changeBox_);
    changeLayout->setContentsMargins(0, 0, 0, 0);
    auto* why = new QLabel(tr("This is the password the school gave you. Choose a new one of at least %1 "
                              "characters; the school never sees it.")
                               .arg(SignIn::kMinPasswordLength),
                           changeBox_);
    why->setWordWrap(true);
    changeLayout->addRow(why);
    newPassword_ = new QLineEdit(changeBox_);
    newPassword_->setObjectName(QStringLiteral("newPassword"));
    newPassword_->setAccessibleName(tr("New password"));
    newPassword_->setEchoMode(QLineEdit::Password);
    newPassword_->setMaxLength(SignIn::kMaxPasswordLength);
    repeat_ = new QLineEdit(changeBox_);
    repeat_->setObjectName(QStringLiteral("repeatPassword"));
    repeat_->setAccessibleName(tr("New password again"));
    repeat_->setEchoMode(QLineEdit::Password);
    repeat_->setMaxLength(SignIn::kMaxPasswordLength);
    changeLayout->addRow(tr("&New password:"), newPassword_);
    changeLayout->addRow(tr("&Again:"), repeat_);
    changeBox_->setVisible(false);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setAccessibleName(tr("Sign-in status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The status changes away from the focus ("Connecting...", a refusal):
    // a screen reader hears it through the program's announcer.
    announcer_ = new Announcer(this);

    // Plain buttons in a row of their own: a button box would lay its buttons
    // out, and reorder their focus, by the desktop's custom.
    signInButton_ = new QPushButton(tr("&Sign In"), this);
    signInButton_->setObjectName(QStringLiteral("signIn"));
    signInButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(signInButton_);
    buttons->addWidget(cancelButton_);
    connect(signInButton_, &QPushButton::clicked, this, &SignInDialog::signInClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &SignInDialog::cancelClicked);

    auto* form = new QFormLayout;
    form->addRow(tr("Class &server:"), services_);
    form->addRow(tr("&Login:"), login_);
    form->addRow(tr("&Password:"), password_);
    form->addRow(remember_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(changeBox_);
    layout->addWidget(status_);
    layout->addLayout(buttons);

    setTabOrder(services_, login_);
    setTabOrder(login_, password_);
    setTabOrder(password_, remember_);
    // The two new-password fields stay in the chain while hidden; Tab passes over hidden widgets,
    // so one order serves both forms of the window.
    setTabOrder(remember_, newPassword_);
    setTabOrder(newPassword_, repeat_);
    setTabOrder(repeat_, signInButton_);
    setTabOrder(signInButton_, cancelButton_);

    connect(&signIn_, &SignIn::signedIn, this, &SignInDialog::succeeded);
    connect(&signIn_, &SignIn::passwordChangeDue, this, &SignInDialog::changeDue);
    connect(&signIn_, &SignIn::failed, this, &SignInDialog::failedWith);
    // Connected only after the box is filled, so adding the first item does not start a keyring
    // lookup; the direct serviceChosen() call below handles the initial choice.
    connect(services_, &QComboBox::currentIndexChanged, this, &SignInDialog::serviceChosen);

    if (!loaded_.error.isEmpty()) {
        refused_ = true;
        say(loaded_.error);
    } else if (loaded_.services.empty()) {
        // With no services chosen() gives null, so serviceChosen() below only disables the button
        // and leaves this message standing.
        refused_ = true;
        say(tr("No class server is set up on this computer. The school gives you a service file: save it as "
               "%1 and open this window again.")
                .arg(QStringLiteral("~/.pg_service.conf")));
    }
    services_->setEnabled(loaded_.services.size() > 1);
    serviceChosen();
    login_->setFocus();
}

const ServiceFile::Service* SignInDialog::chosen() const
{
    // An empty box has index -1, which gives null. The pointer leads into loaded_.services and
    // holds only as long as that list is not changed.
    const int i = services_->currentIndex();
    return i >= 0 && i < int(loaded_.services.size()) ? &loaded_.services[size_t(i)] : nullptr;
}

void SignInDialog::say(const QString& text)
{
    status_->setText(text);
    status_->setAccessibleDescription(text);
    announcer_->say(text);
}

void SignInDialog::serviceChosen()
{
    const ServiceFile::Service* service = chosen();
    if (!service) {
        signInButton_->setEnabled(false);
        return;
    }
    const QString refusal = ServiceFile::refusal(*service);
    refused_ = !refusal.isEmpty();
    say(refusal);
    signInButton_->setEnabled(!refused_);
    if (refused_)
        return;
    // What this computer remembers for the service, if anything.
    const QString name = service->name;
    // The lookups may answer after the window is gone; the QPointer is null by then, where a
    // captured this would dangle.
    QPointer<SignInDialog> self(this);
    // The reply counts only if the same service is still chosen and the login is still empty: if A
    // is picked and then B, A's late answer is dropped, and typed text is not overwritten.
    store_.rememberedLogin(name, [self, name](std::optional<QByteArray> login, const QString&) {
        if (!self || !login || !self->chosen() || self->chosen()->name != name || !self->login_->text().isEmpty())
            return;
        self->login_->setText(QString::fromUtf8(*login));
        self->store_.read(name, self->login_->text(), [self, name](std::optional<QByteArray> password, const QString&) {
            if (!self || !password || !self->chosen() || self->chosen()->name != name || !self->password_->text().isEmpty())
                return;
            self->password_->setText(QString::fromUtf8(*password));
            // A password was kept before, so the box is ticked; left unticked, the next sign-in
            // would forget it.
            self->remember_->setChecked(true);
        });
    });
}

void SignInDialog::setWorking(bool working)
{
    services_->setEnabled(!working && loaded_.services.size() > 1);
    login_->setEnabled(!working);
    password_->setEnabled(!working);
    remember_->setEnabled(!working);
    newPassword_->setEnabled(!working);
    repeat_->setEnabled(!working);
    // The end of an attempt must not turn the button on for a refused service, hence the second
    // condition.
    signInButton_->setEnabled(!working && !refused_);
}

void SignInDialog::signInClicked()
{
    const ServiceFile::Service* service = chosen();
    if (!service || refused_ || signIn_.busy())
        return;
    // Spaces around the login are dropped, but the password is sent exactly as typed, since spaces
    // can be part of it.
    SignIn::Request request{*service, login_->text().trimmed().toUtf8(), password_->text().toUtf8(), {}};
    QString problem = SignIn::loginProblem(request.login);
    if (problem.isEmpty() && request.password.isEmpty())
        problem = tr("Type your password.");
    // Outside a change newPassword stays empty, which asks SignIn to set none. The first problem
    // found is the one shown.
    if (problem.isEmpty() && changing_) {
        request.newPassword = newPassword_->text().toUtf8();
        problem = SignIn::newPasswordProblem(request.newPassword, repeat_->text().toUtf8(), request.password);
    }
    if (!problem.isEmpty()) {
        say(problem);
        return;
    }
    setWorking(true);
    say(tr("Connecting..."));
    // start() is false only while a sign-in is under way, which the busy() check above has ruled
    // out, so its result is not looked at.
    signIn_.start(request);
}

void SignInDialog::cancelClicked()
{
    // The first press drops the attempt and keeps the window; a press with nothing under way
    // closes it. No signal follows a cancelled attempt, so the inputs must be enabled again here.
    if (signIn_.busy()) {
        signIn_.cancel();
        setWorking(false);
        say(tr("Cancelled: not signed in."));
        return;
    }
    reject();
}

// Escape and the window's close button come here too, not just Cancel, so the attempt is dropped
// before the dialog closes.
void SignInDialog::reject()
{
    signIn_.cancel();
    QDialog::reject();
}

// The handed-out password stays in its field because the next request needs it beside the new one.
// Inputs are enabled first, as a disabled field cannot take the focus.
void SignInDialog::changeDue()
{
    setWorking(false);
    changing_ = true;
    changeBox_->setVisible(true);
    say(tr("Choose your own password to finish signing in."));
    newPassword_->setFocus();
}

// changing_ is left as it is: when an attempt with a new password fails, the extra fields stay and
// the next click sends them again.
void SignInDialog::failedWith(const QString& reason)
{
    setWorking(false);
    say(reason);
    password_->setFocus();
}

void SignInDialog::succeeded(const ClassAccount& account)
{
    changing_ = false;
    changeBox_->setVisible(false);
    password_->setText(QString::fromUtf8(account.password));
    newPassword_->clear();
    repeat_->clear();
    // Sent before the keyring is touched, so listeners have the account even when keeping the
    // password fails.
    emit signedIn(account);
    const QString who = account.kind == ClassAccount::Kind::Teacher ? tr("Signed in as a teacher.")
                                                                    : tr("Signed in as a student.");
    QPointer<SignInDialog> self(this);
    // The common end of both keyring paths: an empty error closes the window, any other text keeps
    // it open to be read.
    auto kept = [self, who](const QString& error) {
        if (!self)
            return;
        self->setWorking(false);
        if (error.isEmpty()) {
            self->say(who);
            self->accept();
        } else {
            self->say(who + u' ' + error);
            // Must follow setWorking(false), which would turn the button on again; the person is
            // already signed in.
            self->signInButton_->setEnabled(false);
        }
    };
    if (remember_->isChecked()) {
        store_.write(account.service, QString::fromUtf8(account.login), account.password, kept);
    } else {
        // Unticked is the lab PC's case, which often has no keyring at all:
        // what could not be reached holds nothing to forget, so a failure
        // here does not hold the window open; nor does a keyring that does
        // not answer (one that cannot keep anything may never answer): the
        // window waits for it a little, then closes all the same.
        auto once = std::make_shared<bool>(false);
        // The lambda is copied into both the keyring call and the timer, so the flag is shared:
        // whichever comes first ends the wait, and the other finds it set.
        auto forgotten = [kept, once](const QString&) {
            if (*once)
                return;
            *once = true;
            kept({});
        };
        store_.forget(account.service, QString::fromUtf8(account.login), forgotten);
        QTimer::singleShot(kForgetWaitMs, this, [forgotten] { forgotten({}); });
    }
}
