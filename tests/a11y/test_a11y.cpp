// The real program read and driven over the desktop's accessibility bus
// (AT-SPI) alone, as a blind student with a screen reader works it: the
// title is read, the question played, eight chords pressed by their
// buttons' actions, the answer row read back and checked, the score read
// and the wrong chords found by their description. Run by CTest under
// xvfb-run and scripts/start-atspi.sh; see CMakeLists.txt beside this file.

#include "AppWait.h"
#include "AtspiEvents.h"
#include "AtspiNode.h"
#include "ChildProcess.h"
#include "support/FixtureCourse.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const QString kTitle = QStringLiteral("Zav Chord Function & Names Identification");

QString outputFile(const QString& name) { return QStringLiteral(VORELLE_A11Y_OUT "/") + name; }

// The program on the bus, with the notices it sends.
class ReadProgram {
public:
    explicit ReadProgram(ChildProcess& proc, AtspiEvents& events)
        : proc_(proc), events_(events)
    {
    }

    std::string report()
    {
        proc_.running();
        return ("program " + proc_.describeEnd() + "; its output ends:\n" + proc_.logTail()).toStdString();
    }

    // Waits, answering any box that comes up, until the test is satisfied.
    bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s)
    {
        return waitForProgram(proc_, events_, app_, [this] { answerBoxes(); }, done, limit);
    }

    AtspiNode& app() { return app_; }

    AtspiNode mainWindow() const
    {
        for (const AtspiNode& w : app_.children())
            if (w.isWindow() && w.name().startsWith(kTitle))
                return w;
        return {};
    }

    // The program's message boxes (e.g. that no sound device could be
    // opened) are answered with their OK, read aloud first.
    void answerBoxes()
    {
        for (const AtspiNode& w : app_.children()) {
            if (!w.isWindow() || w.name().startsWith(kTitle) || !w.showing())
                continue;
            const AtspiNode ok = w.find([](const AtspiNode& n) { return n.isPushButton() && n.name() == "OK"; });
            if (ok.isNull())
                continue;
            QStringList said;
            w.walk([&](const AtspiNode& n) {
                if (!n.name().isEmpty())
                    said << n.name();
            });
            boxes_ << said.join(QStringLiteral(" / "));
            std::cout << "note: answered a box: " << boxes_.last().toStdString() << "\n";
            ok.doAction(QStringLiteral("Press"));
            // The box goes once its press has run.
            const auto deadline = Clock::now() + 5s;
            while (Clock::now() < deadline && w.showing())
                std::this_thread::sleep_for(20ms);
        }
    }

    const QStringList& boxes() const { return boxes_; }

private:
    ChildProcess& proc_;
    AtspiEvents& events_;
    AtspiNode app_;
    QStringList boxes_;
};

AtspiNode byName(const AtspiNode& root, const QString& name, bool (AtspiNode::*kind)() const)
{
    return root.find([&](const AtspiNode& n) { return (n.*kind)() && n.name() == name; });
}

QStringList rowNames(const AtspiNode& table)
{
    QStringList names;
    for (int c = 0; c < table.columns(); ++c)
        names << table.cell(0, c).name();
    return names;
}

// Why the bus cannot be used here; empty when connected.
QString busUnavailable()
{
    QString reason = qEnvironmentVariable("VORELLE_ATSPI_UNAVAILABLE");
    if (reason.isEmpty() && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        reason = QStringLiteral("no session bus: run this test under scripts/start-atspi.sh");
    if (reason.isEmpty())
        AtspiNode::connect(&reason);
    return reason;
}

// VORELLE_A11Y_PROGRAM measures another build of the program the same way.
QString programUnderTest()
{
    return qEnvironmentVariableIsEmpty("VORELLE_A11Y_PROGRAM") ? QStringLiteral(VORELLE_BIN_DIR "/vorelle")
                                                               : qEnvironmentVariable("VORELLE_A11Y_PROGRAM");
}

}  // namespace

// The skip where the bus cannot start, a failure in CI.
#define REQUIRE_ACCESSIBILITY_BUS()                                                                   \
    do {                                                                                              \
        if (const QString reason = busUnavailable(); !reason.isEmpty()) {                             \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                  \
                FAIL() << "the accessibility bus must run in CI: " << reason.toStdString();           \
            GTEST_SKIP() << reason.toStdString();                                                     \
        }                                                                                             \
    } while (false)

TEST(ScreenReader, AnswersAQuestionOverTheAccessibilityBusAlone)
{
    REQUIRE_ACCESSIBILITY_BUS();
    const QString program = programUnderTest();
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the program first: " << program.toStdString();

    AtspiEvents events({QStringLiteral("object:property-change:accessible-name"),
                        QStringLiteral("object:text-changed")});
    ChildProcess proc(program, {}, outputFile(QStringLiteral("vorelle-a11y.log")),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}});
    ReadProgram run(proc, events);

    // The window and the first question's title.
    AtspiNode window;
    ASSERT_TRUE(run.waitFor([&] { return !(window = run.mainWindow()).isNull(); }, 60s))
        << "the window never showed up on the accessibility bus\n" << run.report();
    // The first question stands once a box shows its title.
    ASSERT_TRUE(run.waitFor([&] {
        return !window.find([](const AtspiNode& n) { return n.isText() && !n.text().isEmpty(); }).isNull();
    })) << "no question came up\n" << run.report();

    // What a screen reader finds at start: every push button named and
    // pressable, every text box named.
    int buttons = 0, namedPressable = 0, texts = 0, namedTexts = 0, fillers = 0;
    window.walk([&](const AtspiNode& n) {
        // A control the bridge knows nothing of shows as an empty filler.
        if (n.roleName() == QLatin1String("filler") && n.name().isEmpty() && n.children().empty())
            ++fillers;
        if (n.isPushButton() && n.showing()) {
            ++buttons;
            if (!n.name().trimmed().isEmpty() && n.actions().contains(QStringLiteral("Press")))
                ++namedPressable;
        } else if (n.isText() && n.showing()) {
            ++texts;
            if (!n.name().trimmed().isEmpty())
                ++namedTexts;
        }
    });
    std::cout << "push buttons named with a Press action: " << namedPressable << " of " << buttons
              << "; text boxes named: " << namedTexts << " of " << texts << "; empty fillers: " << fillers << "\n";
    EXPECT_EQ(buttons, 23);
    EXPECT_EQ(namedPressable, 23);
    EXPECT_EQ(texts, 6);
    EXPECT_EQ(namedTexts, 6);

    AtspiNode titleBox;
    ASSERT_TRUE(run.waitFor([&] {
        titleBox = byName(window, QStringLiteral("Functions:"), &AtspiNode::isText);
        return !titleBox.isNull() && !titleBox.text().isEmpty();
    })) << "no title box named \"Functions:\" with a title\n" << run.report();
    const QString title = titleBox.text();
    std::cout << "title: " << title.toStdString() << "\n";

    const AtspiNode answer = byName(window, QStringLiteral("Answer"), &AtspiNode::isTable);
    ASSERT_FALSE(answer.isNull()) << "no table named Answer";
    EXPECT_EQ(answer.rows(), 1);
    ASSERT_EQ(answer.columns(), 8);
    const AtspiNode checkAnswer = byName(window, QStringLiteral("Check Answer"), &AtspiNode::isPushButton);
    ASSERT_FALSE(checkAnswer.isNull());
    EXPECT_TRUE(checkAnswer.isDefault()) << "Check Answer is the default button";

    // Play, once the player is ready; the hearing is counted.
    const AtspiNode play = byName(window, QStringLiteral("Play"), &AtspiNode::isPushButton);
    ASSERT_FALSE(play.isNull());
    ASSERT_TRUE(run.waitFor([&] { return play.enabled(); }, 60s)) << "Play never became pressable\n" << run.report();
    ASSERT_TRUE(play.doAction(QStringLiteral("Press")));
    const AtspiNode hearings = byName(window, QStringLiteral("Ques. Hearings"), &AtspiNode::isText);
    ASSERT_FALSE(hearings.isNull());
    EXPECT_TRUE(run.waitFor([&] { return hearings.text().trimmed() == "1"; }))
        << "the hearing was not counted: \"" << hearings.text().toStdString() << "\"";

    // Eight chords by their buttons: I and V in turn.
    const AtspiNode chordI = byName(window, QStringLiteral("I"), &AtspiNode::isPushButton);
    const AtspiNode chordV = byName(window, QStringLiteral("V"), &AtspiNode::isPushButton);
    ASSERT_FALSE(chordI.isNull());
    ASSERT_FALSE(chordV.isNull());
    QStringList entered;
    for (int c = 0; c < 8; ++c) {
        const AtspiNode& b = c % 2 == 0 ? chordI : chordV;
        ASSERT_TRUE(b.doAction(QStringLiteral("Press"))) << "chord " << c;
        entered << b.name();
        ASSERT_TRUE(run.waitFor([&] { return answer.cell(0, c).name() == entered.last(); }))
            << "chord " << c << " never reached the answer row: " << rowNames(answer).join(',').toStdString();
    }
    EXPECT_EQ(rowNames(answer), entered);

    // Check Answer: its caption turns to Hide Answer and the score comes.
    events.clear();
    ASSERT_TRUE(checkAnswer.doAction(QStringLiteral("Press")));
    ASSERT_TRUE(run.waitFor([&] { return checkAnswer.name() == "Hide Answer"; })) << run.report();
    const AtspiNode score = byName(window, QStringLiteral("Score"), &AtspiNode::isText);
    ASSERT_FALSE(score.isNull());
    QString scoreText;
    ASSERT_TRUE(run.waitFor([&] { return !(scoreText = score.text().trimmed()).isEmpty(); }));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)\\.(\\d\\d)%$")).match(scoreText);
    ASSERT_TRUE(m.hasMatch()) << scoreText.toStdString();
    const double percent = m.captured(1).toInt() + m.captured(2).toInt() / 100.0;
    const int correct = int(std::lround(percent * 7 / 100));
    std::cout << "score: " << scoreText.toStdString() << " (" << correct << " of 7)\n";

    // The solution row, and the wrong chords by their description.
    const AtspiNode solution = byName(window, QStringLiteral("Solution"), &AtspiNode::isTable);
    ASSERT_FALSE(solution.isNull());
    ASSERT_TRUE(run.waitFor([&] { return solution.showing(); }));
    const QStringList solved = rowNames(solution);
    ASSERT_EQ(solved.size(), 8);
    std::cout << "solution: " << solved.join(' ').toStdString() << "\n";
    QList<int> wrongBySolution, wrongByDescription;
    for (int c = 1; c < 8; ++c) {
        if (solved[c] != entered[c])
            wrongBySolution << c;
        // "five, wrong": the chord's spoken form, then the mark.
        if (answer.cell(0, c).description().endsWith(QLatin1String("wrong")))
            wrongByDescription << c;
    }
    EXPECT_EQ(wrongByDescription, wrongBySolution);
    EXPECT_EQ(7 - int(wrongByDescription.size()), correct) << "the score and the marks disagree";
    EXPECT_EQ(answer.cell(0, 0).description(), QStringLiteral("one")) << "the first chord is never marked";

    // The listening aids, pressed from the menu "Listen" as a screen
    // reader's user presses menu items: each is found by its name, tells
    // its key, and plays without a box; the cadence counts no hearing.
    const QString hearingsBefore = hearings.text();
    const int boxesBefore = int(run.boxes().size());
    const AtspiNode progress = window.find([](const AtspiNode& n) {
        return n.roleName() == QLatin1String("slider") && n.name() == QLatin1String("Progress");
    });
    ASSERT_FALSE(progress.isNull());
    const std::pair<const char*, const char*> aids[] = {
        {"Hear the Key", "K"}, {"Play Slower", "S"}, {"Hear This Bar", "B"}, {"Hear My Answer", "A"}};
    for (const auto& [name, key] : aids) {
        const AtspiNode item = run.app().find([&](const AtspiNode& n) {
            return n.roleName() == QLatin1String("menu item") && n.name() == QLatin1String(name);
        });
        ASSERT_FALSE(item.isNull()) << "no menu item " << name;
        EXPECT_TRUE(item.enabled()) << name;
        const QString action = item.actions().value(0);
        EXPECT_TRUE(item.keyBinding(action).contains(QLatin1String(key))) << name << " tells the key \""
                                                                           << item.keyBinding(action).toStdString() << "\"";
        ASSERT_TRUE(item.doAction(action)) << name;
        // Each aid plays from its start: the progress moves off it.
        EXPECT_TRUE(run.waitFor([&] { return progress.value() > 0; }, 10s)) << name << " did not play\n" << run.report();
    }
    EXPECT_EQ(hearings.text(), hearingsBefore);
    EXPECT_EQ(int(run.boxes().size()), boxesBefore) << run.boxes().join('\n').toStdString();

    // Show the Music: the score's window, its bars a list whose items are
    // named as the score says them, the wrong bars marked.
    const AtspiNode showMusic = run.app().find([](const AtspiNode& n) {
        return n.roleName() == QLatin1String("menu item") && n.name() == QLatin1String("Show the Music");
    });
    ASSERT_FALSE(showMusic.isNull());
    EXPECT_TRUE(showMusic.keyBinding(showMusic.actions().value(0)).contains(QLatin1String("M")));
    ASSERT_TRUE(showMusic.doAction(showMusic.actions().value(0)));
    AtspiNode bars;
    ASSERT_TRUE(run.waitFor([&] {
        for (const AtspiNode& w : run.app().children())
            if (w.isWindow() && w.name().startsWith(QLatin1String("The Music: ")))
                bars = w.find([](const AtspiNode& n) { return n.roleName() == QLatin1String("list"); });
        return !bars.isNull() && bars.children().size() == 8;
    })) << "no score window with a list of eight bars\n" << run.report();
    EXPECT_EQ(bars.name(), QStringLiteral("Score"));
    QList<int> wrongBars;
    const std::vector<AtspiNode> barItems = bars.children();
    for (int b = 0; b < int(barItems.size()); ++b) {
        const QString said = barItems[std::size_t(b)].name();
        std::cout << "score bar: " << said.toStdString() << "\n";
        EXPECT_EQ(barItems[std::size_t(b)].roleName(), QStringLiteral("list item"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^bar %1, [a-z ]+: soprano [A-G].*, bass [A-G]").arg(b + 1))
                        .match(said).hasMatch()) << said.toStdString();
        if (said.endsWith(QLatin1String(", wrong")))
            wrongBars << b;
    }
    EXPECT_EQ(wrongBars, wrongBySolution);

    // What was announced on the way: the button's new caption and the
    // new score.
    run.waitFor([&] { return false; }, 1s);
    bool captionSaid = false, scoreSaid = false;
    for (const AtspiEvents::Event& e : events.events()) {
        if (e.pid != proc.pid())
            continue;
        captionSaid |= e.type.startsWith("object:property-change:accessible-name") && e.sourceName == "Hide Answer";
        scoreSaid |= e.type.startsWith("object:text-changed") && e.sourceName == "Score";
    }
    EXPECT_TRUE(captionSaid) << "the new caption of Check Answer was not announced";
    EXPECT_TRUE(scoreSaid) << "the new score was not announced";

    // File > My Progress, and its confusions read as a table: every cell of
    // a chord's row names the chords and the counts, which add up to the
    // row's answers; this check's chords are among them.
    const AtspiNode myProgress = window.find(
        [](const AtspiNode& n) { return n.roleName() == QLatin1String("menu item") && n.name() == "My Progress"; });
    ASSERT_FALSE(myProgress.isNull()) << "no menu item My Progress";
    std::cout << "My Progress actions: " << myProgress.actions().join(',').toStdString() << "\n";
    ASSERT_TRUE(myProgress.doAction(myProgress.actions().value(0)));
    AtspiNode progressWindow;
    ASSERT_TRUE(run.waitFor([&] {
        for (const AtspiNode& w : run.app().children())
            if (w.isWindow() && w.name().startsWith(QStringLiteral("My Progress")) && w.showing())
                progressWindow = w;
        return !progressWindow.isNull();
    })) << "the My Progress window never showed\n" << [&] {
        std::string seen;
        for (const AtspiNode& w : run.app().children())
            seen += (w.roleName() + ": " + w.name() + (w.showing() ? " (showing)\n" : "\n")).toStdString();
        return seen;
    }() << run.report();
    const AtspiNode confusionsTab = progressWindow.find(
        [](const AtspiNode& n) { return n.roleName() == QLatin1String("page tab") && n.name() == "Confusions"; });
    ASSERT_FALSE(confusionsTab.isNull()) << "no Confusions tab";
    ASSERT_TRUE(confusionsTab.doAction(confusionsTab.actions().value(0)));
    AtspiNode heatmap;
    ASSERT_TRUE(run.waitFor([&] {
        heatmap = byName(progressWindow, QStringLiteral("Confusions"), &AtspiNode::isTable);
        return !heatmap.isNull() && heatmap.showing();
    })) << "no table named Confusions\n" << run.report();
    ASSERT_EQ(heatmap.rows(), 12);
    ASSERT_EQ(heatmap.columns(), 13);
    // An empty cell says "none"; the last column, "no single chord".
    const QRegularExpression spoken(QStringLiteral("^(\\S+) answered as (\\S+|no single chord), (\\d+|none) of (\\d+)"));
    for (const auto& [row, chord] : {std::pair{0, QStringLiteral("I")}, std::pair{4, QStringLiteral("V")}}) {
        const int played = int(solved.mid(1).count(chord));
        int sum = 0;
        int of = -1;
        for (int c = 0; c < 13; ++c) {
            const QRegularExpressionMatch cell = spoken.match(heatmap.cell(row, c).name());
            ASSERT_TRUE(cell.hasMatch()) << heatmap.cell(row, c).name().toStdString();
            EXPECT_EQ(cell.captured(1), chord);
            sum += cell.captured(3) == u"none" ? 0 : cell.captured(3).toInt();
            of = cell.captured(4).toInt();
        }
        std::cout << "heatmap: " << heatmap.cell(row, row).name().toStdString() << "\n";
        EXPECT_EQ(sum, of) << chord.toStdString();
        EXPECT_GE(of, played) << chord.toStdString();
    }

    proc.kill();
}

// A box open in front of the window: the presses a screen reader sends to
// the window's buttons meanwhile do nothing, as clicks would do nothing.
TEST(ScreenReader, PressesBehindAMessageBoxDoNothing)
{
    REQUIRE_ACCESSIBILITY_BUS();
    const QString program = programUnderTest();
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the program first: " << program.toStdString();

    AtspiEvents events({});
    ChildProcess proc(program, {}, outputFile(QStringLiteral("vorelle-a11y-modal.log")),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}});
    ReadProgram run(proc, events);
    AtspiNode window;
    ASSERT_TRUE(run.waitFor([&] { return !(window = run.mainWindow()).isNull(); }, 60s)) << run.report();
    const AtspiNode play = byName(window, QStringLiteral("Play"), &AtspiNode::isPushButton);
    ASSERT_FALSE(play.isNull());
    ASSERT_TRUE(run.waitFor([&] { return play.enabled(); }, 60s)) << run.report();
    const AtspiNode chordI = byName(window, QStringLiteral("I"), &AtspiNode::isPushButton);
    const AtspiNode next = byName(window, QStringLiteral("Next Question"), &AtspiNode::isPushButton);
    const AtspiNode nextFile = byName(window, QStringLiteral("Next Question File"), &AtspiNode::isPushButton);
    const AtspiNode number = byName(window, QStringLiteral("Question Num."), &AtspiNode::isText);
    const AtspiNode answer = byName(window, QStringLiteral("Answer"), &AtspiNode::isTable);
    ASSERT_FALSE(chordI.isNull() || next.isNull() || nextFile.isNull() || number.isNull() || answer.isNull());
    ASSERT_TRUE(run.waitFor([&] { return next.enabled() && number.text().trimmed() == "1"; })) << run.report();
    const QString file = byName(window, QStringLiteral("File Num."), &AtspiNode::isText).text();

    for (int c = 0; c < 8; ++c) {
        ASSERT_TRUE(chordI.doAction(QStringLiteral("Press")));
        ASSERT_TRUE(run.waitFor([&] { return answer.cell(0, c).name() == "I"; })) << "chord " << c;
    }
    // A ninth chord: "That was the last chord." stands in front of the window.
    auto boxes = [&] {
        int n = 0;
        for (const AtspiNode& w : run.app().children())
            if (w.isWindow() && w.showing() && !w.name().startsWith(kTitle))
                ++n;
        return n;
    };
    auto waitLeavingBoxes = [&](const std::function<bool()>& done, std::chrono::milliseconds limit) {
        AtspiNode app = run.app();
        return waitForProgram(proc, events, app, [] {}, done, limit);
    };
    const qsizetype answered = run.boxes().size();
    ASSERT_TRUE(chordI.doAction(QStringLiteral("Press")));
    ASSERT_TRUE(waitLeavingBoxes([&] { return boxes() == 1; }, 20s)) << "no box came\n" << run.report();

    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(next.doAction(QStringLiteral("Press")));
    ASSERT_TRUE(nextFile.doAction(QStringLiteral("Press")));
    waitLeavingBoxes([] { return false; }, 1500ms);
    EXPECT_EQ(boxes(), 1) << "boxes stacked behind the first";
    EXPECT_EQ(number.text().trimmed(), QStringLiteral("1")) << "Next Question ran behind the box";
    EXPECT_EQ(byName(window, QStringLiteral("File Num."), &AtspiNode::isText).text(), file);

    // Once the box is answered the window's buttons work again.
    ASSERT_TRUE(run.waitFor([&] { return boxes() == 0; })) << run.report();
    ASSERT_EQ(run.boxes().size(), answered + 1) << run.boxes().join('\n').toStdString();
    EXPECT_TRUE(run.boxes().last().contains(QStringLiteral("That was the last chord."))) << run.boxes().last().toStdString();
    ASSERT_TRUE(next.doAction(QStringLiteral("Press")));
    EXPECT_TRUE(run.waitFor([&] { return number.text().trimmed() == "2"; })) << run.report();
    proc.kill();
}

// A figured file opened from the command line: the figure row is read by
// its captions and words, and a figure pressed over the bus completes the
// chord before it, as a click does.
TEST(ScreenReader, AFigurePressedOverTheBusCompletesTheChord)
{
    REQUIRE_ACCESSIBILITY_BUS();
    const QString program = programUnderTest();
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the program first: " << program.toStdString();

    TestFolder folder;
    FixtureCourse::writeQuestionFile(
        folder.path(), QStringLiteral("Figured01"),
        FixtureCourse::simpleQuestions(QStringLiteral("Figured01"), 2,
                                       {"I", "V65", "I", "V7/ii", "ii", "V6", "V7", "I"},
                                       QStringLiteral("C  Maj  applied")));
    AtspiEvents events({});
    ChildProcess proc(program, {folder.path(QStringLiteral("ChordQuests/Figured01.zav"))},
                      outputFile(QStringLiteral("vorelle-a11y-figures.log")),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}});
    ReadProgram run(proc, events);
    AtspiNode window;
    ASSERT_TRUE(run.waitFor([&] { return !(window = run.mainWindow()).isNull(); }, 60s)) << run.report();
    AtspiNode sixFive;
    ASSERT_TRUE(run.waitFor([&] {
        sixFive = byName(window, QStringLiteral("6/5"), &AtspiNode::isPushButton);
        return !sixFive.isNull() && sixFive.showing();
    }, 60s)) << "the figure row never showed\n" << run.report();
    EXPECT_EQ(sixFive.description(), QStringLiteral("six-five, key F5"));
    const AtspiNode chordV = byName(window, QStringLiteral("V"), &AtspiNode::isPushButton);
    const AtspiNode answer = byName(window, QStringLiteral("Answer"), &AtspiNode::isTable);
    ASSERT_FALSE(chordV.isNull() || answer.isNull());

    ASSERT_TRUE(chordV.doAction(QStringLiteral("Press")));
    ASSERT_TRUE(run.waitFor([&] { return answer.cell(0, 0).name() == "V"; })) << run.report();
    ASSERT_TRUE(sixFive.doAction(QStringLiteral("Press")));
    EXPECT_TRUE(run.waitFor([&] { return answer.cell(0, 0).name() == "V65"; }))
        << rowNames(answer).join(',').toStdString() << "\n" << run.report();
    EXPECT_EQ(answer.cell(0, 0).description(), QStringLiteral("five six-five"));
    proc.kill();
}

// The program in German function symbols, read over the bus: the title
// names its key in German, the buttons and the answer row show function
// symbols, and a cell's description says the chord in German words.
TEST(ScreenReader, TheGermanFunctionSymbolsAreReadOverTheBus)
{
    REQUIRE_ACCESSIBILITY_BUS();
    const QString program = programUnderTest();
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the program first: " << program.toStdString();

    TestFolder folder;
    FixtureCourse::writeQuestionFile(folder.path(), QStringLiteral("Tonal01"),
                                     FixtureCourse::simpleQuestions(QStringLiteral("Tonal01"), 2,
                                                                    {"I", "vi", "IV", "V", "I", "ii", "V", "I"},
                                                                    QStringLiteral("Eb Maj  I, vi, IV, V")));
    AtspiEvents events({});
    ChildProcess proc(program, {folder.path(QStringLiteral("ChordQuests/Tonal01.zav"))},
                      outputFile(QStringLiteral("vorelle-a11y-names.log")),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")},
                       {QStringLiteral("VORELLE_MUSIC_LANGUAGE"), QStringLiteral("de-functions")}});
    ReadProgram run(proc, events);
    AtspiNode window;
    ASSERT_TRUE(run.waitFor([&] { return !(window = run.mainWindow()).isNull(); }, 60s)) << run.report();
    AtspiNode titleBox;
    ASSERT_TRUE(run.waitFor([&] {
        titleBox = byName(window, QStringLiteral("Functions:"), &AtspiNode::isText);
        return !titleBox.isNull() && titleBox.text().startsWith(QStringLiteral("Es-Dur  T, Tp, S, D"));
    }, 60s)) << "the title box never showed the German title: \""
             << (titleBox.isNull() ? std::string() : titleBox.text().toStdString()) << "\"\n" << run.report();

    const AtspiNode tonicParallel = byName(window, QStringLiteral("Tp"), &AtspiNode::isPushButton);
    const AtspiNode answer = byName(window, QStringLiteral("Answer"), &AtspiNode::isTable);
    ASSERT_FALSE(tonicParallel.isNull() || answer.isNull()) << run.report();
    ASSERT_TRUE(tonicParallel.doAction(QStringLiteral("Press")));
    EXPECT_TRUE(run.waitFor([&] { return answer.cell(0, 0).name() == "Tp"; }))
        << rowNames(answer).join(',').toStdString() << "\n" << run.report();
    EXPECT_EQ(answer.cell(0, 0).description(), QStringLiteral("Tonikaparallele"));
    proc.kill();
}
