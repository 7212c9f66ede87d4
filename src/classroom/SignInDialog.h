#pragma once

#include "classroom/ClassAccount.h"
#include "classroom/PasswordStore.h"
#include "classroom/ServiceFile.h"
#include "classroom/SignIn.h"

#include <QDialog>

class Announcer;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// File > Class...: the student picks the school's class server (a service
// of libpq's service files), types the login and password, and signs in;
// a password handed out by the school is replaced by one of their own
// first. "Remember on this computer" keeps the password in the desktop's
// keyring; unticked, nothing is kept and any kept one is forgotten.
class SignInDialog : public QDialog {
    Q_OBJECT
public:
    explicit SignInDialog(QWidget* parent = nullptr);

    QComboBox* serviceBox() const { return services_; }
    QLineEdit* loginEdit() const { return login_; }
    QLineEdit* passwordEdit() const { return password_; }
    QCheckBox* rememberBox() const { return remember_; }
    QLineEdit* newPasswordEdit() const { return newPassword_; }
    QLineEdit* repeatEdit() const { return repeat_; }
    QPushButton* signInButton() const { return signInButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QLabel* statusLabel() const { return status_; }

    void reject() override;

    // How long a sign-in with "Remember" unticked waits for the keyring to
    // forget a kept password before the window closes anyway.
    static constexpr int kForgetWaitMs = 3000;

signals:
    // Signed in: the account a connection of the person's own is made with.
    void signedIn(const ClassAccount& account);

private:
    void serviceChosen();
    void signInClicked();
    void cancelClicked();
    void changeDue();
    void failedWith(const QString& reason);
    void succeeded(const ClassAccount& account);
    void setWorking(bool working);
    void say(const QString& text);
    const ServiceFile::Service* chosen() const;

    ServiceFile::Loaded loaded_;
    SignIn signIn_;
    PasswordStore store_;
    QComboBox* services_ = nullptr;
    QLineEdit* login_ = nullptr;
    QLineEdit* password_ = nullptr;
    QCheckBox* remember_ = nullptr;
    QWidget* changeBox_ = nullptr;
    QLineEdit* newPassword_ = nullptr;
    QLineEdit* repeat_ = nullptr;
    QLabel* status_ = nullptr;
    Announcer* announcer_ = nullptr;
    QPushButton* signInButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool changing_ = false;
    bool refused_ = false;
};
