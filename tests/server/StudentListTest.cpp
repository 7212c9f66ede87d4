/*
 * Feeds StudentList::parse small CSV texts as bytes, so no server or file is needed, and checks
 * the names returned or a part of the refusal. A table covers the forms a list can take, and a
 * separate test builds a list long enough to pass the limit on students.
 */
#include "classroom/StudentList.h"

#include <gtest/gtest.h>

namespace {

struct ListCase {
    const char* what;
    QByteArray csv;
    QStringList names;  // when good
    const char* error;  // a part of the refusal, or null
};

class StudentListCases : public ::testing::TestWithParam<ListCase> {};

TEST_P(StudentListCases, Parses)
{
    const ListCase& c = GetParam();
    const StudentList::Parsed p = StudentList::parse(c.csv);
    if (c.error) {
        EXPECT_TRUE(p.names.isEmpty());
        EXPECT_TRUE(p.error.contains(QLatin1String(c.error))) << p.error.toStdString();
    } else {
        EXPECT_EQ(p.error, QString());
        EXPECT_EQ(p.names, c.names);
    }
}

// Tests are named by index because the descriptions hold spaces and punctuation, which GoogleTest
// does not allow in names. The too large input is also one overlong name, so its expected message
// requires the size to be reported first.
INSTANTIATE_TEST_SUITE_P(
    Lists, StudentListCases,
    ::testing::Values(
        ListCase{"plain", "Ann\nBen\n", {"Ann", "Ben"}, nullptr},
        ListCase{"header, CRLF, blanks, no last newline", "Name\r\n\r\n  Ann  \r\nBen", {"Ann", "Ben"}, nullptr},
        ListCase{"a byte-order mark", "\xEF\xBB\xBFname\nAnn\n", {"Ann"}, nullptr},
        ListCase{"quoted comma and quotes", "\"Smith, Jo\"\n\"Lee \"\"K\"\" Kim\"\n", {"Smith, Jo", "Lee \"K\" Kim"}, nullptr},
        ListCase{"\"name\" later is a student", "Ann\nname\n", {"Ann", "name"}, nullptr},
        ListCase{"UTF-8", "Zo\xC3\xAB\n", {QString::fromUtf8("Zo\xC3\xAB")}, nullptr},
        ListCase{"two fields", "Ann,Ben\n", {}, "line 1: one name a line, but 2 fields"},
        ListCase{"twice", "Ann\nBen\nAnn\n", {}, "line 3: \"Ann\" is named twice"},
        ListCase{"unclosed quote", "\"Ann\n", {}, "not closed"},
        ListCase{"text after the quote", "\"Ann\" B\n", {}, "line 1: a quote inside"},
        ListCase{"a tab", "An\tn\n", {}, "control character"},
        ListCase{"a line break inside quotes", "\"An\nn\"\n", {}, "control character"},
        ListCase{"right-to-left override", "Ann\xE2\x80\xAE\n", {}, "control character"},
        ListCase{"not UTF-8", "Ann\xFF\n", {}, "not UTF-8"},
        ListCase{"empty", "name\n\n", {}, "names no student"},
        ListCase{"too long", QByteArray(201, 'a'), {}, "longer than 200"},
        ListCase{"too large", QByteArray(StudentList::kMaxBytes + 1, 'a'), {}, "larger than 1 MB"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(StudentList, AtMostSoManyStudents)
{
    QByteArray csv;
    for (int i = 0; i <= StudentList::kMaxStudents; ++i)
        csv += "S" + QByteArray::number(i) + "\n";
    EXPECT_TRUE(StudentList::parse(csv).error.contains(QLatin1String("more than 5000")));
    // Takes off the last line, which is "S", the digits of the limit and a newline: for 5000 that
    // is 4 + 2 = 6 bytes. S0 to S4999 remain, exactly a full list.
    csv.chop(QByteArray::number(StudentList::kMaxStudents).size() + 2);
    EXPECT_EQ(StudentList::parse(csv).names.size(), StudentList::kMaxStudents);
}

} // namespace
