#include "WindowFixture.h"

#include "classroom/AssignmentsDialog.h"
#include "classroom/ClassSync.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>

namespace {

// A student who never signs in sees the window as it always was: no status
// bar, even with the assignments looked at; once the class sync speaks,
// its line is shown.
TEST_F(WindowTest, TheClassLineAppearsOnlyOnceAClassIsInUse)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    EXPECT_EQ(w.findChild<QStatusBar*>(), nullptr);
    w.Assignments->trigger();
    AssignmentsDialog* d = w.assignmentsDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->table()->rowCount(), 0);
    EXPECT_TRUE(d->note()->text().contains(QLatin1String("Sign in"))) << d->note()->text().toStdString();
    EXPECT_FALSE(w.classSync().running());
    EXPECT_EQ(w.findChild<QStatusBar*>(), nullptr);

    emit w.classSync().statusChanged(QStringLiteral("3 results waiting (offline)"));
    auto* line = w.findChild<QLabel*>(QStringLiteral("classStatus"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("3 results waiting (offline)"));
    EXPECT_NE(w.findChild<QStatusBar*>(), nullptr);
    emit w.classSync().statusChanged(QStringLiteral("sent to the class 14:02"));
    EXPECT_EQ(line->text(), QStringLiteral("sent to the class 14:02"));
    // A screen reader reads the line, not only the name "Class".
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->text(QAccessible::Name), QStringLiteral("Class"));
    EXPECT_EQ(said->text(QAccessible::Description), QStringLiteral("sent to the class 14:02"));
}

} // namespace
