#include "PgTestServer.h"
#include "ServerFixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

// scripts/start-postgres.sh as each kind of caller runs it. The suite's own
// server shows the caller's path (as root, CI's: the server dropped to
// nobody in a folder under /tmp); here the script is also run by an
// unprivileged account, as a developer runs it, and its files are checked.
namespace {

class StartScriptTest : public ServerTest {};

void expectPrivate(const QString& path)
{
    const QFileInfo info(path);
    EXPECT_TRUE(info.exists()) << path.toStdString();
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions()) << path.toStdString();
}

TEST_F(StartScriptTest, TheServersFilesAreItsOwn)
{
    const QString folder = ServerEnvironment::folder();
    QFile baseFile(folder + QStringLiteral("/base"));
    ASSERT_TRUE(baseFile.open(QIODevice::ReadOnly));
    const QString base = QString::fromUtf8(baseFile.readAll().trimmed());
    expectPrivate(base);
    expectPrivate(folder + QStringLiteral("/pgpass"));
    expectPrivate(folder + QStringLiteral("/ca.key"));
    if (geteuid() == 0)
        EXPECT_EQ(QFileInfo(base + QStringLiteral("/data")).owner(), QStringLiteral("nobody"));
    else
        EXPECT_EQ(QFileInfo(base + QStringLiteral("/data")).ownerId(), geteuid());
}

TEST_F(StartScriptTest, AnUnprivilegedAccountStartsAndStopsItsOwn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "the suite itself runs the script as an unprivileged account here";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    QTemporaryDir scratch(QStringLiteral("/tmp/vorelle-nobody-XXXXXX"));
    ASSERT_TRUE(scratch.isValid());
    ASSERT_EQ(chown(scratch.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid), 0);
    const QString folder = scratch.filePath(QStringLiteral("pg"));
    // A copy of the script the account can read, wherever the source tree is.
    const QString script = scratch.filePath(QStringLiteral("start-postgres.sh"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORELLE_SOURCE_DIR "/scripts/start-postgres.sh"), script));
    auto asNobody = [&](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                                       QStringLiteral("env"), QStringLiteral("VORELLE_PG_PORT=54344"),
                                                       script} + args);
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    asNobody({folder});
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/server/data")).owner(), QStringLiteral("nobody"));
    expectPrivate(folder + QStringLiteral("/server"));
    expectPrivate(folder + QStringLiteral("/pgpass"));
    // Its own service answers, over TLS, checked against its own CA.
    const QByteArray savedFile = qgetenv("PGSERVICEFILE");
    const QByteArray savedPass = qgetenv("PGPASSFILE");
    qputenv("PGSERVICEFILE", (folder + QStringLiteral("/pg_service.conf")).toUtf8());
    qputenv("PGPASSFILE", (folder + QStringLiteral("/pgpass")).toUtf8());
    {
        PgConnection db(PgConnection::Settings{{"service", "vorelle_test"}});
        EXPECT_TRUE(db.encrypted()) << db.error().toStdString();
        EXPECT_EQ(db.exec("SHOW port").text(0, 0), QStringLiteral("54344"));
    }
    qputenv("PGSERVICEFILE", savedFile);
    qputenv("PGPASSFILE", savedPass);
    asNobody({QStringLiteral("--stop"), folder});
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/server")));
}

} // namespace
