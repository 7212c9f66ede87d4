#pragma once

#include "classroom/ClassAccount.h"
#include "classroom/ServiceFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

// Signing in to a class server: connects as the login on a thread of its
// own (libpq's connect_timeout bounds a silent server; nothing here waits on
// the caller's thread), asks the server whether the login is a student or a
// teacher and whether the password is still the one handed out, and sets a
// new password when one is given, sent as a SCRAM verifier made here. Each
// start() ends in exactly one of the signals, unless cancelled first.
class SignIn : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinPasswordLength = 10;
    static constexpr int kMaxPasswordLength = 200;
    static constexpr int kDefaultConnectTimeout = 10;

    struct Request {
        ServiceFile::Service service;
        QByteArray login;
        QByteArray password;
        // The password to set in place of the one handed out; empty for none.
        QByteArray newPassword;
    };

    explicit SignIn(QObject* parent = nullptr);
    ~SignIn() override;

    // Starts a sign-in; false (and nothing started) while one is under way.
    bool start(const Request& request);
    // Drops the sign-in under way: none of the signals comes for it. Its
    // thread ends by itself, within the connection's timeout.
    void cancel();
    bool busy() const { return busy_; }
    // Threads of sign-ins still running, cancelled ones included.
    static int threadsRunning();

    // The libpq keywords of a connection to `service` as `login`: its name
    // and its own keywords, the login, verify-full, and a connect_timeout
    // when the service has none.
    static PgConnection::Settings settings(const ServiceFile::Service& service, const QByteArray& login);
    // Why a login or a new password is refused, or empty.
    static QString loginProblem(const QByteArray& login);
    static QString newPasswordProblem(const QByteArray& first, const QByteArray& second, const QByteArray& current);

signals:
    void signedIn(const ClassAccount& account);
    // The password is the one handed out: start again with a new one.
    void passwordChangeDue();
    void failed(const QString& reason);

private:
    struct Outcome;
    void finish(const Outcome& outcome, quint64 attempt);

    bool busy_ = false;
    quint64 attempt_ = 0;
};
