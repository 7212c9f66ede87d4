// Score files on disk: student names, attributes, atomic writes.

#include "files/CheckedFile.h"
#include "files/RegularFile.h"
#include "support/Children.h"
#include "quiz/FileAttributes.h"
#include "quiz/ScoreFile.h"
#include "support/ForkedChild.h"
#include "support/TestFifo.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Student names become ".rtf" paths here, and files at such paths are written, read and given
// attributes in real folders, after which the tests look at the disk itself. Hidden means a line
// with the file's name in a ".hidden" listing beside it, while read-only means no write bits, so
// the two are checked in different places. Several tests compare the folder's full entry list,
// where a leftover of a half-done write would show. The case of a folder without write permission
// and that of two writers of one listing run in child processes, which hand back a text or a
// number.
constexpr qsizetype kAnyLength = 1000;

// A missing listing gives the same empty bytes as an empty one, so a test that must tell them
// apart asks QFile::exists instead.
QByteArray listing(const TestFolder& folder) { return QFile::exists(folder.path(".hidden")) ? folder.read(".hidden") : QByteArray(); }

TEST(StudentName, RefusesNamesThatAreNotAFileOfTheirOwn)
{
    // The list covers several separate rules: nothing typed, the two dot names, both kinds of
    // slash, and control characters up to U+0085. QString(QChar(0)) is not the empty case again:
    // it holds one NUL character.
    const QString refused[] = {
        QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../Anna"), QStringLiteral("a/b"),
        QStringLiteral("/etc/passwd"), QStringLiteral("..\\Anna"), QStringLiteral("a\\b"), QStringLiteral("Anna\n"),
        QStringLiteral("An\tna"), QString(QChar(0)), QStringLiteral("x") + QChar(0x85),
        // Direction controls and line or paragraph separators.
        QStringLiteral("Anna") + QChar(0x202E) + QStringLiteral("ftr.exe"), QStringLiteral("a") + QChar(0x2066),
        QStringLiteral("a") + QChar(0x200F), QStringLiteral("An") + QChar(0x2028) + QStringLiteral("na"),
        QStringLiteral("An") + QChar(0x2029) + QStringLiteral("na"),
    };
    for (const QString& name : refused) {
        try {
            // The limit of 1000 bytes is far above any of these names, so a refusal can only come
            // from the characters.
            ScoreFile::validateStudentName(name, kAnyLength);
            ADD_FAILURE() << "accepted [" << name.toStdString() << "]";
        } catch (const std::runtime_error& e) {
            // One message serves for all these names, also for those refused over a direction
            // control or a line separator.
            EXPECT_STREQ(e.what(),
                         "A scores file name cannot be empty, \".\" or \"..\", nor contain \"/\", \"\\\" or "
                         "control characters.");
        }
    }
}

TEST(StudentName, UsesEveryOtherNameAsTyped)
{
    // Spaces at the ends, a leading dot and shell characters are all allowed. The last name holds
    // U+200C, while U+200F is refused above, so the check cannot reject that whole block of
    // invisible characters.
    for (const QString& name : {QStringLiteral("Anna"), QStringLiteral(" Anna Müller "), QStringLiteral("..."),
                                QStringLiteral(".Anna"), QStringLiteral("O'Brien; rm -rf"), QStringLiteral("日本 😀"),
                                QStringLiteral("a:b*c?"),
                                QStringLiteral("\u0645\u06CC\u200C\u0631\u0648\u0645")}) {  // a joiner within a word
        EXPECT_NO_THROW(ScoreFile::validateStudentName(name, kAnyLength)) << name.toStdString();
        // The name goes between the folder and ".rtf" without trimming or escaping: " Anna Müller
        // " keeps both its spaces.
        EXPECT_EQ(ScoreFile::pathFor(QStringLiteral("/srv/Zav_Music"), name),
                  QStringLiteral("/srv/Zav_Music/") + name + QStringLiteral(".rtf"));
    }
    // pathFor checks the name itself, so a caller that skipped validateStudentName still gets no
    // path outside the folder.
    EXPECT_THROW(ScoreFile::pathFor(QStringLiteral("/srv/Zav_Music"), QStringLiteral("../x")), std::runtime_error);
}

TEST(StudentName, RefusesNamesLongerInUtf8ThanTheFolderTakes)
{
    const QString zhang(QChar(0x5F20));              // three bytes
    const QString smile = QString::fromUtf8("😀");  // four bytes
    const struct {
        QString name;
        // The size in UTF-8, which is neither the number of letters nor QString::size(). 61
        // smileys have a size() of 122 but take 61 * 4 = 244 bytes, one too many.
        qsizetype bytes;
    } cases[] = {
        {QString(243, u'a'), 243}, {QString(244, u'a'), 244},
        {zhang.repeated(81), 243}, {zhang.repeated(82), 246},
        {QString(121, QChar(0xE9)) + u'a', 243}, {QString(122, QChar(0xE9)), 244},
        {smile.repeated(60), 240}, {smile.repeated(61), 244},
    };
    for (const auto& c : cases) {
        // The limit is inclusive: 81 * 3 = 243 passes and 82 * 3 = 246 does not. With two-byte
        // letters, 121 * 2 + 1 = 243 passes and 122 * 2 = 244 fails.
        if (c.bytes <= 243) {
            EXPECT_NO_THROW(ScoreFile::validateStudentName(c.name, 243)) << c.bytes;
            continue;
        }
        try {
            ScoreFile::validateStudentName(c.name, 243);
            ADD_FAILURE() << "accepted a name of " << c.bytes << " bytes";
        } catch (const std::runtime_error& e) {
            // The message names both the limit passed in and the bytes counted, so a wrong count
            // fails here even when the refusal itself was right.
            EXPECT_EQ(e.what(), QStringLiteral("A scores file name can be at most 243 bytes long in this folder, and "
                                               "this one has %1 (a letter beyond plain A to Z takes two to four).")
                                    .arg(c.bytes)
                                    .toStdString());
        }
    }
}

TEST(StudentName, TheLongestNameTheFolderTakesIsWrittenAgainAndAgain)
{
    TestFolder folder;
    const qsizetype longest = ScoreFile::longestStudentName(folder.path());
    const long limit = ::pathconf(QFile::encodeName(folder.path()).constData(), _PC_NAME_MAX);
    // The 4 is the length of ".rtf". What the temporary name adds is taken off too, because the
    // new contents are first written under that longer name in the same folder. With a limit of
    // 255, 251 bytes remain before that overhead is subtracted.
    EXPECT_EQ(longest, limit - qsizetype(4) - CheckedFile::temporaryNameOverhead());
    // The last letter takes two bytes, so the name fills the limit exactly while being one
    // character shorter than it.
    const QString name = QString(longest - 2, u'a') + QChar(0xE9);
    const QString path = ScoreFile::pathFor(folder.path(), name);
    // The first write, the hidden listing, and the rewrites after it.
    ScoreFile::writeAtomically(path, "first");
    // The second write therefore meets a hidden, read-only file, and the third meets what the
    // second left behind.
    ScoreFile::setAttributes(path, true, true);
    ScoreFile::writeAtomically(path, "second");
    ScoreFile::writeAtomically(path, "third");
    EXPECT_EQ(ScoreFile::read(path), QByteArray("third"));
    EXPECT_TRUE(FileAttributes::isHidden(path));
    // A single further byte is already too much.
    EXPECT_THROW(ScoreFile::pathFor(folder.path(), name + u'a'), std::runtime_error);
}

TEST(FileAttributes, HiddenAndReadOnlyAreSetAndCleared)
{
    TestFolder folder;
    const QString path = folder.write("Anna.rtf", "old");
    // The listing exists beforehand with names of other files, which must survive both the adding
    // and the removing of this one.
    folder.write(".hidden", "Other.rtf\nnotes.txt\n");
    const QFileDevice::Permissions before = QFile::permissions(path);

    ScoreFile::setAttributes(path, true, true);
    EXPECT_TRUE(FileAttributes::isHidden(path));
    EXPECT_TRUE(FileAttributes::isReadOnly(path));
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
    // The new name goes at the end, and the earlier lines keep their order.
    EXPECT_EQ(listing(folder), QByteArray("Other.rtf\nnotes.txt\nAnna.rtf\n"));

    // Setting them again lists the file once.
    ScoreFile::setAttributes(path, true, true);
    EXPECT_EQ(listing(folder), QByteArray("Other.rtf\nnotes.txt\nAnna.rtf\n"));

    ScoreFile::setAttributes(path, false, false);
    EXPECT_FALSE(FileAttributes::isHidden(path));
    EXPECT_FALSE(FileAttributes::isReadOnly(path));
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
    // Only write bits may change on the way there and back, so the owner's read bit is compared
    // with its state at the start.
    EXPECT_EQ(QFile::permissions(path) & QFileDevice::ReadOwner, before & QFileDevice::ReadOwner);
    EXPECT_EQ(listing(folder), QByteArray("Other.rtf\nnotes.txt\n")) << "the other lines stay";
}

// Read-only takes every write bit away, whichever the file started with;
// the file's other bits stay.
TEST(FileAttributes, ReadOnlyLeavesNoWriteBitWhateverTheStartingMode)
{
    TestFolder folder;
    const QString path = folder.write("Anna.rtf", "x");
    const QByteArray name = QFile::encodeName(path);
    for (mode_t start : {0644, 0664, 0666, 0600}) {
        // From the second round on, the file is still read-only from the round before. Its owner
        // may change the mode all the same, since chmod does not need write permission on the
        // file.
        ASSERT_EQ(::chmod(name.constData(), start), 0);
        EXPECT_TRUE(FileAttributes::setReadOnly(path, true)) << std::oct << start;
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        // The mask 07777 drops the file type that st_mode also holds. A start of 0664 must end as
        // 0444, and 0600 as 0400.
        EXPECT_EQ(st.st_mode & 07777, start & ~mode_t(0222)) << std::oct << start;
        EXPECT_TRUE(FileAttributes::isReadOnly(path)) << std::oct << start;
    }
}

TEST(FileAttributes, ListingKeepsOtherNamesAndComesAndGoes)
{
    TestFolder folder;
    const QString path = folder.write("Anna.rtf", "x");
    // This name begins with the listed one, so a search for "Anna.rtf" anywhere in the listing
    // would wrongly report it as hidden. Whole lines have to be compared.
    folder.write("Anna.rtf.bak", "x");
    ScoreFile::setAttributes(path, true, false);
    EXPECT_EQ(listing(folder), QByteArray("Anna.rtf\n"));
    EXPECT_FALSE(FileAttributes::isHidden(folder.path("Anna.rtf.bak")));
    ScoreFile::setAttributes(path, false, false);
    EXPECT_FALSE(QFile::exists(folder.path(".hidden"))) << "an empty listing is removed";

    // A listing without a final line end, and with CR LF lines.
    folder.write(".hidden", "Bob.rtf\r\nAnna.rtf");
    EXPECT_TRUE(FileAttributes::isHidden(path));
    // Bob's line ends in CR LF, so the CR must not count as part of the name.
    EXPECT_TRUE(FileAttributes::isHidden(folder.path("Bob.rtf")));
    FileAttributes::setHidden(path, false);
    // Bob's line keeps its CR LF: removing a name does not rewrite the line ends of the others.
    EXPECT_EQ(listing(folder), QByteArray("Bob.rtf\r\n"));
}

// A listing that cannot be read is left as it is: neither waited on nor
// replaced by one that names only this file.
TEST(FileAttributes, AListingThatIsNotAFileIsNeitherReadNorReplaced)
{
    TestFolder folder;
    const QString path = folder.write("Anna.rtf", "x");
    {
        const TestFifo fifo(folder.path(".hidden"));
        // Opening a pipe for reading normally waits until someone opens it for writing, so an
        // ordinary open would hang here. The call has to report failure instead.
        EXPECT_FALSE(FileAttributes::setHidden(path, true));
        EXPECT_FALSE(FileAttributes::isHidden(path));
        EXPECT_FALSE(fifo.releasedAReader()) << "the pipe was opened";
        // Were the pipe replaced by a fresh listing, a regular file would now stand at this path.
        EXPECT_FALSE(QFileInfo(fifo.path()).isFile());
    }
    QFile::remove(folder.path(".hidden"));
    // This time the listing is a regular file, but one of 2,097,152 bytes without a line end.
    // setHidden must give up on it, and the unchanged size shows that nothing was appended or cut
    // off.
    folder.write(".hidden", QByteArray(2 * 1024 * 1024, 'x'));
    EXPECT_FALSE(FileAttributes::setHidden(path, true));
    EXPECT_EQ(QFileInfo(folder.path(".hidden")).size(), 2 * 1024 * 1024) << "the listing was replaced";
}

TEST(FileAttributes, AMissingFileGetsNoAttributes)
{
    TestFolder folder;
    const QString path = folder.path("Nobody.rtf");
    // The call returns without an exception. It creates neither the file nor a listing with a name
    // that stands for nothing.
    ScoreFile::setAttributes(path, true, true);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(folder.path(".hidden")));
    EXPECT_FALSE(FileAttributes::isReadOnly(path));
}

TEST(ScoreFileWrite, ReplacesAHiddenReadOnlyFileAndKeepsItListed)
{
    TestFolder folder;
    const QString path = folder.write("Anna.rtf", "old contents");
    ScoreFile::setAttributes(path, true, true);

    ScoreFile::writeAtomically(path, "new contents");
    EXPECT_EQ(folder.read("Anna.rtf"), QByteArray("new contents"));
    EXPECT_TRUE(FileAttributes::isHidden(path));
    EXPECT_FALSE(FileAttributes::isReadOnly(path)) << "made writable to be replaced";
    // QDir::Hidden is needed for entries that start with a dot to be returned at all. The lock
    // file beside the listing is expected to stay, and any further name would be a leftover.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".hidden", ".hidden.lock", "Anna.rtf"}))
        << "no temporary file left";
}

TEST(ScoreFileWrite, CreatesANewFile)
{
    TestFolder folder;
    ScoreFile::writeAtomically(folder.path("New.rtf"), "{\\rtf1}");
    EXPECT_EQ(folder.read("New.rtf"), QByteArray("{\\rtf1}"));
}

TEST(ScoreFileWrite, AFailedWriteLeavesTheOldFileWhole)
{
    TestFolder folder;
    // The name fits the file system, but the new file written beside it
    // cannot: the write fails after the old file was there, as root too.
    const QString name = QString(248, u'a') + QStringLiteral(".rtf");
    const QString path = folder.write(name, "old contents");
    ScoreFile::setAttributes(path, true, true);
    try {
        ScoreFile::writeAtomically(path, "new contents");
        FAIL() << "the write succeeded";
    } catch (const std::runtime_error& e) {
        // The message must name the score file the caller asked for, not the temporary file that
        // could not be made.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Cannot create file \"") + path + u'"')) << e.what();
    }
    EXPECT_EQ(folder.read(name), QByteArray("old contents"));
    EXPECT_TRUE(FileAttributes::isHidden(path));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".hidden", ".hidden.lock", name}))
        << "no temporary file left";
}

// Root writes into any folder: as root (CI) the write is made by "nobody",
// in a child that gives up root first, in a folder handed over to it.
TEST(ScoreFileWrite, AFolderWithoutWritePermissionFailsCleanly)
{
    TestFolder folder;
    const QString path = folder.write("Scores/Anna.rtf", "old contents");
    const QString sub = folder.path("Scores");
    const bool root = ::geteuid() == 0;
    const passwd* nobody = root ? ::getpwnam("nobody") : nullptr;
    if (root && !nobody) {
        // On CI a skip could pass unnoticed, so a missing user counts as a failure there.
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "no user \"nobody\" to write as";
        GTEST_SKIP() << "running as root, and there is no user \"nobody\" to write as";
    }
    // Without root these are the process's own ids, and the chown below changes nothing.
    const uid_t uid = nobody ? nobody->pw_uid : ::geteuid();
    const gid_t gid = nobody ? nobody->pw_gid : ::getegid();
    for (const QString& owned : {folder.path(), sub, path})
        ASSERT_EQ(::chown(QFile::encodeName(owned).constData(), uid, gid), 0) << owned.toStdString();

    const std::string result = runInChild([&]() -> std::string {
        // The order matters: once the user id is given up, the process may no longer change its
        // groups. Setting the real, effective and saved ids together leaves no way back to root,
        // which is why this happens in a child and the parent keeps its rights.
        if (root && (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0))
            return std::string("cannot become nobody: ") + std::strerror(errno);
        // Only the owner may change the mode, hence the chown before. The execute bit stays so
        // that the file inside can still be reached, and the missing write bit stops new entries
        // from being created.
        if (!QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
            return "cannot take the folder's write permission";
        try {
            ScoreFile::writeAtomically(path, "new contents");
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "the write succeeded";
    });
    EXPECT_EQ(result, "Cannot create file \"" + path.toStdString() + "\". Permission denied");
    // The parent gives the write permission back, without which an ordinary user could not delete
    // the file inside.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(folder.read("Scores/Anna.rtf"), QByteArray("old contents"));
    // No attributes were set in this test, so there is no listing or lock file to expect.
    EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{"Anna.rtf"}) << "no temporary file left";
}

TEST(ScoreFileRead, ReadsAHiddenReadOnlyFileWithoutChangingIt)
{
    TestFolder folder;
    const QString path = folder.write("Anna.rtf", "contents");
    ScoreFile::setAttributes(path, true, true);
    // Writing makes a read-only file writable. Reading must not, so the mode and the listing are
    // recorded first and compared afterwards.
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    const QByteArray listed = listing(folder);

    EXPECT_EQ(ScoreFile::read(path), QByteArray("contents"));
    EXPECT_EQ(QFile::permissions(path), permissions);
    EXPECT_EQ(listing(folder), listed);
}

TEST(ScoreFileRead, APipeGivenTheScoreFilesNameIsRefused)
{
    TestFolder folder;
    const TestFifo fifo(folder.path("Anna.rtf"));
    try {
        // As with the listing, a plain open would wait for a writer, so the kind of file has to be
        // found out without that wait.
        ScoreFile::read(fifo.path());
        ADD_FAILURE() << "read a pipe";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Cannot open file \"%1\": it is not a regular file").arg(fifo.path()));
    }
    EXPECT_FALSE(fifo.releasedAReader());
}

TEST(ScoreFileRead, AMissingFileIsAClearError)
{
    TestFolder folder;
    try {
        ScoreFile::read(folder.path("Nobody.rtf"));
        FAIL() << "read a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Cannot open file \"%1\"").arg(folder.path("Nobody.rtf"))))
            << e.what();
    }
}

} // namespace

namespace {

// Two students finishing a quiz in one folder at once: every name both
// programs list stays listed.
TEST(FileAttributes, TwoProgramsChangingTheListingAtOnceKeepEveryName)
{
    TestFolder folder;
    constexpr int kEach = 200;
    // The files must exist before the children start, because a missing file gets no attributes.
    for (int i = 0; i < 2 * kEach; ++i)
        folder.write(QStringLiteral("S%1.rtf").arg(i), "x");
    // Child 0 lists S0 to S199 and child 1 lists S200 to S399. Each call adds to what the listing
    // already holds, so a change based on an outdated copy would drop names the other child had
    // just added.
    const std::vector<int> statuses = runInChildren(2, [&](int child) {
        for (int i = child * kEach; i < (child + 1) * kEach; ++i)
            if (!FileAttributes::setHidden(folder.path(QStringLiteral("S%1.rtf").arg(i)), true))
                return 1;
        return 0;
    });
    EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
    QList<QByteArray> names = listing(folder).split('\n');
    // The final line end leaves an empty piece after the split, which is not a name.
    names.removeAll(QByteArray());
    // Together with the loop below, this shows that each of the 400 names is there and none is
    // there twice.
    EXPECT_EQ(names.size(), 2 * kEach);
    for (int i = 0; i < 2 * kEach; ++i)
        EXPECT_TRUE(FileAttributes::isHidden(folder.path(QStringLiteral("S%1.rtf").arg(i)))) << i;
}

// Anyone may plant links in a class's folder: none of the score file's
// steps reads, changes or lists what a link names.
TEST(ScoreFileLinks, NoStepGoesThroughALinkInTheScoreFolder)
{
    TestFolder folder;
    const QString notes = folder.write("home/notes.txt", "Carol's notes\n");
    // The owner's write bit is set on purpose: the check further down sees whether a chmod
    // followed the link and removed it.
    ASSERT_EQ(::chmod(QFile::encodeName(notes).constData(), 0644), 0);
    const QString carol = folder.path("scores/Carol.rtf");
    QDir().mkpath(folder.path("scores"));
    ASSERT_TRUE(QFile::link(notes, carol));

    EXPECT_THROW(ScoreFile::read(carol), std::runtime_error);
    try {
        ScoreFile::writeAtomically(carol, "{\\rtf1 scores}");
        ADD_FAILURE() << "wrote through the link";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Carol.rtf\". It is a symbolic link"), std::string::npos) << e.what();
    }
    // For a link this does nothing and throws nothing, unlike reading and writing.
    ScoreFile::setAttributes(carol, true, true);
    EXPECT_FALSE(FileAttributes::isHidden(carol));
    EXPECT_FALSE(FileAttributes::isReadOnly(carol));
    EXPECT_EQ(folder.read("home/notes.txt"), QByteArray("Carol's notes\n"));
    EXPECT_TRUE(QFileInfo(notes).permissions() & QFileDevice::WriteOwner) << "the notes were made read-only";

    // A listing that is a link is neither read nor appended to.
    const QString anna = folder.write("scores/Anna.rtf", "x");
    ASSERT_TRUE(QFile::link(notes, folder.path("scores/.hidden")));
    EXPECT_FALSE(FileAttributes::setHidden(anna, true));
    EXPECT_EQ(folder.read("home/notes.txt"), QByteArray("Carol's notes\n"));
    // The link must also not be swapped for a real listing.
    EXPECT_TRUE(QFileInfo(folder.path("scores/.hidden")).isSymLink());
}

TEST(ScoreFileWrite, AFileTooLargeToReadBackIsNeverWritten)
{
    TestFolder folder;
    const QString path = folder.write("Anna.rtf", "previous");
    try {
        // One byte over the reader's limit is the smallest size that has to be refused. The
        // refusal must come before the old file is replaced, as the last check confirms.
        ScoreFile::writeAtomically(path, QByteArray(RegularFile::DefaultMaxBytes + 1, 'x'));
        ADD_FAILURE() << "wrote a file the reader refuses";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("larger than 64 MB"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ScoreFile::read(path), QByteArray("previous"));
}

}
