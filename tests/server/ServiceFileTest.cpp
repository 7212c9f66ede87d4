/*
 * Feeds literal text and real files in a temporary folder to ServiceFile and checks what is read,
 * what is refused for signing in, and where files are looked for. parse() works on bytes plus a
 * name for the file, refusal() judges one group already read, and load() finds the files itself
 * from an environment. That environment is passed in as an object, so these tests leave the
 * process's own variables alone. A limit broken by the file as a whole shows in error, while a
 * flaw in one group shows in that group's refusal.
 */
#include "classroom/ServiceFile.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

// The service files as libpq reads them: the groups and values it would
// take, what it would refuse, and the refusals of the sign-in.
namespace {

// Joined in file order, so one comparison checks the count, the order and that no duplicate
// slipped in.
QString names(const ServiceFile::Loaded& l)
{
    QStringList out;
    for (const auto& s : l.services)
        out << s.name;
    return out.join(u',');
}

TEST(ServiceFile, TakesTheGroupsAndValuesLibpqTakes)
{
    // The first host stands before any group and belongs to none. Blanks, tabs and the carriage
    // return around a line are dropped. "[]" and "[unclosed" start no group, yet they raise no
    // error for the file.
    const ServiceFile::Loaded l = ServiceFile::parse("host=ignored\n"
                                                     "# a comment\n"
                                                     "  [school]  \r\n"
                                                     "host=db.school.example\n"
                                                     "\tport=5433 \n"
                                                     "host=second.example\n"
                                                     "sslmode=verify-full\n"
                                                     "[school]\n"
                                                     "host=duplicate.example\n"
                                                     "[home]\n"
                                                     "options=-c x=y\n"
                                                     "[]\n"
                                                     "[unclosed\n",
                                                     QStringLiteral("f"));
    ASSERT_EQ(l.error, QString());
    EXPECT_EQ(names(l), QStringLiteral("school,home"));
    const auto& school = l.services.at(0);
    EXPECT_EQ(school.problem, QString());
    EXPECT_EQ(school.value("host"), "db.school.example");  // the first value, the first group
    EXPECT_EQ(school.value("port"), "5433");
    // host, port and sslmode: the repeated host does not become a fourth entry, nor does the
    // second [school] add its own.
    EXPECT_EQ(school.settings.size(), 3u);
    EXPECT_EQ(l.services.at(1).value("options"), "-c x=y");  // split at the first '=' only
}

struct RefusalCase {
    const char* what;
    QByteArray group;
    const char* says;  // part of the refusal; null: none
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, SaysWhy)
{
    const RefusalCase& c = GetParam();
    const ServiceFile::Loaded l = ServiceFile::parse("[s]\nhost=localhost\n" + c.group, QStringLiteral("/x/f.conf"));
    // A group with a bad line still has to be listed, or there would be nothing to explain;
    // front() also needs the list not to be empty.
    ASSERT_EQ(l.services.size(), 1u);
    const QString refusal = ServiceFile::refusal(l.services.front());
    if (!c.says) {
        EXPECT_EQ(refusal, QString());
    } else {
        EXPECT_TRUE(refusal.contains(QLatin1String(c.says))) << refusal.toStdString();
        // The file is named as well as the reason, so the path given to parse() must travel with
        // the service.
        EXPECT_TRUE(refusal.contains(QLatin1String("/x/f.conf"))) << refusal.toStdString();
    }
}

// In "first mode counts" the later verify-full does not rescue the group: sslmode=prefer came
// first, and the first value is the one judged.
INSTANTIATE_TEST_SUITE_P(
    Groups, Refusals,
    ::testing::Values(RefusalCase{"sound", "sslmode=verify-full\nsslrootcert=/ca.crt\n", nullptr},
                      RefusalCase{"no mode", "sslrootcert=/ca.crt\n", "no sslmode"},
                      RefusalCase{"require", "sslmode=require\n", "sslmode=require"},
                      RefusalCase{"verify-ca", "sslmode=verify-ca\n", "sslmode=verify-ca"},
                      RefusalCase{"disable", "sslmode=disable\n", "sslmode=disable"},
                      RefusalCase{"first mode counts", "sslmode=prefer\nsslmode=verify-full\n", "sslmode=prefer"},
                      RefusalCase{"password", "sslmode=verify-full\npassword=secret\n", "holds a password"},
                      RefusalCase{"key password", "sslmode=verify-full\nsslpassword=secret\n", "holds a password"},
                      RefusalCase{"unknown keyword", "sslmode=verify-full\nhots=x\n", "Line 4"},
                      RefusalCase{"no equals", "sslmode=verify-full\nhost\n", "Line 4"},
                      RefusalCase{"nested service", "sslmode=verify-full\nservice=other\n", "Line 4"}),
    [](const auto& info) {
        std::string n = info.param.what;
        // GoogleTest takes only letters, digits and underscores here, and names must differ:
        // "verify-ca" becomes "verify_ca". The cast matters because isalnum is undefined for a
        // negative char.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(ServiceFile, BoundsWhatItReads)
{
    const QByteArray longLine = "[s]\nhost=" + QByteArray(ServiceFile::kMaxLineBytes, 'h') + "\n";
    EXPECT_TRUE(ServiceFile::parse(longLine, QStringLiteral("f")).error.contains(QLatin1String("Line 2")));
    QByteArray many;
    // The <= makes one group more than allowed. The names s0, s1 and so on all differ, since
    // repeated ones would not count as new groups.
    for (int i = 0; i <= ServiceFile::kMaxServices; ++i)
        many += "[s" + QByteArray::number(i) + "]\n";
    const ServiceFile::Loaded l = ServiceFile::parse(many, QStringLiteral("f"));
    EXPECT_TRUE(l.error.contains(QLatin1String("more than"))) << l.error.toStdString();
    // Past the limit nothing is handed back, not even the groups that would have fitted.
    EXPECT_TRUE(l.services.empty());

    TestFolder dir;
    QByteArray big = "[s]\n";
    // With the four bytes of "[s]\n" in front, the file is four bytes over kMaxBytes.
    big += QByteArray(ServiceFile::kMaxBytes, '#');
    const QString path = dir.write(QStringLiteral("big.conf"), big);
    QProcessEnvironment env;
    env.insert(QStringLiteral("PGSERVICEFILE"), path);
    // A folder that does not exist keeps any system-wide file out of the result.
    env.insert(QStringLiteral("PGSYSCONFDIR"), dir.path(QStringLiteral("none")));
    EXPECT_FALSE(ServiceFile::load(env).error.isEmpty());
    // A pipe where the file belongs is refused, never waited on.
    const QString fifo = dir.path(QStringLiteral("fifo.conf"));
    // Nobody opens this pipe for writing, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    env.insert(QStringLiteral("PGSERVICEFILE"), fifo);
    const ServiceFile::Loaded fromFifo = ServiceFile::load(env);
    EXPECT_TRUE(fromFifo.error.contains(QLatin1String("not a regular file"))) << fromFifo.error.toStdString();
}

// The user's file first, then the system's; a name in both is the user's,
// and a file that does not exist is passed over.
TEST(ServiceFile, LooksWhereLibpqLooks)
{
    TestFolder dir;
    dir.write(QStringLiteral("home/.pg_service.conf"), "[a]\nhost=home-a\n[b]\nhost=home-b\n");
    dir.write(QStringLiteral("user.conf"), "[a]\nhost=user-a\n");
    dir.write(QStringLiteral("etc/pg_service.conf"), "[a]\nhost=etc-a\n[c]\nhost=etc-c\n");
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), dir.path(QStringLiteral("home")));
    env.insert(QStringLiteral("PGSYSCONFDIR"), dir.path(QStringLiteral("etc")));
    ServiceFile::Loaded l = ServiceFile::load(env);
    // The home file gives a and b; the system's a is already taken, so only c is added.
    EXPECT_EQ(names(l), QStringLiteral("a,b,c"));
    EXPECT_EQ(l.services.at(0).value("host"), "home-a");
    EXPECT_EQ(l.services.at(2).file, dir.path(QStringLiteral("etc/pg_service.conf")));

    env.insert(QStringLiteral("PGSERVICEFILE"), dir.path(QStringLiteral("user.conf")));
    l = ServiceFile::load(env);
    // PGSERVICEFILE replaces the file in the home folder instead of adding to it: b is gone, and c
    // still comes from the system's file.
    EXPECT_EQ(names(l), QStringLiteral("a,c"));
    EXPECT_EQ(l.services.at(0).value("host"), "user-a");

    env.insert(QStringLiteral("PGSERVICEFILE"), dir.path(QStringLiteral("missing.conf")));
    env.insert(QStringLiteral("PGSYSCONFDIR"), dir.path(QStringLiteral("nowhere")));
    l = ServiceFile::load(env);
    EXPECT_EQ(l.error, QString());
    // HOME still leads to a file with a and b, but a missing PGSERVICEFILE does not fall back to
    // it.
    EXPECT_TRUE(l.services.empty());
}

} // namespace
