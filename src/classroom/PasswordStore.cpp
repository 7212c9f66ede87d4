#include "classroom/PasswordStore.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace {

// The application the keyring files the entries under.
const QString kKeychainService = QStringLiteral("Vorelle class server");

QString failure(const QKeychain::Job* job)
{
    if (job->error() == QKeychain::NoBackendAvailable)
        return QCoreApplication::translate("PasswordStore", "No keyring is running on this desktop.");
    if (job->error() == QKeychain::AccessDeniedByUser || job->error() == QKeychain::AccessDenied)
        return QCoreApplication::translate("PasswordStore", "The keyring refused access: %1").arg(job->errorString());
    return QCoreApplication::translate("PasswordStore", "The keyring failed: %1").arg(job->errorString());
}

template <typename JobType>
JobType* newJob(const QString& key)
{
    // Unparented: the keyring answers a job it was given even after the
    // store is gone, and QtKeychain's Secret Service backend would then
    // touch a deleted job. Each deletes itself once it has finished.
    auto* job = new JobType(kKeychainService);
    job->setAutoDelete(true);
    // Where no keyring answers, QtKeychain could write the secret into a
    // settings file in the clear; never.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

PasswordStore::PasswordStore(QObject* parent)
    : QObject(parent)
{
}

QString PasswordStore::key(const QString& service, const QString& login)
{
    // A login never holds a '/' (the sign-in refuses one), so the two parts
    // cannot run into each other.
    return login.isEmpty() ? service : service + u'/' + login;
}

void PasswordStore::readKey(const QString& key, ReadDone done)
{
    auto* job = newJob<QKeychain::ReadPasswordJob>(key);
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job* j) {
        auto* read = static_cast<QKeychain::ReadPasswordJob*>(j);
        if (read->error() == QKeychain::NoError)
            done(read->binaryData(), {});
        else if (read->error() == QKeychain::EntryNotFound)
            done(std::nullopt, {});
        else
            done(std::nullopt, failure(read));
    });
    job->start();
}

void PasswordStore::writeKey(const QString& key, const QByteArray& data, Done done)
{
    auto* job = newJob<QKeychain::WritePasswordJob>(key);
    job->setBinaryData(data);
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job* j) {
        done(j->error() == QKeychain::NoError ? QString() : failure(j));
    });
    job->start();
}

void PasswordStore::deleteKey(const QString& key, Done done)
{
    auto* job = newJob<QKeychain::DeletePasswordJob>(key);
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job* j) {
        // Nothing kept is what forgetting asks for; with no keyring on the
        // desktop at all, nothing can be kept in one.
        const bool gone = j->error() == QKeychain::NoError || j->error() == QKeychain::EntryNotFound
                          || j->error() == QKeychain::NoBackendAvailable;
        done(gone ? QString() : failure(j));
    });
    job->start();
}

void PasswordStore::read(const QString& service, const QString& login, ReadDone done)
{
    readKey(key(service, login), std::move(done));
}

void PasswordStore::rememberedLogin(const QString& service, ReadDone done)
{
    readKey(key(service), std::move(done));
}

void PasswordStore::write(const QString& service, const QString& login, const QByteArray& password, Done done)
{
    writeKey(key(service, login), password, [this, service, login, done = std::move(done)](const QString& error) {
        if (!error.isEmpty()) {
            done(error);
            return;
        }
        writeKey(key(service), login.toUtf8(), done);
    });
}

void PasswordStore::forget(const QString& service, const QString& login, Done done)
{
    deleteKey(key(service, login), [this, service, login, done = std::move(done)](const QString& error) {
        if (!error.isEmpty()) {
            done(error);
            return;
        }
        rememberedLogin(service, [this, service, login, done](std::optional<QByteArray> remembered, const QString& e) {
            if (!e.isEmpty())
                done(e);
            else if (remembered && *remembered == login.toUtf8())
                deleteKey(key(service), done);
            else
                done({});
        });
    });
}
