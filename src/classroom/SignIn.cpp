/*
 * Signs a person in to a class server on a worker thread and answers by signal. start() checks the
 * request locally; the worker then connects, looks up the login, sets a new password if one was
 * given, and leaves its answer in a shared Outcome that finish() reads on this object's thread.
 * attempt_ ties an answer to the start() it belongs to, so a cancelled one is dropped. The worker
 * uses copies and no member of SignIn, so it may outlive the object.
 */
#include "classroom/SignIn.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {

// Shared by all SignIn objects; a worker whose SignIn was cancelled or destroyed still counts
// until its thread's end has been handled.
std::atomic<int> g_threads{0};

// libpq says why a connection failed in English; the two answers a student
// meets most often are said plainly, anything else as libpq put it.
QString connectionFailure(const QString& libpq, const PgConnection::Settings& settings)
{
    QByteArray timeout;
    QByteArray host;
    for (const auto& [key, value] : settings) {
        if (key == "connect_timeout")
            timeout = value;
        else if (key == "host")
            host = value;
    }
    // The match is on libpq's wording, so a message phrased otherwise falls through to the last
    // return, which shows it whole. The seconds come from the settings, where settings() puts a
    // connect_timeout if the service has none.
    if (libpq.contains(QLatin1String("timeout expired")))
        return SignIn::tr("The class server %1 did not answer within %2 seconds. Try again later, or ask the school "
                  "whether it is running.")
            .arg(QString::fromUtf8(host), QString::fromLatin1(timeout));
    if (libpq.contains(QLatin1String("password authentication failed")))
        return SignIn::tr("The login or the password is wrong.");
    return SignIn::tr("Cannot connect to the class server: %1").arg(libpq);
}

void wipe(QByteArray& secret)
{
    secret.fill('\0');
    secret.clear();
}

} // namespace

// The reason goes with Failed and the account with SignedIn; ChangeDue carries neither. Failed is
// the default, so an outcome left unset cannot pass for a sign-in.
struct SignIn::Outcome {
    enum What { SignedIn, ChangeDue, Failed } what = Failed;
    QString reason;
    ClassAccount account;
};

SignIn::SignIn(QObject* parent)
    : QObject(parent)
{
    // Lets the account travel through queued signal connections, which copy their arguments by
    // registered type.
    qRegisterMetaType<ClassAccount>();
}

SignIn::~SignIn() = default;

int SignIn::threadsRunning()
{
    return g_threads.load();
}

PgConnection::Settings SignIn::settings(const ServiceFile::Service& service, const QByteArray& login)
{
    // The service by name as well: libpq would otherwise fill what is not
    // given here from the service PGSERVICE names, which may be another.
    // Each value given here wins over the file's.
    PgConnection::Settings out{{"service", service.name.toUtf8()}};
    bool timeout = false;
    bool application = false;
    // A service with host, user=admin and sslmode gives service, host, user=<login>,
    // sslmode=verify-full, then the default timeout and application name. The two skipped keywords
    // are appended below, so each stands once.
    for (const auto& [key, value] : service.settings) {
        // The person's own login, never the one the service file names (often
        // the administrator's); verify-full whatever the environment says.
        if (key == "user" || key == "sslmode")
            continue;
        timeout = timeout || key == "connect_timeout";
        application = application || key == "application_name";
        out.emplace_back(key, value);
    }
    out.emplace_back("user", login);
    out.emplace_back("sslmode", "verify-full");
    if (!timeout)
        out.emplace_back("connect_timeout", QByteArray::number(kDefaultConnectTimeout));
    if (!application)
        out.emplace_back("application_name", "vorelle");
    return out;
}

QString SignIn::loginProblem(const QByteArray& login)
{
    if (login.isEmpty())
        return SignIn::tr("Type the login the school gave you.");
    // A PostgreSQL role name of the program's kind: at most 63 bytes, and
    // nothing that would need quoting.
    if (login.size() > 63)
        return SignIn::tr("A login is at most 63 characters.");
    // Checked byte by byte: any byte of a non-ASCII letter fails, so in a login that passes, bytes
    // and characters are the same number.
    for (const char c : login) {
        const bool fine = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
                          || c == '-' || c == '.';
        if (!fine)
            return SignIn::tr("A login has only letters, digits, '_', '-' and '.': check what you typed.");
    }
    return {};
}

QString SignIn::newPasswordProblem(const QByteArray& first, const QByteArray& second, const QByteArray& current)
{
    // The minimum is counted on the decoded text, so an accented letter of two UTF-8 bytes counts
    // once.
    if (QString::fromUtf8(first).size() < kMinPasswordLength)
        return SignIn::tr("The new password must have at least %1 characters.").arg(kMinPasswordLength);
    if (first.size() > kMaxPasswordLength)
        return SignIn::tr("The new password may have at most %1 characters.").arg(kMaxPasswordLength);
    if (first != second)
        return SignIn::tr("The two new passwords differ: type the same one twice.");
    if (first == current)
        return SignIn::tr("The new password must differ from the one you were given.");
    return {};
}

bool SignIn::start(const Request& request)
{
    // One attempt at a time: false means that no signal will follow for this call, while true
    // promises one unless the attempt is cancelled or the object destroyed first.
    if (busy_)
        return false;
    busy_ = true;
    const quint64 attempt = ++attempt_;
    // The first complaint is kept and the later checks are skipped. All of this happens before a
    // thread exists or anything is sent.
    QString refused = ServiceFile::refusal(request.service);
    if (refused.isEmpty())
        refused = loginProblem(request.login);
    if (refused.isEmpty() && request.password.isEmpty())
        refused = SignIn::tr("Type your password.");
    // The request holds the new password once, so it is passed as both typings and only the length
    // and the difference from the current one are tested.
    if (refused.isEmpty() && !request.newPassword.isEmpty())
        refused = newPasswordProblem(request.newPassword, request.newPassword, request.password);
    if (!refused.isEmpty()) {
        // Answered later, as every other outcome, so that callers see one order.
        QMetaObject::invokeMethod(
            this, [this, attempt, refused] { finish({Outcome::Failed, refused, {}}, attempt); }, Qt::QueuedConnection);
        return true;
    }

    auto outcome = std::make_shared<Outcome>();
    // Has no password in it: the refusal above turned away services that hold one, and the typed
    // one is added only to the worker's copy. This list later becomes the account's settings.
    const PgConnection::Settings base = settings(request.service, request.login);
    QThread* thread = QThread::create([request, base, outcome] {
        PgConnection::Settings withPassword = base;
        withPassword.emplace_back("password", request.password);
        PgConnection db(withPassword);
        wipe(withPassword.back().second);
        if (!db.ok()) {
            *outcome = {Outcome::Failed, connectionFailure(db.error(), base), {}};
            return;
        }
        // A good connection is not proof of encryption, since libpq ignores sslmode on a
        // Unix-domain socket; nothing is asked of the server until this has passed.
        if (!db.encrypted()) {
            *outcome = {Outcome::Failed, SignIn::tr("The connection to the class server is not encrypted."), {}};
            return;
        }
        const PgResult who = db.exec(
            "SELECT kind, password_due FROM vorelle.people WHERE login = session_user AND erased_at IS NULL");
        if (!who.ok()) {
            *outcome = {Outcome::Failed, SignIn::tr("The class server refused the sign-in: %1").arg(who.message()), {}};
            return;
        }
        // Tested after ok(), because rows() is also 0 for a failed query and the person would be
        // told that the login is unknown.
        if (who.rows() != 1) {
            *outcome = {Outcome::Failed,
                        SignIn::tr("The login %1 is not a student or a teacher on this class server.")
                            .arg(QString::fromUtf8(request.login)),
                        {}};
            return;
        }
        // PostgreSQL writes a true boolean as "t" in text form; a NULL reads as empty and so
        // counts as not due.
        const bool due = who.text(0, 1) == QLatin1String("t");
        QByteArray password = request.password;
        // The attempt ends here without an account; the caller has to start again with newPassword
        // filled in.
        if (due && request.newPassword.isEmpty()) {
            *outcome = {Outcome::ChangeDue, {}, {}};
            return;
        }
        // Also runs when no change was due: a new password in the request is enough.
        if (!request.newPassword.isEmpty()) {
            // Only the verifier travels; the server stores it as it is.
            const auto verifier = db.scramVerifier(request.newPassword, request.login);
            if (!verifier) {
                *outcome = {Outcome::Failed, SignIn::tr("Cannot make the new password's verifier: %1").arg(db.error()), {}};
                return;
            }
            const PgResult set = db.exec("SELECT vorelle.set_my_password($1, $2)", {request.login, *verifier});
            if (!set.ok()) {
                *outcome = {Outcome::Failed, SignIn::tr("The class server did not take the new password: %1").arg(set.message()),
                            {}};
                return;
            }
            // The account must carry the password that the server accepts from now on.
            password = request.newPassword;
        }
        ClassAccount account;
        account.service = request.service.name;
        account.login = request.login;
        account.kind = who.text(0, 0) == QLatin1String("t") ? ClassAccount::Kind::Teacher : ClassAccount::Kind::Student;
        account.settings = base;
        account.password = password;
        *outcome = {Outcome::SignedIn, {}, account};
    });
    // Raised before start(), so that the decrement for this thread cannot come first.
    ++g_threads;
    // With this object as context, the call is queued to its thread and the connection goes away
    // if it is destroyed.
    connect(thread, &QThread::finished, this, [this, outcome, attempt] { finish(*outcome, attempt); });
    // The thread object is the context here, so the count and the deletion are taken care of even
    // when the SignIn is gone. Both wait for the event loop of the thread that called start().
    connect(thread, &QThread::finished, thread, [thread] {
        --g_threads;
        thread->deleteLater();
    });
    thread->start();
    return true;
}

void SignIn::cancel()
{
    // The worker is not stopped, only disowned: if it was attempt 3, attempt_ is now 4 and
    // finish() ignores it. A password change already under way may still take effect on the
    // server.
    ++attempt_;
    busy_ = false;
}

void SignIn::finish(const Outcome& outcome, quint64 attempt)
{
    if (attempt != attempt_)
        return;  // cancelled
    // Cleared before the signal, so that a slot may call start() at once, for instance with the
    // new password after passwordChangeDue().
    busy_ = false;
    switch (outcome.what) {
    case Outcome::SignedIn:
        emit signedIn(outcome.account);
        break;
    case Outcome::ChangeDue:
        emit passwordChangeDue();
        break;
    case Outcome::Failed:
        emit failed(outcome.reason);
        break;
    }
}
