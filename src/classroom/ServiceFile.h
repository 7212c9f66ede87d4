#pragma once

#include "classroom/PgConnection.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

// The class servers this computer knows: the services of libpq's service
// files, read the way libpq reads them. libpq looks in the user's file
// (PGSERVICEFILE, else ~/.pg_service.conf) and then in the system's
// (PGSYSCONFDIR/pg_service.conf, else Debian's /etc/postgresql-common), and
// takes the first [name] group it finds, each keyword's first value. Every
// read is bounded: a file above kMaxBytes, a line longer than libpq 15
// reads (its buffer of 256 bytes holds the newline and the terminator), or
// more than kMaxServices groups are refused.
class ServiceFile {
public:
    static constexpr qint64 kMaxBytes = 256 * 1024;
    static constexpr int kMaxLineBytes = 253;
    static constexpr int kMaxServices = 500;

    struct Service {
        QString name;
        QString file;
        // The group's keywords and values, in the file's order, each keyword once.
        PgConnection::Settings settings;
        // A line libpq would refuse, said in full; empty when the group is sound.
        QString problem;
        QByteArray value(const QByteArray& keyword) const;
    };

    struct Loaded {
        std::vector<Service> services;
        // A file that could not be read, or is too large.
        QString error;
    };

    // The groups of one file's text, first of each name only.
    static Loaded parse(const QByteArray& text, const QString& fileName);
    // The user's file then the system's, as libpq looks them up for `env`
    // (a file that does not exist is passed over, as libpq does).
    static QStringList searchPath(const QProcessEnvironment& env);
    // Every service of the files on the search path, the user's first: a
    // name in both is the user's, as libpq takes it.
    static Loaded load(const QProcessEnvironment& env);

    // Why the program will not connect to this service, or empty: a password
    // in it (it belongs in the keyring, never in a file others may read), a
    // weaker sslmode than verify-full, or a line libpq would refuse.
    static QString refusal(const Service& service);
};
