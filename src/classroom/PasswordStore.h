#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// A class-server password kept in the desktop's keyring (the Secret
// Service, through QtKeychain), one entry per service and login, and the
// login last remembered for each service, so that the sign-in can offer it.
// Never a file: where no keyring answers, nothing is kept and the caller
// hears why. Each call answers once, later, on the caller's thread.
class PasswordStore : public QObject {
    Q_OBJECT
public:
    explicit PasswordStore(QObject* parent = nullptr);

    // The password, or none when none is kept (error empty) or the keyring failed (error set).
    using ReadDone = std::function<void(std::optional<QByteArray> password, const QString& error)>;
    using Done = std::function<void(const QString& error)>;

    void read(const QString& service, const QString& login, ReadDone done);
    // Keeps the password and makes the login the one remembered for the service.
    void write(const QString& service, const QString& login, const QByteArray& password, Done done);
    // Forgets the password, and the remembered login when it is this one.
    void forget(const QString& service, const QString& login, Done done);
    // The login remembered for the service, or none.
    void rememberedLogin(const QString& service, ReadDone done);

    // The keyring's name of an entry: the service, and the login when there is one.
    static QString key(const QString& service, const QString& login = {});

private:
    void readKey(const QString& key, ReadDone done);
    void writeKey(const QString& key, const QByteArray& data, Done done);
    void deleteKey(const QString& key, Done done);
};
