#pragma once

#include "classroom/PgConnection.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

// Hears of new checks in one class: a connection of its own, LISTENing on
// the class's channel, its socket watched by the event loop, so that
// nothing waits on the server. The server's payload is the class's id.
class ClassListener : public QObject {
    Q_OBJECT
public:
    ClassListener(PgConnection::Settings settings, QByteArray password, QObject* parent = nullptr);
    ~ClassListener() override;

    // Listens on the class's channel alone (connecting first when needed).
    // Returns an error text, or empty.
    QString listen(qint64 classId);
    bool listening() const;
    // A statement on the listening connection, so that a server that ends
    // idle sessions keeps it; what arrived meanwhile is heard.
    void ping();
    qint64 classId() const { return class_; }

signals:
    void notified(qint64 classId);
    // The connection failed; listen() again to hear of checks.
    void lost(const QString& why);

private:
    void readNotifications();
    void drop();
    QString failed(const QString& why);

    PgConnection::Settings settings_;
    QByteArray password_;
    std::unique_ptr<PgConnection> db_;
    QSocketNotifier* notifier_ = nullptr;
    qint64 class_ = 0;
};
