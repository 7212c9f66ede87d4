#pragma once

#include "classroom/PgConnection.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

// A person signed in to a class server: who they are there, and what a
// connection of their own needs (libpq keywords without the password, and
// the password apart, as the sync worker takes them).
struct ClassAccount {
    enum class Kind { Student, Teacher };

    QString service;
    QByteArray login;
    Kind kind = Kind::Student;
    PgConnection::Settings settings;
    QByteArray password;
};
Q_DECLARE_METATYPE(ClassAccount)
