// A file name given by someone else's file is a name in its folder only.

#include "files/BareFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(BareFileName, RefusesEveryPathAndAcceptsPlainNames)
{
    // An empty problem marks a name to accept. Dots matter only when they are the whole name:
    // "..hidden.mid" passes, ".." does not. A backslash counts as a separator too, though Linux
    // allows it in file names.
    const struct {
        const char16_t* name;
        const char* problem;
    } cases[] = {
        {u"Q01_01.mid", ""},
        {u"week 3 ..mid", ""},
        {u"..hidden.mid", ""},
        {u"Übung_01.mid", ""},
        {u"", "it is empty"},
        {u".", "it names a folder"},
        {u"..", "it names a folder"},
        {u"../../etc/passwd", "it holds a folder separator"},
        {u"/etc/passwd", "it holds a folder separator"},
        {u"sub/Q01.mid", "it holds a folder separator"},
        {u"..\\Q01.mid", "it holds a folder separator"},
        {u"Q01.mid\n", "it holds a control character"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(BareFileName::problem(name), QString::fromUtf8(c.problem)) << name.toStdString();
        // The verdict comes from the same row: an empty problem needs isBare() to be true, any
        // other text needs false, so the two functions must agree on each name.
        EXPECT_EQ(BareFileName::isBare(name), *c.problem == '\0') << name.toStdString();
    }
}

}
