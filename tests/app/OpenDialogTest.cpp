// The real file dialog with the program's places in its side bar.
#include "app/QtDialogs.h"

#include "support/TestFiles.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// openFile() does not return until the dialog is closed, so the dialog is examined from a timer
// that fires inside its event loop; what it shows is kept in variables and checked afterwards.
TEST(OpenDialog, ShowsThePlacesByTheirNamesInWordsAndStartsInTheGivenFolder)
{
    TestFolder dir;
    const QString own = dir.path(QStringLiteral("own/ChordQuests"));
    const QString course = dir.path(QStringLiteral("course/ChordQuests"));
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(QDir().mkpath(course));
    QWidget owner;
    QtDialogs dialogs(&owner);

    QStringList names;
    QString shownFolder;
    bool seen = false;
    // Read the dialog once it is up, then cancel it.
    std::function<void()> inspect = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // Not up yet: look again in 20 ms. A std::function can hand itself to the timer, which
            // a plain auto lambda can't.
            QTimer::singleShot(20, inspect);
            return;
        }
        seen = true;
        shownFolder = dialog->directory().absolutePath();
        // This child belongs to Qt's own dialog, not to a native one; without it the names stay
        // empty and the size check below fails.
        if (auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar")))
            for (int r = 0; r < sidebar->model()->rowCount(); ++r)
                names << sidebar->model()->index(r, 0).data().toString();
        // Ends the modal loop, so that openFile() returns with no file chosen.
        dialog->reject();
    };
    QTimer::singleShot(0, inspect);
    const auto chosen = dialogs.openFile({QStringLiteral("ZAV files (*.zav)"), own, {},
                                          {{own, QStringLiteral("My question sets")},
                                           {course, QStringLiteral("Vorelle course")}}});
    ASSERT_TRUE(seen);
    EXPECT_FALSE(chosen.has_value());
    EXPECT_EQ(shownFolder, QDir(own).absolutePath());
    // Has to stop the test when it fails, since names[0] and names[1] need two entries.
    ASSERT_GE(names.size(), 2) << names.join(", ").toStdString();
    EXPECT_EQ(names[0], "My question sets");
    EXPECT_EQ(names[1], "Vorelle course");
}
