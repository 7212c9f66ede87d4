#pragma once

#include "classroom/PgConnection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// The test server: started once for the suite by scripts/start-postgres.sh,
// set up with vorelle-class setup, and stopped at the end. Outside CI a
// server that cannot start skips the suite with the script's reason; under
// CI=true it fails it.
class ServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static bool up();
    static QString reason();
    static QString folder();
    // The server stopped with its data kept, and started again.
    static QString halt();
    static QString resume();
};

struct Person {
    QByteArray login;
    QByteArray password;
};

// Long enough for any machine; the waits end as soon as the condition holds.
inline constexpr int kLongMs = 60000;

// Runs the event loop until `done` holds (true) or `ms` have passed (false):
// a thread of the program's own reports through queued signals.
bool waitUntil(const std::function<bool()>& done, int ms = kLongMs);

// What the tests share: connections as the administrator or as a person,
// people and classes made through vorelle-class, and checks sent as the
// program sends them.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override;

    static std::unique_ptr<PgConnection> admin();
    static std::unique_ptr<PgConnection> as(const Person& person, const PgConnection::Settings& extra = {});
    // vorelle-class with these arguments: exit code, and what it printed.
    static int command(const QStringList& arguments, QString* out = nullptr, QString* err = nullptr);
    // A class of a name no other test takes, and people in it.
    static QString newClass();
    static QList<Person> addStudents(const QString& className, const QStringList& names);
    static Person addTeacher(const QString& className, const QString& name);
    // An assignment of a one-question set with this solution, open since an hour.
    static qint64 assign(const QString& className, const QByteArray& solution);

    static QByteArray newId();
    static PgResult submit(PgConnection& db, const QByteArray& id, std::optional<qint64> assignment,
                           const QByteArray& expected, const QByteArray& given, char mode = 'F',
                           const QByteArray& answeredAt = "now", int question = 1);
    // One value a statement gives as the administrator (who sees every row).
    static QString adminValue(const char* sql, const PgParams& params = {});
};

// Two classes as most policies are tried on: Ann and Ben in class A with
// Ms A as their teacher, Cy in class B with Mr B.
class TwoClassesTest : public ServerTest {
protected:
    void SetUp() override;

    QString classA_, classB_;
    Person ann_, ben_, cy_, teacherA_, teacherB_;
};

