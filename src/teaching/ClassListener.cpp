/*
 * Keeps one PostgreSQL connection subscribed to one class's channel and turns what arrives there
 * into signals. listen connects if needed, swaps the subscription and sets up the socket notifier;
 * from then on the event loop, or ping, leads to readNotifications, which emits notified or lost.
 * class_ counts as subscribed only while the connection and the notifier are there too. drop ends
 * those two together, after which listen must be called again.
 */
#include "teaching/ClassListener.h"

#include "teaching/TeacherQueries.h"

#include <QSocketNotifier>

ClassListener::ClassListener(PgConnection::Settings settings, QByteArray password, QObject* parent)
    : QObject(parent)
    , settings_(std::move(settings))
    , password_(std::move(password))
{
}

ClassListener::~ClassListener()
{
    drop();
    password_.fill('\0');
}

void ClassListener::drop()
{
    // The notifier goes first, since it watches a socket that belongs to the connection.
    delete notifier_;
    notifier_ = nullptr;
    db_.reset();
}

bool ClassListener::listening() const
{
    return db_ && db_->ok() && notifier_ && class_ != 0;
}

QString ClassListener::failed(const QString& why)
{
    // A statement not answered in time closed the connection: its socket
    // is no longer watched, and the next listen() connects again.
    if (!db_ || !db_->ok())
        drop();
    return why;
}

QString ClassListener::listen(qint64 classId)
{
    if (!db_ || !db_->ok()) {
        drop();
        db_ = TeacherQueries::connect(settings_, password_);
        if (!db_->ok()) {
            const QString why = db_->error();
            drop();
            return why;
        }
    }
    // Zero until the new LISTEN has succeeded, so a failure in between leaves listening() false
    // and no notification is taken for the old class's.
    class_ = 0;
    const PgWait wait{TeacherQueries::kDefaultTimeoutMs, {}};
    const PgResult stop = db_->exec("UNLISTEN *", {}, wait);
    if (!stop.ok())
        return failed(stop.message());
    // LISTEN takes no bound parameters, so the channel has to go into the statement's text, in the
    // form identifier() returns.
    const QByteArray channel = db_->identifier(TeacherQueries::channel(classId));
    if (channel.isEmpty())
        return db_->error();
    const PgResult start = db_->exec(("LISTEN " + channel).constData(), {}, wait);
    if (!start.ok())
        return failed(start.message());
    class_ = classId;
    if (!notifier_) {
        notifier_ = new QSocketNotifier(qintptr(db_->socket()), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &ClassListener::readNotifications);
    }
    // What arrived while the statements ran is read now: the socket may
    // already be drained into libpq's buffer.
    readNotifications();
    return {};
}

void ClassListener::ping()
{
    if (!listening())
        return;
    const PgResult r = db_->exec("SELECT 1", {}, PgWait{TeacherQueries::kDefaultTimeoutMs, {}});
    if (!r.ok()) {
        const QString why = r.message();
        drop();
        emit lost(why);
        return;
    }
    readNotifications();
}

void ClassListener::readNotifications()
{
    if (!db_)
        return;
    bool lostConnection = false;
    const auto arrived = db_->notifications(&lostConnection);
    const QByteArray mine = TeacherQueries::channel(class_);
    bool heard = false;
    // Several notifications in one read become one signal, and those of a channel listened to
    // before are passed over.
    for (const auto& n : arrived)
        heard = heard || (class_ != 0 && n.channel == mine);
    if (lostConnection) {
        // The text is taken before drop() destroys the connection it is asked of.
        const QString why = db_->error();
        drop();
        emit lost(why);
        return;
    }
    if (heard)
        emit notified(class_);
}
