// A class from end to end: the test server of scripts/start-postgres.sh,
// two students in one class and one in another made with vorelle-class,
// each running the real program on an X server of its own (Xvfb) with a
// home of their own. They sign in through File > Class... with keys typed
// through XTEST, answer questions (the course's and assigned sets') and
// wait for the window's class line to say the results were sent. Then the
// first class's teacher reads the class from the server: who is in it,
// what they confuse, which assignment was done in time, late, or answered
// in time and sent late (the server stopped meanwhile), and the class's
// export, read back by Python's csv module. Run by CTest under xvfb-run
// and scripts/start-atspi.sh; see CMakeLists.txt beside this file.

#include "AppWait.h"
#include "AtspiEvents.h"
#include "AtspiNode.h"
#include "ChildProcess.h"
#include "Keysyms.h"
#include "PgTestServer.h"
#include "XSession.h"
#include "support/TestFiles.h"

#include "classroom/PgConnection.h"
#include "progress/RomanChord.h"
#include "teaching/TeacherCsv.h"
#include "teaching/TeacherQueries.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const QString kTitle = QStringLiteral("Zav Chord Function & Names Identification");
const QString kService = QStringLiteral("school");

bool underCi() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

QString outputFile(const QString& name) { return QStringLiteral(VORELLE_E2E_OUT "/") + name; }

// A command of ours (vorelle-class, vorelle-questions): exit code and output.
int runTool(const QString& program, const QStringList& args, QString* out = nullptr, QString* err = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        if (err)
            *err = QStringLiteral("timed out");
        return -1;
    }
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

int classTool(const QStringList& args, QString* out = nullptr)
{
    QString err;
    const int code = runTool(QStringLiteral(VORELLE_CLASS_TOOL), args, out, &err);
    EXPECT_EQ(code, 0) << "vorelle-class " << args.join(u' ').toStdString() << ": " << err.toStdString();
    return code;
}

struct Person {
    QString name;
    QByteArray login;
    QByteArray password;  // the one-time password, then their own
    QString home;
};

// login,password,name lines after a header, as add-students and add-teacher print them.
QList<Person> printedPeople(const QString& printed)
{
    QList<Person> out;
    const QStringList lines = printed.split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(u',');
        if (f.size() >= 3)
            out.append({f.at(2).trimmed(), f.at(0).toUtf8(), f.at(1).toUtf8(), {}});
    }
    return out;
}

// "2027-01-03T09:15" in this computer's time, as vorelle-class takes it.
QString localMinute(const QDateTime& t) { return t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm")); }

// One check as the student saw it: the chords played (the solution row)
// and the chords answered.
struct SeenCheck {
    QStringList played;
    QStringList answered;
    int right() const
    {
        int n = 0;
        for (int i = 1; i < 8 && i < played.size() && i < answered.size(); ++i)
            n += played[i] == answered[i] ? 1 : 0;
        return n;
    }
};

// What the server should count of these checks: the second to the eighth
// chord of each, played as answered.
ConfusionTable expectedConfusions(const std::vector<SeenCheck>& checks)
{
    ConfusionTable t;
    for (const SeenCheck& c : checks)
        for (int i = 1; i < 8; ++i) {
            const int played = RomanChord::orderIndex(c.played.value(i));
            const int answered = RomanChord::orderIndex(c.answered.value(i));
            if (played < 0)
                continue;
            ++t.counts[std::size_t(played)][std::size_t(answered < 0 ? ConfusionTable::kOther : answered)];
        }
    return t;
}

std::string tableText(const ConfusionTable& t)
{
    std::string s;
    for (int p = 0; p < ConfusionTable::kChords; ++p)
        for (int a = 0; a <= ConfusionTable::kChords; ++a)
            if (t.counts[std::size_t(p)][std::size_t(a)] != 0)
                s += std::string(RomanChord::order()[std::size_t(p)]) + "->" +
                     ConfusionTable::columnName(a).toStdString() + ":" +
                     std::to_string(t.counts[std::size_t(p)][std::size_t(a)]) + " ";
    return s.empty() ? "(none)" : s;
}

bool sameCounts(const ConfusionTable& a, const ConfusionTable& b) { return a.counts == b.counts; }

// A CSV file as Python's csv module reads it: its rows.
std::optional<std::vector<QStringList>> readByPython(const QString& path, QString* problem)
{
    QString out;
    QString err;
    const int code = runTool(QStringLiteral("python3"),
                             {QStringLiteral("-c"),
                              QStringLiteral("import csv, json, sys\n"
                                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                             "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                              path},
                             &out, &err);
    if (code != 0) {
        *problem = QStringLiteral("python3: ") + err;
        return std::nullopt;
    }
    std::vector<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(out.toUtf8()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toString();
        rows.push_back(cells);
    }
    return rows;
}

// The real program as one student runs it: a home of their own, the
// school's service file, keys typed through XTEST, the window read over
// the accessibility bus. Boxes it shows on its own (a note on the missing
// sound device) are closed with Return; the sign-in window is left alone.
class StudentProgram {
public:
    StudentProgram(XSession& x, const QString& program, const Person& who, const QString& serviceFile,
                   const QStringList& args, const QString& logName)
        : x_(x), events_({QStringLiteral("object:text-changed")}),
          proc_(program, args, outputFile(logName + QStringLiteral(".log")),
                {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                 {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")},
                 {QStringLiteral("LANGUAGE"), QString()},
                 {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
                 {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")},
                 {QStringLiteral("HOME"), who.home},
                 {QStringLiteral("XDG_DATA_HOME"), who.home + QStringLiteral("/data")},
                 {QStringLiteral("XDG_CONFIG_HOME"), who.home + QStringLiteral("/config")},
                 {QStringLiteral("XDG_CACHE_HOME"), who.home + QStringLiteral("/cache")},
                 {QStringLiteral("XDG_DATA_DIRS"), who.home + QStringLiteral("/system")},
                 {QStringLiteral("XDG_CONFIG_DIRS"), who.home + QStringLiteral("/system")},
                 {QStringLiteral("XDG_CURRENT_DESKTOP"), QString()},
                 // The school's settings alone: no administrator's password
                 // file, no other service.
                 {QStringLiteral("PGSERVICEFILE"), serviceFile},
                 {QStringLiteral("PGSYSCONFDIR"), who.home + QStringLiteral("/no-pg-config")},
                 {QStringLiteral("PGSERVICE"), QString()},
                 {QStringLiteral("PGPASSFILE"), QString()},
                 {QStringLiteral("PGPORT"), QString()},
                 {QStringLiteral("PGCA"), QString()}})
    {
    }

    std::string report()
    {
        proc_.running();
        return ("program " + proc_.describeEnd() + "; its output ends:\n" + proc_.logTail()).toStdString() +
               "\nclass line: \"" + classLine().toStdString() + "\"\nboxes: " +
               boxes_.join(QStringLiteral(" | ")).toStdString();
    }

    bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s)
    {
        return waitForProgram(proc_, events_, app_, [this] { closeBoxes(); }, done, limit);
    }

    // The main window up with its question file, past the boxes it shows
    // as it starts.
    bool start()
    {
        if (!waitFor([&] { return !(window_ = mainWindow()).isNull() && mainX(); }, 60s))
            return false;
        if (!waitFor([&] { return !text(QStringLiteral("File Num.")).isEmpty(); }))
            return false;
        // A note on a missing sound device comes soon after the window.
        waitFor([] { return false; }, 1500ms);
        focusMain();
        return true;
    }

    // File > Class..., the login and password typed, Return; with a new
    // password, the one handed out is replaced by it. Empty, or what went wrong.
    QString signIn(const Person& who, const QByteArray& newPassword = {})
    {
        const AtspiNode item = app_.find([](const AtspiNode& n) {
            return n.roleName() == QLatin1String("menu item") && n.name() == QLatin1String("Class...");
        });
        if (item.isNull() || !item.doAction(item.actions().value(0)))
            return QStringLiteral("no menu item File > Class...");
        std::optional<XSession::WindowId> dialog;
        if (!waitFor([&] { return (dialog = signInX()).has_value() && !field(QStringLiteral("Login")).isNull(); }))
            return QStringLiteral("the sign-in window did not come up");
        x_.focus(*dialog);
        settle();
        type(QString::fromUtf8(who.login));
        x_.typeKey(Keysym::Tab);
        type(QString::fromUtf8(who.password));
        key(Keysym::Return);
        if (!newPassword.isEmpty()) {
            if (!waitFor([&] { return field(QStringLiteral("New password")).showing() || !signInX(); }))
                return QStringLiteral("no new password was asked for: ") + signInStatus();
            if (!signInX())
                return QStringLiteral("the window closed without asking for a new password");
            type(QString::fromUtf8(newPassword));
            x_.typeKey(Keysym::Tab);
            type(QString::fromUtf8(newPassword));
            key(Keysym::Return);
        }
        QString last;
        if (!waitFor([&] {
                last = signInStatus();
                return !signInX();
            }))
            return QStringLiteral("the sign-in window stayed open: ") + last;
        focusMain();
        return {};
    }

    // One question answered: played, the chords typed by their digits,
    // checked; what was played and answered as the window shows them.
    std::optional<SeenCheck> answer(const QString& digits)
    {
        focusMain();
        key(Keysym::P);
        for (const QChar d : digits)
            key(d.unicode());
        SeenCheck seen;
        if (!waitFor([&] {
                seen.answered = row(QStringLiteral("Answer"));
                return seen.answered.size() == 8 && !seen.answered.contains(QString());
            }))
            return std::nullopt;
        key(Keysym::Return);
        if (!waitFor([&] { return text(QStringLiteral("Score")).endsWith(u'%'); }))
            return std::nullopt;
        if (!waitFor([&] {
                seen.played = row(QStringLiteral("Solution"));
                return seen.played.size() == 8 && !seen.played.contains(QString());
            }))
            return std::nullopt;
        return seen;
    }

    void next() { key(Keysym::PageDown); }

    // File > Quiz Mode > Prepare Quiz with the boxes it asks answered (the
    // scores file's name kept, one question), then that question answered
    // and checked; its end-of-quiz box is read while it stands, then
    // declined.
    std::optional<SeenCheck> quiz(const QString& digits)
    {
        const AtspiNode item = app_.find([](const AtspiNode& n) {
            return n.roleName().contains(QLatin1String("menu item")) && n.name() == QLatin1String("Prepare Quiz");
        });
        if (item.isNull() || !item.startAction(item.actions().value(0)))
            return std::nullopt;
        const qsizetype before = boxes_.size();
        if (!waitFor([&] {
                for (qsizetype i = before; i < boxes_.size(); ++i)
                    if (boxes_[i].contains(QLatin1String("click Green Triangle to begin")))
                        return openBoxCount() == 0;
                return false;
            }))
            return std::nullopt;
        focusMain();
        key(Keysym::P);
        for (const QChar d : digits)
            key(d.unicode());
        SeenCheck seen;
        if (!waitFor([&] {
                seen.answered = row(QStringLiteral("Answer"));
                return seen.answered.size() == 8 && !seen.answered.contains(QString());
            }))
            return std::nullopt;
        holdBoxes_ = true;
        key(Keysym::Return);
        const bool ended = waitFor([&] {
            seen.played = row(QStringLiteral("Solution"));
            return openBoxCount() > 0 && seen.played.size() == 8 && !seen.played.contains(QString());
        });
        holdBoxes_ = false;
        if (!ended)
            return std::nullopt;
        const qsizetype atEnd = boxes_.size();
        if (!waitFor([&] { return boxes_.size() > atEnd && openBoxCount() == 0; }))
            return std::nullopt;
        if (!boxes_.last().contains(QLatin1String("END OF QUIZ")))
            return std::nullopt;
        return seen;
    }

    // The window's class line (the status bar), as a screen reader reads it.
    QString classLine() const
    {
        const AtspiNode line = window_.find([](const AtspiNode& n) {
            return n.name() == QLatin1String("Class") && !n.isWindow() && n.roleName() != QLatin1String("menu item");
        });
        if (line.isNull())
            return {};
        const QString t = line.text();
        return t.isEmpty() ? line.description() : t;
    }

    bool waitForLine(const QString& start, std::chrono::milliseconds limit = 30s)
    {
        return waitFor([&] { return classLine().startsWith(start); }, limit);
    }

    QString text(const QString& boxName) const
    {
        const AtspiNode box = window_.find([&](const AtspiNode& n) { return n.isText() && n.name() == boxName; });
        return box.isNull() ? QString() : box.text().trimmed();
    }

    bool close()
    {
        const auto w = mainX();
        if (!w)
            return false;
        x_.requestClose(*w);
        const bool ended = proc_.waitForExit(Clock::now() + 20s);
        if (!ended)
            proc_.kill();
        return ended && proc_.exitedNormallyWithZero();
    }

private:
    void settle()
    {
        std::this_thread::sleep_for(150ms);
        events_.pump();
    }
    void key(std::uint32_t keysym)
    {
        x_.typeKey(keysym);
        settle();
    }
    // Letters and digits, as from the keyboard (capitals with Shift).
    void type(const QString& s)
    {
        for (const QChar c : s)
            x_.typeKey(c.toLower().unicode(), c.isUpper());
        settle();
    }

    QStringList row(const QString& tableName) const
    {
        const AtspiNode table = window_.find([&](const AtspiNode& n) { return n.isTable() && n.name() == tableName; });
        QStringList cells;
        for (int c = 0; c < table.columns(); ++c)
            cells << table.cell(0, c).name().trimmed();
        return cells;
    }

    AtspiNode signInWindow() const
    {
        for (const AtspiNode& w : app_.children())
            if (w.isWindow() && w.showing() && w.name().startsWith(QLatin1String("Class")))
                return w;
        return {};
    }
    AtspiNode field(const QString& name) const
    {
        const AtspiNode w = signInWindow();
        return w.isNull() ? w : w.find([&](const AtspiNode& n) { return n.name() == name; });
    }
    QString signInStatus() const
    {
        const AtspiNode s = field(QStringLiteral("Sign-in status"));
        return s.isNull() ? QString() : s.description();
    }

    AtspiNode mainWindow() const
    {
        for (const AtspiNode& w : app_.children())
            if (w.isWindow() && w.name().startsWith(kTitle))
                return w;
        return {};
    }
    std::optional<XSession::WindowId> mainX()
    {
        for (const XSession::TopLevel& t : x_.topLevels())
            if (t.viewable && t.title.startsWith(kTitle))
                return t.id;
        return std::nullopt;
    }
    std::optional<XSession::WindowId> signInX()
    {
        for (const XSession::TopLevel& t : x_.topLevels())
            if (t.viewable && t.title.startsWith(QLatin1String("Class")))
                return t.id;
        return std::nullopt;
    }
    void focusMain()
    {
        if (const auto w = mainX())
            x_.focus(*w);
        settle();
    }

    int openBoxCount()
    {
        int n = 0;
        for (const XSession::TopLevel& t : x_.topLevels())
            n += t.viewable && !t.title.startsWith(kTitle) && !t.title.startsWith(QLatin1String("Class")) ? 1 : 0;
        return n;
    }

    void closeBoxes()
    {
        if (holdBoxes_)
            return;
        bool closed = false;
        for (const XSession::TopLevel& t : x_.topLevels()) {
            if (!t.viewable || t.title.startsWith(kTitle) || t.title.startsWith(QLatin1String("Class")))
                continue;
            QStringList said;
            for (const AtspiNode& w : app_.children())
                if (w.isWindow() && w.showing() && !w.name().startsWith(kTitle))
                    w.walk([&](const AtspiNode& n) {
                        if (!n.name().isEmpty())
                            said << n.name();
                    });
            boxes_ << said.join(QStringLiteral(" / "));
            std::cout << "note: a box: " << boxes_.last().toStdString() << "\n";
            x_.focus(t.id);
            std::this_thread::sleep_for(200ms);
            const QString text = boxes_.last();
            if (text.contains(QLatin1String("How many test questions?"))) {
                // One question: the number shown replaced.
                x_.typeKey(kEnd);
                for (int i = 0; i < 4; ++i)
                    x_.typeKey(Keysym::Backspace);
                x_.typeKey(Keysym::digit(1));
                x_.typeKey(Keysym::Return);
            } else if (text.contains(QLatin1String("review score"))) {
                x_.typeKey(Keysym::Escape);  // No
            } else {
                x_.typeKey(Keysym::Return);
            }
            const auto deadline = Clock::now() + 5s;
            while (Clock::now() < deadline && stillViewable(t.id))
                std::this_thread::sleep_for(20ms);
            closed = true;
        }
        if (closed)
            focusMain();
    }
    bool stillViewable(XSession::WindowId id)
    {
        for (const XSession::TopLevel& t : x_.topLevels())
            if (t.id == id)
                return t.viewable;
        return false;
    }

    XSession& x_;
    AtspiEvents events_;
    ChildProcess proc_;
    AtspiNode app_;
    AtspiNode window_;
    QStringList boxes_;
    bool holdBoxes_ = false;
    static constexpr std::uint32_t kEnd = 0xff57;
};

QString setFile(const Person& who, const QString& setName)
{
    QDirIterator it(who.home, {setName + QStringLiteral(".zav")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QString filesIn(const QString& folder)
{
    QStringList all;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        all << it.next().mid(folder.size());
    return all.join(u' ');
}

}  // namespace

TEST(ClassEndToEnd, StudentsAnswerInTheProgramAndTheirTeacherSeesTheClass)
{
    const auto began = Clock::now();
    // What this test cannot do without: an X server, the accessibility
    // bus, a PostgreSQL server. Outside CI it skips saying which is missing.
    QString missing = qEnvironmentVariable("VORELLE_ATSPI_UNAVAILABLE");
    if (missing.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        missing = QStringLiteral("no X display: run this test under xvfb-run");
    if (missing.isEmpty() && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        missing = QStringLiteral("no session bus: run this test under scripts/start-atspi.sh");
    if (missing.isEmpty())
        AtspiNode::connect(&missing);
    PgTestServer server(QStringLiteral(VORELLE_PG_FOLDER));
    if (missing.isEmpty())
        missing = server.start();
    if (!missing.isEmpty()) {
        if (underCi())
            FAIL() << "under CI this test must run: " << missing.toStdString();
        GTEST_SKIP() << missing.toStdString();
    }
    ASSERT_EQ(classTool({QStringLiteral("setup")}), 0);

    // Two classes; two students in the first, one in the second; the
    // first's teacher.
    const QString tag = QString::number(QCoreApplication::applicationPid());
    const QString classOne = QStringLiteral("Harmony One ") + tag;
    const QString classTwo = QStringLiteral("Harmony Two ") + tag;
    ASSERT_EQ(classTool({QStringLiteral("make-class"), classOne}), 0);
    ASSERT_EQ(classTool({QStringLiteral("make-class"), classTwo}), 0);
    TestFolder scratch;
    auto addStudents = [&](const QString& className, const QStringList& names) {
        const QString csv = scratch.write(className + QStringLiteral(".csv"), names.join(u'\n').toUtf8() + "\n");
        QString out;
        EXPECT_EQ(classTool({QStringLiteral("add-students"), className, csv}, &out), 0);
        return printedPeople(out);
    };
    QList<Person> one = addStudents(classOne, {QStringLiteral("Ada Brook"), QStringLiteral("Ben Carter")});
    QList<Person> two = addStudents(classTwo, {QStringLiteral("Cleo Dunn")});
    ASSERT_EQ(one.size(), 2);
    ASSERT_EQ(two.size(), 1);
    QString teacherOut;
    ASSERT_EQ(classTool({QStringLiteral("add-teacher"), classOne, QStringLiteral("Tess Teacher")}, &teacherOut), 0);
    const QList<Person> teachers = printedPeople(teacherOut);
    ASSERT_EQ(teachers.size(), 1) << teacherOut.toStdString();
    Person& ada = one[0];
    Person& ben = one[1];
    Person& cleo = two[0];
    for (Person* p : {&ada, &ben, &cleo}) {
        p->home = scratch.path(QString::fromUtf8(p->login));
        ASSERT_TRUE(QDir().mkpath(p->home));
    }

    // Two sets written with vorelle-questions and given to the first class:
    // one due in a week, one whose due time has already passed.
    const QString hw1 = QStringLiteral("Cadences") + tag;
    const QString hw2 = QStringLiteral("Turns") + tag;
    const QString sets = scratch.path(QStringLiteral("sets"));
    ASSERT_TRUE(QDir().mkpath(sets));
    for (const QString& name : {hw1, hw2}) {
        QString err;
        ASSERT_EQ(runTool(QStringLiteral(VORELLE_BIN_DIR "/vorelle-questions"),
                          {"--name", name, "--key", "C Maj", "--chords", "I,IV,V", "--count", "1", "--seed",
                           name == hw1 ? "5" : "9", "--folder", sets},
                          nullptr, &err),
                  0)
            << err.toStdString();
        ASSERT_EQ(classTool({QStringLiteral("upload-set"), sets + QStringLiteral("/ChordQuests/") + name + ".zav", name}), 0);
    }
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_EQ(classTool({QStringLiteral("assign"), classOne, hw1, localMinute(now.addSecs(-3600)),
                         localMinute(now.addDays(7)), QStringLiteral("first")}),
              0);
    ASSERT_EQ(classTool({QStringLiteral("assign"), classOne, hw2, localMinute(now.addSecs(-7200)),
                         localMinute(now.addSecs(-3600)), QStringLiteral("first")}),
              0);

    // The school's service file as a student gets it: the server's address
    // and CA, no login of anyone's.
    QString serviceFile;
    {
        QFile in(QStringLiteral(VORELLE_PG_FOLDER "/pg_service.conf"));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray text = "[" + kService.toUtf8() + "]\n";
        for (const QByteArray& line : in.readAll().split('\n'))
            if (!line.startsWith('[') && !line.startsWith("user=") && !line.trimmed().isEmpty())
                text += line + "\n";
        serviceFile = scratch.write(QStringLiteral("pg_service.conf"), text);
    }

    // The program as installed, so that each student's sets go to their
    // own data folder (run from the build folder, it keeps them beside
    // itself): a copy of it with the course as its installed data.
    const QString program = scratch.path(QStringLiteral("prefix/bin/vorelle"));
    ASSERT_TRUE(QDir().mkpath(scratch.path(QStringLiteral("prefix/bin"))));
    ASSERT_TRUE(QDir().mkpath(scratch.path(QStringLiteral("prefix/share"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORELLE_BIN_DIR "/vorelle"), program));
    ASSERT_TRUE(QFile::link(QStringLiteral(VORELLE_BIN_DIR "/Zav_Music"), scratch.path(QStringLiteral("prefix/share/vorelle"))));

    XSession x;
    std::map<QByteArray, std::vector<SeenCheck>> seen;
    auto runOnce = [&](Person& who, const QStringList& args, const QString& logName, bool firstTime,
                       const std::function<void(StudentProgram&)>& work) {
        SCOPED_TRACE(logName.toStdString());
        StudentProgram p(x, program, who, serviceFile, args, logName);
        ASSERT_TRUE(p.start()) << "the window never came up\n" << p.report();
        const QByteArray own = "Own" + who.login.right(6) + "pass9";
        const QString problem = p.signIn(who, firstTime ? own : QByteArray());
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString() << "\n" << p.report();
        if (firstTime)
            who.password = own;
        work(p);
        EXPECT_TRUE(p.close()) << p.report();
    };
    auto answerAndSend = [&](StudentProgram& p, Person& who, const QString& digits) {
        const std::optional<SeenCheck> check = p.answer(digits);
        ASSERT_TRUE(check) << "the question was not answered\n" << p.report();
        seen[who.login].push_back(*check);
        EXPECT_TRUE(p.waitForLine(QStringLiteral("sent to the class"))) << p.report();
        std::cout << who.name.toStdString() << ": " << p.classLine().toStdString() << "\n";
    };

    // Each student's first time: the password handed out replaced, then two
    // questions of the course's first file.
    const std::pair<Person*, QStringList> firsts[] = {
        {&ada, {QStringLiteral("15151515"), QStringLiteral("14141414")}},
        {&ben, {QStringLiteral("11551155"), QStringLiteral("15415415")}},
        {&cleo, {QStringLiteral("16161616"), QStringLiteral("12121212")}},
    };
    for (const auto& [who, answers] : firsts) {
        runOnce(*who, {}, QString::fromUtf8(who->login) + QStringLiteral("-course"), true, [&](StudentProgram& p) {
            answerAndSend(p, *who, answers[0]);
            p.next();
            answerAndSend(p, *who, answers[1]);
            if (who == &ben) {
                // Ben takes a quiz of one question too.
                const std::optional<SeenCheck> check = p.quiz(QStringLiteral("11441144"));
                ASSERT_TRUE(check) << "the quiz was not taken\n" << p.report();
                seen[who->login].push_back(*check);
                EXPECT_TRUE(p.waitForLine(QStringLiteral("sent to the class"))) << p.report();
            }
        });
        ASSERT_FALSE(HasFatalFailure());
    }

    // The assigned sets reached the first class's students, not the other's.
    for (Person* who : {&ada, &ben})
        for (const QString& name : {hw1, hw2})
            EXPECT_FALSE(setFile(*who, name).isEmpty()) << name.toStdString() << " missing for " << who->name.toStdString()
                                                        << " in " << filesIn(who->home).toStdString();
    EXPECT_TRUE(setFile(cleo, hw1).isEmpty());
    ASSERT_FALSE(HasFatalFailure());

    // Ada does the first set in time and the second one late.
    runOnce(ada, {setFile(ada, hw1)}, QStringLiteral("ada-hw1"), false,
            [&](StudentProgram& p) { answerAndSend(p, ada, QStringLiteral("15151515")); });
    runOnce(ada, {setFile(ada, hw2)}, QStringLiteral("ada-hw2"), false,
            [&](StudentProgram& p) { answerAndSend(p, ada, QStringLiteral("14511451")); });
    ASSERT_FALSE(HasFatalFailure());

    // Ben does the first set in time while the server is away; by the time
    // it is back the due time has passed. Until then his login is kept
    // off, so that nothing reaches the server before the due time moves.
    std::unique_ptr<PgConnection> admin = std::make_unique<PgConnection>(PgConnection::Settings{{"service", "vorelle_test"}});
    ASSERT_TRUE(admin->ok()) << admin->error().toStdString();
    auto adminExec = [&](const QByteArray& sql, const PgParams& params = {}) {
        if (!admin || !admin->ok())
            admin = std::make_unique<PgConnection>(PgConnection::Settings{{"service", "vorelle_test"}});
        PgResult r = admin->exec(sql.constData(), params);
        EXPECT_TRUE(r.ok()) << sql.toStdString() << ": " << r.message().toStdString();
        return r;
    };
    runOnce(ben, {setFile(ben, hw1)}, QStringLiteral("ben-hw1"), false, [&](StudentProgram& p) {
        ASSERT_TRUE(p.waitForLine(QStringLiteral("sent to the class"))) << p.report();
        adminExec("ALTER ROLE \"" + ben.login + "\" NOLOGIN");
        ASSERT_EQ(server.halt(), QString());
        const std::optional<SeenCheck> check = p.answer(QStringLiteral("15411541"));
        ASSERT_TRUE(check) << p.report();
        seen[ben.login].push_back(*check);
        EXPECT_TRUE(p.waitFor([&] { return p.classLine().contains(QLatin1String("waiting")); }, 30s)) << p.report();
        ASSERT_EQ(server.resume(), QString());
        admin.reset();
        adminExec("UPDATE vorelle.assignments SET due_at = now()"
                  " WHERE set_id = (SELECT id FROM vorelle.question_sets WHERE name = $1)",
                  {hw1.toUtf8()});
        adminExec("ALTER ROLE \"" + ben.login + "\" LOGIN");
        EXPECT_TRUE(p.waitForLine(QStringLiteral("sent to the class"), 90s)) << p.report();
    });
    ASSERT_FALSE(HasFatalFailure());
    const auto studentsDone = Clock::now();

    // The first class's teacher.
    const Person& tess = teachers.front();
    PgConnection db({{"service", "vorelle_test"}, {"user", tess.login}, {"password", tess.password}});
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    TeacherQueries q(db);
    EXPECT_EQ(q.isTeacher(), std::optional<bool>(true));
    const std::vector<TeacherQueries::ClassInfo> classes = q.classes();
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0].name, classOne);
    const qint64 classId = classes[0].id;

    // The two students and not the third, with their checks and right chords.
    const std::vector<TeacherQueries::StudentRow> students = q.students(classId, TeacherQueries::weekStart(QDateTime::currentDateTime()));
    ASSERT_EQ(students.size(), 2u) << q.lastError().toStdString();
    std::map<QString, qint64> idOf;
    for (const TeacherQueries::StudentRow& s : students) {
        const Person& who = s.name == ada.name ? ada : ben;
        ASSERT_TRUE(s.name == ada.name || s.name == ben.name) << s.name.toStdString();
        idOf[s.name] = s.id;
        const std::vector<SeenCheck>& checks = seen[who.login];
        int right = 0;
        for (const SeenCheck& c : checks)
            right += c.right();
        EXPECT_EQ(s.checks, int(checks.size())) << s.name.toStdString();
        EXPECT_EQ(s.checksThisWeek, int(checks.size())) << s.name.toStdString();
        EXPECT_EQ(s.rightChords, right) << s.name.toStdString();
        EXPECT_EQ(s.assignments, 2);
        EXPECT_EQ(s.assignmentsDone, who.login == ada.login ? 2 : 1) << s.name.toStdString();
    }
    ASSERT_EQ(idOf.size(), 2u);

    // Their confusions, each and the class's, as the students answered.
    const ConfusionTable adaExpected = expectedConfusions(seen[ada.login]);
    const ConfusionTable benExpected = expectedConfusions(seen[ben.login]);
    std::vector<SeenCheck> both = seen[ada.login];
    both.insert(both.end(), seen[ben.login].begin(), seen[ben.login].end());
    const ConfusionTable classExpected = expectedConfusions(both);
    const ConfusionTable adaSeen = q.studentConfusions(idOf[ada.name]);
    const ConfusionTable benSeen = q.studentConfusions(idOf[ben.name]);
    const ConfusionTable classSeen = q.classConfusions(classId);
    EXPECT_TRUE(sameCounts(adaSeen, adaExpected)) << tableText(adaSeen) << " vs " << tableText(adaExpected);
    EXPECT_TRUE(sameCounts(benSeen, benExpected)) << tableText(benSeen) << " vs " << tableText(benExpected);
    EXPECT_TRUE(sameCounts(classSeen, classExpected)) << tableText(classSeen) << " vs " << tableText(classExpected);
    EXPECT_FALSE(classSeen.largest(1).empty()) << "no confusion at all: the answers were meant to hold some";

    // The other class is not the teacher's: nothing of it, nor of Cleo.
    const qint64 otherId = adminExec("SELECT id FROM vorelle.classes WHERE name = $1", {classTwo.toUtf8()}).text(0, 0).toLongLong();
    const qint64 cleoId = adminExec("SELECT id FROM vorelle.people WHERE login = $1", {cleo.login}).text(0, 0).toLongLong();
    ASSERT_GT(otherId, 0);
    ASSERT_GT(cleoId, 0);
    EXPECT_TRUE(q.students(otherId, TeacherQueries::weekStart(QDateTime::currentDateTime())).empty());
    EXPECT_TRUE(q.studentConfusions(cleoId).empty());
    EXPECT_TRUE(q.classConfusions(otherId).empty());
    // Cleo's checks did reach the server.
    EXPECT_EQ(adminExec("SELECT count(*) FROM vorelle.checks WHERE student_id = $1::bigint",
                        {QByteArray::number(cleoId)}).text(0, 0).toInt(),
              int(seen[cleo.login].size()));

    // The assignments: on time, late, and answered in time but sent late.
    const std::vector<TeacherQueries::AssignmentRow> given = q.assignments(classId);
    ASSERT_EQ(given.size(), 2u) << q.lastError().toStdString();
    std::map<QString, TeacherQueries::AssignmentRow> bySet;
    for (const auto& a : given)
        bySet[a.setName] = a;
    ASSERT_TRUE(bySet.count(hw1) && bySet.count(hw2));
    auto gradesOf = [&](const QString& set) {
        std::map<QString, TeacherQueries::GradeRow> out;
        for (const auto& g : q.grades(bySet[set].id))
            out[g.name] = g;
        return out;
    };
    std::map<QString, TeacherQueries::GradeRow> g1 = gradesOf(hw1);
    std::map<QString, TeacherQueries::GradeRow> g2 = gradesOf(hw2);
    ASSERT_EQ(g1.size(), 2u);
    ASSERT_EQ(g2.size(), 2u);
    using T = TeacherQueries::Timeliness;
    EXPECT_EQ(g1[ada.name].timeliness(), T::OnTime);
    EXPECT_EQ(g1[ben.name].timeliness(), T::UploadedLate);
    EXPECT_EQ(g2[ada.name].timeliness(), T::Late);
    EXPECT_EQ(g2[ben.name].timeliness(), T::NotStarted);
    // Scored by the server from the set, as the students' windows scored them.
    EXPECT_EQ(g1[ada.name].score, seen[ada.login][2].right());
    EXPECT_EQ(g2[ada.name].score, seen[ada.login][3].right());
    EXPECT_EQ(g1[ben.name].score, seen[ben.login].back().right());
    EXPECT_EQ(bySet[hw1].studentsDone, 2);
    EXPECT_EQ(bySet[hw2].studentsDone, 1);

    // The exports, as a spreadsheet user's Python reads them.
    const QString classCsv = scratch.write(QStringLiteral("class.csv"), TeacherCsv::classResults(classOne, students));
    QString problem;
    const auto classRows = readByPython(classCsv, &problem);
    ASSERT_TRUE(classRows) << problem.toStdString();
    ASSERT_EQ(classRows->size(), 3u) << "a header and two students";
    EXPECT_EQ(classRows->at(0), TeacherCsv::classColumns());
    QStringList exportedNames;
    for (std::size_t r = 1; r < classRows->size(); ++r) {
        EXPECT_EQ(classRows->at(r).size(), TeacherCsv::classColumns().size());
        exportedNames << classRows->at(r).join(u'\x1f');
    }
    for (const Person* who : {&ada, &ben})
        EXPECT_EQ(std::count_if(exportedNames.begin(), exportedNames.end(),
                                [&](const QString& r) { return r.split(u'\x1f').contains(who->name); }),
                  1)
            << who->name.toStdString();
    for (const QString& r : exportedNames)
        EXPECT_FALSE(r.contains(cleo.name));

    for (const QString& set : {hw1, hw2}) {
        const std::vector<TeacherQueries::GradeRow> rows = q.grades(bySet[set].id);
        const QString file = scratch.write(set + QStringLiteral(".csv"), TeacherCsv::grades(classOne, bySet[set], rows));
        const auto read = readByPython(file, &problem);
        ASSERT_TRUE(read) << problem.toStdString();
        ASSERT_EQ(read->size(), rows.size() + 1);
        EXPECT_EQ(read->at(0), TeacherCsv::gradeColumns());
        for (std::size_t r = 1; r < read->size(); ++r) {
            const QStringList& cells = read->at(r);
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& g) { return cells.contains(g.name); });
            ASSERT_NE(row, rows.end()) << cells.join(u',').toStdString();
            EXPECT_TRUE(cells.contains(TeacherCsv::timelinessText(row->timeliness())))
                << cells.join(u',').toStdString();
        }
    }

    using std::chrono::duration_cast;
    using std::chrono::seconds;
    std::cout << "the students' runs " << duration_cast<seconds>(studentsDone - began).count() << " s, all "
              << duration_cast<seconds>(Clock::now() - began).count() << " s\n";
}
