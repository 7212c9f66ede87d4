#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTextStream>

#include <functional>

// vorelle-class: sets up the class server's schema and keeps its classes,
// students and teachers. The connection comes from a libpq service (its
// file, PGSERVICE, the password file or a prompt), always with
// sslmode=verify-full. Each command runs in one transaction: a refusal is
// one line on `err` and changes nothing.
namespace ClassCommand {

inline constexpr int kBadArguments = 2;
inline constexpr int kFailed = 1;

// arguments: without the program's name. askPassword: asked when the
// server wants a password that libpq found nowhere.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err,
        const std::function<QByteArray()>& askPassword = {});

QString usage();

}
