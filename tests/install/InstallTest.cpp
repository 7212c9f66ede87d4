// The program installed as users get it: `cmake --install` into a scratch
// prefix, and the Debian package unpacked into a scratch folder. The
// desktop files must pass the desktop's own validators, and the installed
// program, started as the menu entry starts it on a real X display (Xvfb),
// must come up on the installed course and write the student's score file
// into the user's data folder. Run by CTest under xvfb-run; see
// CMakeLists.txt beside this file.

#include "ChildProcess.h"
#include "FakeInput.h"
#include "XSession.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const QString kTitle = QStringLiteral("Zav Chord Function & Names Identification");
constexpr QRgb kSilver = 0xffc0c0c0;
// Both courses: the first's 77 files and the second's 47, each of twenty
// questions with a MIDI file each.
constexpr int kSecondCourseFiles = 47;
constexpr int kQuestionFiles = 77 + kSecondCourseFiles;
constexpr int kMidiFiles = 20 * kQuestionFiles;
constexpr bool kHardened = VORELLE_HARDENED;
// The menu entry, the icon, the AppStream metadata and the file type are
// all named by the program's AppStream id.
const QString kId = QStringLiteral(VORELLE_APPSTREAM_ID);
const QString kDesktopEntry = kId + QStringLiteral(".desktop");
const QString kQuestionsType = QStringLiteral("application/x-vorelle-questions");
// The languages of the desktop entry, the AppStream metadata and the help.
const QStringList kLanguages{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it")};
QStringList helpLanguages()
{
    return QStringLiteral(VORELLE_HELP_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool isMainTitle(const QString& t) { return t == kTitle || t.startsWith(kTitle + QStringLiteral(" \u2014 ")); }

QString buildDir() { return QStringLiteral(VORELLE_BUILD_DIR); }
QString logFile(const QString& name) { return QStringLiteral(VORELLE_TEST_OUT "/") + name; }

struct Result {
    int code = -1;
    QString output;  // standard output and error together
};

// Runs a command to its end (at most ten minutes: the package build and its
// check on a loaded machine).
Result run(const QString& program, const QStringList& args, const QProcessEnvironment& env = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.start(program, args);
    Result r;
    if (!p.waitForStarted(60000)) {
        r.output = program + QStringLiteral(": ") + p.errorString();
        return r;
    }
    p.waitForFinished(600000);
    r.output = QString::fromLocal8Bit(p.readAll());
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The band above the silver client area is the menu bar: the first row from
// which the window's left edge column is silver down to the bottom.
int menuBarHeight(const QImage& image)
{
    int y = image.height();
    while (y > 0 && image.pixel(2, y - 1) == kSilver)
        --y;
    return y;
}

// Whether the question title box (64, 8, 436 x 26 of the 643 x 419 design
// client area) holds dark letters: a question of the course is presented.
bool showsAQuestion(const QImage& image)
{
    const int top = menuBarHeight(image);
    const double sx = image.width() / 643.0, sy = (image.height() - top) / 419.0;
    const QRect box(int(68 * sx), top + int(12 * sy), int(428 * sx), int(18 * sy));
    long dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            dark += (qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96) ? 1 : 0;
        }
    return dark > box.width() * box.height() / 100;
}

// The installed program on this test's display, with a home folder of its
// own, watched and driven from outside.
class InstalledProgram {
public:
    InstalledProgram(const QString& executable, const QString& home, const QString& name)
        : watching_((x_.watchMaps(), true)),
          proc_(executable, {}, logFile(name + QStringLiteral(".log")),
                {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                 {QStringLiteral("HOME"), home},
                 {QStringLiteral("XDG_DATA_HOME"), QString()},
                 {QStringLiteral("XDG_CONFIG_HOME"), QString()},
                 {QStringLiteral("XDG_CACHE_HOME"), QString()}})
    {
    }

    std::string report()
    {
        proc_.running();
        return ("program " + proc_.describeEnd() + "; what the test saw and did:\n" + trace_.join(QLatin1Char('\n'))
                + "\nthe program's output ends:\n" + proc_.logTail())
            .toStdString();
    }

    // The next top-level window the program maps, with its title.
    std::optional<std::pair<XSession::WindowId, QString>> nextMap(Clock::time_point deadline)
    {
        while (Clock::now() < deadline && proc_.running()) {
            const auto w = x_.waitForMap([](const QString&) { return true; }, std::min(deadline, Clock::now() + 100ms));
            if (w) {
                const QString title = x_.title(*w);
                const QRect g = x_.geometry(*w);
                note(QStringLiteral("mapped %1 \"%2\" %3x%4+%5+%6%7")
                         .arg(*w).arg(title).arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y())
                         .arg(input_.isPopup(*w) ? QStringLiteral(" (popup)") : QString()));
                return std::make_pair(*w, title);
            }
        }
        return std::nullopt;
    }

    // Comes up with the main window first (no error box before it), showing
    // a question; fails the test otherwise.
    void expectMainWindowWithAQuestion()
    {
        const auto first = nextMap(Clock::now() + 60s);
        ASSERT_TRUE(first) << "no window came up\n" << report();
        ASSERT_TRUE(isMainTitle(first->second))
            << "a box titled \"" << first->second.toStdString() << "\" came up before the main window\n"
            << report();
        main_ = first->first;
        const QImage picture = settledPicture(main_, Clock::now() + 30s);
        ASSERT_FALSE(picture.isNull()) << "the window never settled\n" << report();
        picture.save(logFile(QStringLiteral("installed-window.png")));
        menuBar_ = menuBarHeight(picture);
        EXPECT_TRUE(showsAQuestion(picture)) << "no question title is shown (installed-window.png)";
    }

    // File > Quiz Mode > Prepare Quiz with the mouse, for a student
    // continuing a test, the name typed at the keyboard; every other box
    // (the note on a machine without sound, the last instructions) is closed
    // as a window manager closes it, which answers a Yes/No box with No.
    // Returns once the quiz is prepared and no box is left open.
    void prepareQuizFor(const QString& student, const QString& scoreFile)
    {
        const auto deadline = Clock::now() + 120s;
        bool named = false, counted = false;
        auto handleBox = [&](XSession::WindowId w, const QString& title) {
            if (title == QStringLiteral("Scores File Name")) {
                note(QStringLiteral("typing the name"));
                input_.focus(w);
                input_.press('a', {FakeInput::ControlL});
                input_.type(student);
                input_.press(FakeInput::Return);
                named = true;
            } else if (title == QStringLiteral("Number of Questions")) {
                input_.focus(w);
                input_.press(FakeInput::Return);  // the six offered
                counted = true;
            } else if (!isMainTitle(title) && !input_.isPopup(w)) {
                close(w);
            }
        };
        // Through the menus; a box coming up meanwhile blocks or closes
        // them, so the walk starts again.
        while (!named && Clock::now() < deadline && proc_.running()) {
            const QRect window = x_.geometry(main_);
            click(window.x() + 16, window.y() + menuBar_ / 2);
            const auto file = awaitPopup(deadline, handleBox);
            if (!file)
                continue;
            clickItem(*file, 1, 8);  // Open, Quiz Mode, Review Scores, Print Scores, My Progress, Class..., Assignments..., Exit
            const auto quizMode = awaitPopup(deadline, handleBox);
            if (!quizMode)
                continue;
            clickItem(*quizMode, 1, 3);  // Off, Prepare Quiz, Quiz in Progress
            const auto prompt = std::min(deadline, Clock::now() + 20s);
            while (!named && Clock::now() < prompt && proc_.running()) {
                if (const auto m = nextMap(prompt))
                    handleBox(m->first, m->second);
            }
        }
        ASSERT_TRUE(named) << "the name prompt never came\n" << report();
        while (Clock::now() < deadline && proc_.running()) {
            if (counted && QFileInfo::exists(scoreFile) && openBoxes().empty())
                break;
            if (const auto m = nextMap(std::min(deadline, Clock::now() + 200ms)))
                handleBox(m->first, m->second);
        }
        EXPECT_TRUE(counted) << "the question count was never asked\n" << report();
        EXPECT_TRUE(openBoxes().empty()) << "a box stayed open\n" << report();
    }

    // Closes the main window as a window manager does, closing any box that
    // comes up meanwhile, and expects the program to end cleanly.
    void closeAndExpectCleanEnd()
    {
        close(main_);
        const auto deadline = Clock::now() + 30s;
        while (proc_.running() && Clock::now() < deadline) {
            // A box up at the time (the note on a machine without sound)
            // held the request back: close it, then ask again.
            const std::vector<XSession::WindowId> boxes = openBoxes();
            for (XSession::WindowId box : boxes)
                close(box);
            if (!boxes.empty())
                close(main_);
            nextMap(std::min(deadline, Clock::now() + 200ms));
        }
        EXPECT_FALSE(proc_.running()) << "the program did not end after its window was closed";
        proc_.kill();
        EXPECT_TRUE(proc_.exitedNormallyWithZero()) << report();
    }

private:
    void note(const QString& what)
    {
        trace_ << QStringLiteral("%1 ms: %2")
                      .arg(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_).count())
                      .arg(what);
    }
    void click(int x, int y)
    {
        note(QStringLiteral("click at %1,%2").arg(x).arg(y));
        input_.click(x, y);
    }
    void close(XSession::WindowId w)
    {
        note(QStringLiteral("close %1").arg(w));
        x_.requestClose(w);
    }

    // The next menu to open, or nothing (a box came instead, or none came);
    // a menu left open is closed.
    std::optional<XSession::WindowId> awaitPopup(
        Clock::time_point deadline, const std::function<void(XSession::WindowId, const QString&)>& handleBox)
    {
        const auto m = nextMap(std::min(deadline, Clock::now() + 15s));
        if (m && input_.isPopup(m->first))
            return m->first;
        if (m)
            handleBox(m->first, m->second);
        // A box that came up while the menu bar was being clicked can leave
        // the bar waiting for a release it never saw: Escape closes what is
        // open, a click on the bare form and a lone Alt reset the bar.
        note(QStringLiteral("no menu came: resetting the menu bar"));
        input_.press(FakeInput::Escape);
        input_.press(FakeInput::Escape);
        const QRect window = x_.geometry(main_);
        click(window.x() + 20 * window.width() / 643, window.y() + menuBar_ + 100 * (window.height() - menuBar_) / 419);
        input_.press(FakeInput::AltL);
        return std::nullopt;
    }

    // Clicks the middle of the menu's item `index` of `count` items of equal
    // height.
    void clickItem(XSession::WindowId menu, int index, int count)
    {
        const QRect g = x_.geometry(menu);
        click(g.x() + g.width() / 2, g.y() + g.height() * (2 * index + 1) / (2 * count));
    }

    std::vector<XSession::WindowId> openBoxes()
    {
        std::vector<XSession::WindowId> boxes;
        for (const XSession::TopLevel& t : x_.topLevels())
            if (t.viewable && !isMainTitle(t.title) && !input_.isPopup(t.id))
                boxes.push_back(t.id);
        return boxes;
    }

    QImage settledPicture(XSession::WindowId w, Clock::time_point deadline)
    {
        QImage last;
        while (Clock::now() < deadline) {
            std::this_thread::sleep_for(50ms);
            QImage now = x_.grab(w);
            if (!now.isNull() && now == last)
                return now;
            last = now;
        }
        return {};
    }

    Clock::time_point started_ = Clock::now();
    XSession x_;
    FakeInput input_;
    bool watching_;
    ChildProcess proc_;
    XSession::WindowId main_ = 0;
    int menuBar_ = 0;
    QStringList trace_;
};

// The program the menu entry starts: its Exec line's command, looked up on
// the PATH of a desktop whose PATH leads with the prefix's bin folder.
QString execProgram(const QString& desktopFile, const QString& binFolder)
{
    QSettings entry(desktopFile, QSettings::IniFormat);
    const QString exec = entry.value(QStringLiteral("Desktop Entry/Exec")).toString();
    const QString command = exec.section(QLatin1Char(' '), 0, 0);
    if (command.isEmpty() || command.contains(QLatin1Char('%')))
        return {};
    return command.startsWith(QLatin1Char('/')) ? command : QStandardPaths::findExecutable(command, {binFolder});
}

// What an installation holds, wherever its prefix: the program, the whole
// course, the help and the desktop files.
void expectInstalledFiles(const QString& prefix)
{
    EXPECT_TRUE(QFileInfo(prefix + QStringLiteral("/bin/vorelle")).isExecutable());
    const QDir quests(prefix + QStringLiteral("/share/vorelle/ChordQuests"));
    EXPECT_EQ(quests.entryList({QStringLiteral("*.mid")}, QDir::Files).size(), kMidiFiles);
    EXPECT_EQ(quests.entryList({QStringLiteral("*.zav")}, QDir::Files).size(), kQuestionFiles);
    EXPECT_EQ(quests.entryList(QDir::Files | QDir::Hidden).size(), kMidiFiles + kQuestionFiles)
        << "files beyond the course were installed";
    EXPECT_EQ(quests.entryList({QStringLiteral("Figured ??.zav")}, QDir::Files).size(), kSecondCourseFiles);
    EXPECT_EQ(quests.entryList({QStringLiteral("Figured ??_??.mid")}, QDir::Files).size(), 20 * kSecondCourseFiles);
    EXPECT_GT(QFileInfo(prefix + QStringLiteral("/share/vorelle/Chord Help.pdf")).size(), 1000);
    for (const QString& language : helpLanguages())
        EXPECT_GT(QFileInfo(prefix + QStringLiteral("/share/vorelle/Chord Help.%1.pdf").arg(language)).size(), 1000)
            << language.toStdString();
    for (const QString& f : {QStringLiteral("share/applications/") + kDesktopEntry,
                             QStringLiteral("share/metainfo/") + kId + QStringLiteral(".metainfo.xml"),
                             QStringLiteral("share/icons/hicolor/scalable/apps/") + kId + QStringLiteral(".svg"),
                             QStringLiteral("share/mime/packages/") + kId + QStringLiteral(".xml"),
                             QStringLiteral("share/man/man1/vorelle.1.gz"),
                             QStringLiteral("share/man/man1/vorelle-questions.1.gz"),
                             QStringLiteral("share/man/man1/vorelle-class.1.gz"),
                             QStringLiteral("share/doc/vorelle/examples/class-server/pg_hba.conf.example"),
                             QStringLiteral("share/doc/vorelle/copyright"),
                             QStringLiteral("share/doc/vorelle/changelog.Debian.gz")})
        EXPECT_TRUE(QFileInfo(prefix + QLatin1Char('/') + f).isFile()) << f.toStdString();
    EXPECT_EQ(QDir(prefix + QStringLiteral("/share/metainfo")).entryList({QStringLiteral("*.metainfo.xml")}).size(), 1);
}

// The desktop entry's lines "Key[lang]=value", read as written (QSettings
// does not keep the brackets of a key).
QMap<QString, QString> entryValues(const QString& desktopFile)
{
    QMap<QString, QString> values;
    QFile f(desktopFile);
    if (!f.open(QIODevice::ReadOnly))
        return values;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && !line.startsWith(QLatin1Char('#')))
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

// Every language has its own generic name, comment and keywords, not the
// English ones; the name stays Vorelle.
void expectTranslatedEntry(const QString& desktopFile)
{
    const auto values = entryValues(desktopFile);
    for (const QString& language : kLanguages) {
        const QString tag = QStringLiteral("[%1]").arg(language);
        EXPECT_EQ(values.value(QStringLiteral("Name") + tag), QStringLiteral("Vorelle")) << language.toStdString();
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            const QString translated = values.value(QLatin1String(key) + tag);
            EXPECT_FALSE(translated.isEmpty()) << key << tag.toStdString();
            EXPECT_NE(translated, values.value(QLatin1String(key))) << key << tag.toStdString();
        }
        EXPECT_TRUE(values.value(QStringLiteral("Keywords") + tag).endsWith(QLatin1Char(';'))) << language.toStdString();
    }
    EXPECT_TRUE(values.value(QStringLiteral("Comment[de]")).contains(QStringLiteral("Akkord")));
    EXPECT_TRUE(values.value(QStringLiteral("Comment[fr]")).contains(QStringLiteral("accords")));
}

// Each language has a name, a summary, every paragraph and every list item
// of the description, and the screenshots' captions.
void expectTranslatedMetainfo(const QString& metainfoFile)
{
    QFile f(metainfoFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << metainfoFile.toStdString();
    QXmlStreamReader xml(&f);
    QMap<QString, QMap<QString, int>> counts;  // element, language ("" for English): how many
    QMap<QString, QString> summaries;
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            // The release notes stay English.
            if (path.contains(QStringLiteral("releases")))
                continue;
            const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
            const QString element = xml.name().toString();
            counts[element][lang] += 1;
            if (element == QStringLiteral("summary"))
                summaries[lang] = xml.readElementText();
            if (xml.isEndElement())
                path.removeLast();
        } else if (xml.isEndElement()) {
            path.removeLast();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const QString& language : kLanguages) {
        for (const char* element : {"name", "summary", "p", "li", "caption", "keyword"})
            EXPECT_EQ(counts[QLatin1String(element)][language], counts[QLatin1String(element)][QString()])
                << element << " in " << language.toStdString();
        EXPECT_NE(summaries[language], summaries[QString()]) << language.toStdString();
    }
    EXPECT_GE(counts[QStringLiteral("p")][QString()], 2);
}

}  // namespace

// One installation into a scratch prefix for the tests of this suite.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        scratch_ = std::make_unique<TestFolder>();
        const Result r = run(QStringLiteral(VORELLE_CMAKE),
                             {QStringLiteral("--install"), buildDir(), QStringLiteral("--prefix"), prefix()});
        installOutput_ = r.output;
        installed_ = r.code == 0;
    }
    static void TearDownTestSuite() { scratch_.reset(); }
    void SetUp() override { ASSERT_TRUE(installed_) << "cmake --install failed:\n" << installOutput_.toStdString(); }

    static QString prefix() { return scratch_->path(QStringLiteral("prefix")); }
    static QString home() { return scratch_->path(QStringLiteral("home")); }

    static std::unique_ptr<TestFolder> scratch_;
    static QString installOutput_;
    static bool installed_;
};
std::unique_ptr<TestFolder> Installed::scratch_;
QString Installed::installOutput_;
bool Installed::installed_ = false;

TEST_F(Installed, HoldsTheProgramTheCourseAndDesktopFilesThatValidate)
{
    expectInstalledFiles(prefix());

    const QString desktop = prefix() + QStringLiteral("/share/applications/") + kDesktopEntry;
    const Result entry = run(QStringLiteral("desktop-file-validate"), {desktop});
    EXPECT_EQ(entry.code, 0) << entry.output.toStdString();
    EXPECT_TRUE(entry.output.trimmed().isEmpty()) << entry.output.toStdString();

    const QStringList metainfo = QDir(prefix() + QStringLiteral("/share/metainfo"))
                                     .entryList({QStringLiteral("*.metainfo.xml")});
    ASSERT_EQ(metainfo.size(), 1);
    const Result meta = run(QStringLiteral("appstreamcli"),
                            {QStringLiteral("validate"), QStringLiteral("--no-net"),
                             prefix() + QStringLiteral("/share/metainfo/") + metainfo.first()});
    EXPECT_EQ(meta.code, 0) << meta.output.toStdString();
    std::cout << "appstreamcli validate: " << meta.output.trimmed().toStdString() << "\n";
    static const QRegularExpression complaint(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
    EXPECT_FALSE(meta.output.contains(complaint)) << meta.output.toStdString();
    expectTranslatedEntry(desktop);
    expectTranslatedMetainfo(prefix() + QStringLiteral("/share/metainfo/") + metainfo.first());

    // The icon the entry names, as a scalable drawing and at the sizes of
    // menus and launchers.
    QSettings settings(desktop, QSettings::IniFormat);
    const QString icon = settings.value(QStringLiteral("Desktop Entry/Icon")).toString();
    ASSERT_FALSE(icon.isEmpty());
    const QString hicolor = prefix() + QStringLiteral("/share/icons/hicolor/");
    QFile svg(hicolor + QStringLiteral("scalable/apps/") + icon + QStringLiteral(".svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << svg.fileName().toStdString();
    QXmlStreamReader xml(&svg);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    int shapes = 0;
    while (xml.readNextStartElement()) {
        ++shapes;
        xml.skipCurrentElement();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GE(shapes, 3);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage png(hicolor + QStringLiteral("%1x%1/apps/").arg(size) + icon + QStringLiteral(".png"));
        EXPECT_EQ(png.size(), QSize(size, size)) << size;
        // Drawn, not blank: the corners stay clear, the middle is not.
        if (!png.isNull()) {
            EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0) << size;
            EXPECT_EQ(qAlpha(png.pixel(size / 2, size / 2)), 255) << size;
        }
    }
}

TEST_F(Installed, TheMenuEntryStartsTheProgramWhichKeepsScoresInTheUsersDataFolder)
{
    const QString program = execProgram(prefix() + QStringLiteral("/share/applications/") + kDesktopEntry,
                                        prefix() + QStringLiteral("/bin"));
    ASSERT_EQ(program, prefix() + QStringLiteral("/bin/vorelle"));
    ASSERT_TRUE(QDir().mkpath(home()));
    const QStringList shareBefore = filesUnder(prefix() + QStringLiteral("/share"));

    InstalledProgram app(program, home(), QStringLiteral("installed"));
    app.expectMainWindowWithAQuestion();
    if (HasFatalFailure())
        return;
    const QString scoreFile = home() + QStringLiteral("/.local/share/Vorelle/ada.rtf");
    app.prepareQuizFor(QStringLiteral("ada"), scoreFile);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(QFileInfo(scoreFile).isFile()) << app.report();
    app.closeAndExpectCleanEnd();

    // Nothing was written into the installation.
    EXPECT_EQ(filesUnder(prefix() + QStringLiteral("/share")), shareBefore);
    EXPECT_TRUE(filesUnder(prefix() + QStringLiteral("/bin")).size() >= 1);
}

// A double-click on a set in the file manager: the desktop's database, built
// from the installed files as the package's triggers build it, names the
// program's menu entry for question files.
TEST_F(Installed, QuestionFilesAreATypeTheProgramOpens)
{
    const QString share = prefix() + QStringLiteral("/share");
    QSettings entry(share + QStringLiteral("/applications/") + kDesktopEntry, QSettings::IniFormat);
    // (QSettings reads the list's closing ";" as the start of a comment.)
    EXPECT_EQ(entry.value(QStringLiteral("Desktop Entry/MimeType")).toString().remove(QLatin1Char(';')),
              kQuestionsType);
    EXPECT_TRUE(entry.value(QStringLiteral("Desktop Entry/Exec")).toString().endsWith(QStringLiteral(" %f")));
    QFile meta(share + QStringLiteral("/metainfo/") + kId + QStringLiteral(".metainfo.xml"));
    ASSERT_TRUE(meta.open(QIODevice::ReadOnly));
    const QByteArray metaText = meta.readAll();
    EXPECT_TRUE(metaText.contains("<control>keyboard</control>"));
    EXPECT_TRUE(metaText.contains(("<launchable type=\"desktop-id\">" + kDesktopEntry + "</launchable>").toUtf8()));

    // A desktop of its own: every XDG folder in the scratch area.
    const QString xdgHome = home() + QStringLiteral("/xdg");
    for (const char* sub : {"data", "config", "cache"})
        ASSERT_TRUE(QDir().mkpath(xdgHome + QLatin1Char('/') + QLatin1String(sub)));
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("XDG_DATA_HOME"), xdgHome + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), xdgHome + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), xdgHome + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), share);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), xdgHome + QStringLiteral("/config"));
    const Result mime = run(QStringLiteral("update-mime-database"), {share + QStringLiteral("/mime")}, env);
    ASSERT_EQ(mime.code, 0) << mime.output.toStdString();
    const Result apps = run(QStringLiteral("update-desktop-database"), {share + QStringLiteral("/applications")}, env);
    ASSERT_EQ(apps.code, 0) << apps.output.toStdString();

    // The type database the desktop reads names .zav files by the new type.
    QFile globs(share + QStringLiteral("/mime/globs2"));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly)) << "update-mime-database wrote no globs2";
    EXPECT_TRUE(globs.readAll().contains((kQuestionsType + QStringLiteral(":*.zav")).toUtf8()));
    const Result handler =
        run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), kQuestionsType}, env);
    EXPECT_EQ(handler.output.trimmed(), kDesktopEntry) << handler.output.toStdString();
}

TEST(DebianPackage, BuildsWithTheWholeCourseLintsCleanAndRunsUnpacked)
{
    TestFolder scratch;
    const Result built = run(QStringLiteral(VORELLE_CPACK),
                             {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                              buildDir() + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), scratch.path()});
    ASSERT_EQ(built.code, 0) << built.output.toStdString();
    const QStringList debs = QDir(scratch.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << built.output.toStdString();
    const QString deb = scratch.path(debs.first());
    std::cout << "package: " << debs.first().toStdString() << ", " << QFileInfo(deb).size() << " bytes\n";

    // Its contents: everything under /usr, the course whole.
    const Result listing = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
    ASSERT_EQ(listing.code, 0) << listing.output.toStdString();
    int midi = 0, questions = 0, secondCourse = 0;
    QStringList paths;
    for (const QString& line : listing.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "-rw-r--r-- root/root  1234 2026-12-16 06:00 ./usr/share/..."
        const int at = line.indexOf(QStringLiteral(" ./"));
        ASSERT_GE(at, 0) << line.toStdString();
        const QString path = line.mid(at + 1);
        paths << path;
        EXPECT_TRUE(path == QStringLiteral("./") || path.startsWith(QStringLiteral("./usr/"))) << path.toStdString();
        if (path.startsWith(QStringLiteral("./usr/share/vorelle/ChordQuests/"))) {
            midi += path.endsWith(QStringLiteral(".mid")) ? 1 : 0;
            questions += path.endsWith(QStringLiteral(".zav")) ? 1 : 0;
            secondCourse += path.contains(QStringLiteral("/ChordQuests/Figured ")) ? 1 : 0;
        }
    }
    EXPECT_EQ(midi, kMidiFiles);
    EXPECT_EQ(questions, kQuestionFiles);
    EXPECT_EQ(secondCourse, 21 * kSecondCourseFiles);
    for (const QString& language : helpLanguages())
        EXPECT_TRUE(paths.contains(QStringLiteral("./usr/share/vorelle/Chord Help.%1.pdf").arg(language)))
            << language.toStdString();
    for (const QString& f : {QStringLiteral("./usr/bin/vorelle"), QStringLiteral("./usr/share/vorelle/Chord Help.pdf"),
                             QStringLiteral("./usr/share/applications/") + kDesktopEntry,
                             QStringLiteral("./usr/share/icons/hicolor/scalable/apps/") + kId + QStringLiteral(".svg"),
                             QStringLiteral("./usr/share/icons/hicolor/48x48/apps/") + kId + QStringLiteral(".png"),
                             QStringLiteral("./usr/share/mime/packages/") + kId + QStringLiteral(".xml"),
                             QStringLiteral("./usr/share/doc/vorelle/copyright"),
                             QStringLiteral("./usr/share/doc/vorelle/changelog.Debian.gz"),
                             QStringLiteral("./usr/share/man/man1/vorelle.1.gz"),
                             QStringLiteral("./usr/share/man/man1/vorelle-questions.1.gz"),
                             QStringLiteral("./usr/bin/vorelle-class"),
                             QStringLiteral("./usr/share/man/man1/vorelle-class.1.gz")})
        EXPECT_TRUE(paths.contains(f)) << f.toStdString();
    EXPECT_EQ(paths.filter(QStringLiteral("./usr/share/metainfo/")).filter(QStringLiteral(".metainfo.xml")).size(), 1);

    // What it needs, by Debian package name; FluidSynth and the SQLite
    // driver are opened at run time, so only an explicit dependency brings
    // them.
    const Result depends = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
    for (const char* p : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6", "libqt6sql6",
                          "qt6-qpa-plugins", "libqt6sql6-sqlite",
                          "libfluidsynth3", "libpulse0", "fluid-soundfont-gm | sf2-soundfont-gm", "fonts-liberation2"})
        EXPECT_TRUE(depends.output.contains(
            QRegularExpression(QStringLiteral("(^|, )%1( |,|$)").arg(QRegularExpression::escape(QLatin1String(p))))))
            << p << " missing from: " << depends.output.toStdString();
    // Help needs a launcher and a PDF viewer; the program says what to do
    // without them, so they are recommended.
    const Result recommends =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Recommends")});
    EXPECT_EQ(recommends.output.trimmed(), QStringLiteral("xdg-utils, evince | okular | qpdfview | pdf-viewer, qt6-translations-l10n"));

    // Debian's own package checks, with the informational tags shown:
    // warnings are listed, errors and a missing hardening feature fail.
    const Result lint = run(QStringLiteral("lintian"), {QStringLiteral("--display-info"), deb});
    std::cout << "lintian:\n" << lint.output.toStdString() << "\n";
    const QStringList errors = lint.output.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^E: ")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    const QStringList hardening = lint.output.split(QLatin1Char('\n')).filter(QStringLiteral("hardening-no-"));
    if (kHardened)
        EXPECT_TRUE(hardening.isEmpty()) << hardening.join(QLatin1Char('\n')).toStdString();
    else
        std::cout << "hardening not checked: this build is made without Debian's hardening flags\n";
    EXPECT_NE(lint.code, -1) << lint.output.toStdString();

    // Unpacked anywhere, the program comes up on the course beside it.
    const QString root = scratch.path(QStringLiteral("root"));
    const Result unpacked = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root});
    ASSERT_EQ(unpacked.code, 0) << unpacked.output.toStdString();
    ASSERT_TRUE(QDir().mkpath(scratch.path(QStringLiteral("home"))));
    InstalledProgram app(root + QStringLiteral("/usr/bin/vorelle"), scratch.path(QStringLiteral("home")),
                         QStringLiteral("unpacked"));
    app.expectMainWindowWithAQuestion();
    if (HasFatalFailure())
        return;
    app.closeAndExpectCleanEnd();
}
