/*
 * Tests random logins and passwords, the mapping between chord symbols and numeric codes, and
 * time-ordered check ids. Random text is judged by its length, alphabet, repetition and letter
 * frequency, as its exact value cannot be foretold. The tests share no state and need no server.
 */
#include "classroom/CheckId.h"
#include "classroom/ChordCodes.h"
#include "classroom/Secrets.h"

#include <QSet>
#include <QUuid>
#include <QString>

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(Secrets, LoginsAndPasswordsHaveTheirShapeAndDoNotRepeat)
{
    QSet<QByteArray> seen;
    for (int i = 0; i < 200; ++i) {
        const auto login = Secrets::login('s');
        const auto password = Secrets::password();
        ASSERT_TRUE(login && password);
        ASSERT_EQ(login->size(), 1 + Secrets::kLoginRandomLength);
        EXPECT_EQ(login->front(), 's');
        for (char c : login->mid(1))
            EXPECT_NE(std::strchr(Secrets::kLoginAlphabet, c), nullptr) << c;
        ASSERT_EQ(password->size(), Secrets::kPasswordLength);
        for (char c : *password)
            EXPECT_NE(std::strchr(Secrets::kPasswordAlphabet, c), nullptr) << c;
        EXPECT_FALSE(seen.contains(*login));
        EXPECT_FALSE(seen.contains(*password));
        seen << *login << *password;
    }
}

// Every character of the alphabet about as often as every other: a modulo
// bias of a 56-letter alphabet over bytes would give the first 32 letters
// one and a fifth times the share of the rest.
TEST(Secrets, EveryCharacterIsEquallyLikely)
{
    const char* alphabet = Secrets::kPasswordAlphabet;
    const int n = int(std::strlen(alphabet));
    const auto text = Secrets::randomText(alphabet, 200000);
    ASSERT_TRUE(text);
    std::map<char, int> counts;
    for (char c : *text)
        ++counts[c];
    // A letter that never came up has no entry in the map, so the loop below would miss it; this
    // count does not.
    ASSERT_EQ(int(counts.size()), n);
    const double expected = 200000.0 / n;
    // With 56 letters about 3571 of each are expected, give or take 357. Under the modulo bias the
    // favoured letters would get about 3906 and the others about 3125, which is outside that
    // range.
    for (const auto& [c, k] : counts)
        EXPECT_NEAR(k, expected, expected * 0.1) << c;
}

TEST(ChordCodes, MatchTheServersTable)
{
    EXPECT_EQ(ChordCodes::code(QStringLiteral("I")), 1);
    EXPECT_EQ(ChordCodes::code(QStringLiteral("VI")), 12);
    EXPECT_EQ(ChordCodes::code(QStringLiteral("dim")), 15);
    EXPECT_EQ(ChordCodes::code(QString()), 0);
    // An unknown symbol gives no value, which keeps it apart from the empty symbol's code 0.
    EXPECT_EQ(ChordCodes::code(QStringLiteral("vii")), std::nullopt);
    for (std::int16_t c = 0; c < 16; ++c)
        EXPECT_EQ(ChordCodes::code(ChordCodes::symbol(c)), c);
    EXPECT_EQ(ChordCodes::symbol(16), QString());
}

} // namespace

namespace {

TEST(CheckId, IsAVersion7UuidThatSortsInTime)
{
    const auto early = CheckId::make(1700000000000);
    const auto later = CheckId::make(1700000000001);
    ASSERT_TRUE(early && later);
    ASSERT_FALSE(QUuid::fromString(QLatin1String(*early)).isNull()) << early->constData();
    EXPECT_EQ(early->at(14), '7');                              // the version
    EXPECT_NE(QByteArray("89ab").indexOf(early->at(19)), -1);  // the variant
    // The first 48 bits are the milliseconds in hex: 1700000000000 is 018bcfe56800. One
    // millisecond later ends in 6801, so plain byte order is time order whatever the random part
    // holds.
    EXPECT_TRUE(early->startsWith("018bcfe5-6800-7")) << early->constData();
    EXPECT_LT(*early, *later);
    EXPECT_NE(*CheckId::make(1700000000000), *early);  // the random part
}

} // namespace
