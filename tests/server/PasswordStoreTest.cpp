#include "classroom/PasswordStore.h"

#include "Keyring.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

// The password kept in a real Secret Service (gnome-keyring-daemon, started
// by scripts/start-keyring.sh), seen through the store and through the
// desktop's own client, secret-tool.
namespace {

// Runs one call of the store until it answers.
struct Answer {
    bool came = false;
    std::optional<QByteArray> value;
    QString error;
};

template <typename Call>
Answer wait(Call call)
{
    Answer a;
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    call([&](std::optional<QByteArray> value, const QString& error) {
        a = {true, value, error};
        loop.quit();
    });
    if (!a.came) {
        guard.start(60000);  // only a keyring that never answers reaches this
        loop.exec();
    }
    return a;
}

Answer read(PasswordStore& s, const QString& service, const QString& login)
{
    return wait([&](auto done) { s.read(service, login, done); });
}
Answer remembered(PasswordStore& s, const QString& service)
{
    return wait([&](auto done) { s.rememberedLogin(service, done); });
}
Answer write(PasswordStore& s, const QString& service, const QString& login, const QByteArray& password)
{
    return wait([&](auto done) { s.write(service, login, password, [done](const QString& e) { done({}, e); }); });
}
Answer forget(PasswordStore& s, const QString& service, const QString& login)
{
    return wait([&](auto done) { s.forget(service, login, [done](const QString& e) { done({}, e); }); });
}

// The keyring's items for the program, as secret-tool lists them.
QString itemsInKeyring()
{
    QProcess p;
    p.start(QStringLiteral("secret-tool"), {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--unlock"),
                                            QStringLiteral("server"), QStringLiteral("Vorelle class server")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

class PasswordStoreTest : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_KEYRING(); }
    PasswordStore store;
};

TEST_F(PasswordStoreTest, KeepsReadsAndForgetsPerServiceAndLogin)
{
    const QString school = QStringLiteral("school");
    const QByteArray password = "pässword with spaces";
    ASSERT_EQ(write(store, school, QStringLiteral("s2abc"), password).error, QString());
    ASSERT_EQ(write(store, QStringLiteral("other"), QStringLiteral("s2abc"), "other's").error, QString());
    ASSERT_EQ(write(store, school, QStringLiteral("s3def"), "third's").error, QString());

    Answer a = read(store, school, QStringLiteral("s2abc"));
    EXPECT_EQ(a.error, QString());
    EXPECT_EQ(a.value, std::optional<QByteArray>(password));
    EXPECT_EQ(read(store, QStringLiteral("other"), QStringLiteral("s2abc")).value, std::optional<QByteArray>("other's"));
    EXPECT_EQ(remembered(store, school).value, std::optional<QByteArray>("s3def"));  // the last one kept
    // The desktop's own client finds them in the Secret Service.
    const QString items = itemsInKeyring();
    EXPECT_TRUE(items.contains(QLatin1String("school/s2abc"))) << items.toStdString();
    EXPECT_TRUE(items.contains(QLatin1String("other/s2abc"))) << items.toStdString();

    // Forgetting one login leaves the other's password and remembered login.
    ASSERT_EQ(forget(store, school, QStringLiteral("s2abc")).error, QString());
    a = read(store, school, QStringLiteral("s2abc"));
    EXPECT_EQ(a.error, QString());
    EXPECT_EQ(a.value, std::nullopt);
    EXPECT_EQ(remembered(store, school).value, std::optional<QByteArray>("s3def"));
    EXPECT_EQ(read(store, QStringLiteral("other"), QStringLiteral("s2abc")).value, std::optional<QByteArray>("other's"));

    // Forgetting the remembered login forgets that it was remembered.
    ASSERT_EQ(forget(store, school, QStringLiteral("s3def")).error, QString());
    EXPECT_EQ(remembered(store, school).value, std::nullopt);
    EXPECT_EQ(read(store, school, QStringLiteral("s3def")).value, std::nullopt);
    EXPECT_FALSE(itemsInKeyring().contains(QLatin1String("school/"))) << itemsInKeyring().toStdString();
    // Forgetting what is not kept is no failure.
    EXPECT_EQ(forget(store, school, QStringLiteral("s3def")).error, QString());
    ASSERT_EQ(forget(store, QStringLiteral("other"), QStringLiteral("s2abc")).error, QString());
}

} // namespace
